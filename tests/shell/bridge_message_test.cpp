#include "shell/core/bridge_message.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BridgeMessage, ReadsCommandCalls) {
  auto message = shell::parse_bridge_message(R"({"command":"sim","args":{"scope":{"to_week":3}}})");
  auto* call = std::get_if<shell::CommandCall>(&message);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->command, "sim");
  EXPECT_EQ(call->args.dump(), R"({"scope":{"to_week":3}})");

  // A call without arguments gets an empty object, never null.
  message = shell::parse_bridge_message(R"({"command":"app_info"})");
  ASSERT_TRUE(std::holds_alternative<shell::CommandCall>(message));
  EXPECT_TRUE(std::get<shell::CommandCall>(message).args.is_object());
}

TEST(BridgeMessage, ReadsZoomRequests) {
  auto message = shell::parse_bridge_message(R"({"zoom":1.25})");
  ASSERT_TRUE(std::holds_alternative<shell::ZoomCall>(message));
  EXPECT_DOUBLE_EQ(std::get<shell::ZoomCall>(message).factor, 1.25);
}

TEST(BridgeMessage, RefusesMalformedMessages) {
  for (const char* text :
       {"", "not json", "[]", "\"app_info\"", R"({"args":{}})", R"({"command":7})",
        R"({"command":"roster","args":[1]})", R"({"command":"roster","args":null})",
        R"({"zoom":0})", R"({"zoom":-1})", R"({"zoom":"2"})"}) {
    EXPECT_TRUE(std::holds_alternative<shell::BadMessage>(shell::parse_bridge_message(text)))
        << text;
  }
}

TEST(BridgeMessage, RefusesRepeatedMembersAndArgumentsThatArentAnObject) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {R"({"command":"app_info","command":"quit_app"})", "duplicate field `command`"},
      {R"({"command":"app_info","args":{},"args":{"x":1}})", "duplicate field `args`"},
      {R"({"command":"roster","args":"text"})", "command arguments must be an object"},
      {R"({"command":"roster","args":null})", "command arguments must be an object"},
  };
  for (const auto& c : cases) {
    auto message = shell::parse_bridge_message(c.text);
    ASSERT_TRUE(std::holds_alternative<shell::BadMessage>(message)) << c.text;
    EXPECT_EQ(std::get<shell::BadMessage>(message).reason, c.reason) << c.text;
  }
}

TEST(BridgeMessage, WrapsRepliesForThePage) {
  EXPECT_EQ(shell::reply_text(app::dispatch::Reply::success({{"version", "0.5.1"}})),
            R"({"ok":true,"value":{"version":"0.5.1"}})");
  EXPECT_EQ(shell::reply_text(app::dispatch::Reply::success(nullptr)),
            R"({"ok":true,"value":null})");
  EXPECT_EQ(shell::reply_text(app::dispatch::Reply::failure("no save is open")),
            R"({"ok":false,"error":"no save is open"})");
  // A value that can't be written as JSON becomes a failure the page can still read.
  const std::string broken = shell::reply_text(app::dispatch::Reply::success(std::string("\xff")));
  EXPECT_TRUE(app::Json::parse(broken)["ok"] == false) << broken;
}

}  // namespace
