/*
 * Checks how shell::parse_bridge_message sorts the page's JSON text into a CommandCall, a ZoomCall
 * or a BadMessage, and how shell::reply_text turns a Reply into text for the page. Several tests
 * compare the reason in a BadMessage word for word. Both functions are called directly, so no
 * command runs.
 */
#include "shell/core/bridge_message.hpp"

#include <gtest/gtest.h>

#include "app/dispatch/call_message.hpp"

namespace {

TEST(BridgeMessage, ReadsCommandCalls) {
  auto message = shell::parse_bridge_message(R"({"command":"sim","args":{"scope":{"to_week":3}}})");
  auto* call = std::get_if<shell::CommandCall>(&message);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->command, "sim");
  EXPECT_EQ(call->args.dump(), R"({"scope":{"to_week":3}})");

  // A call without arguments gets an empty object, never null.
  message = shell::parse_bridge_message(R"({"command":"app_info"})");
  // Assigning to message replaced the value that call pointed into, so the new result is looked up
  // afresh.
  ASSERT_TRUE(std::holds_alternative<shell::CommandCall>(message));
  EXPECT_TRUE(std::get<shell::CommandCall>(message).args.is_object());
}

TEST(BridgeMessage, ReadsZoomRequestsWithinTheInterfacesScale) {
  // The interface offers 0.9, 1, 1.15 and 1.3.
  const struct {
    const char* text;
    double factor;  // 0: refused
  } cases[] = {
      {R"({"zoom":0.9})", 0.9}, {R"({"zoom":1})", 1.0},    {R"({"zoom":1.15})", 1.15},
      {R"({"zoom":1.3})", 1.3}, {R"({"zoom":0.89})", 0},   {R"({"zoom":1.31})", 0},
      {R"({"zoom":1e308})", 0}, {R"({"zoom":1e-320})", 0}, {R"({"zoom":0})", 0},
      {R"({"zoom":-1})", 0},    {R"({"zoom":"1"})", 0},    {R"({"zoom":null})", 0},
  };
  for (const auto& c : cases) {
    auto message = shell::parse_bridge_message(c.text);
    if (c.factor == 0) {
      ASSERT_TRUE(std::holds_alternative<shell::BadMessage>(message)) << c.text;
      EXPECT_EQ(std::get<shell::BadMessage>(message).reason,
                "zoom must be a number from 0.9 to 1.3");
    } else {
      ASSERT_TRUE(std::holds_alternative<shell::ZoomCall>(message)) << c.text;
      // Exact equality asks for the double nearest to the decimal text, as the literal 1.15 gives,
      // with no snapping to a step.
      EXPECT_EQ(std::get<shell::ZoomCall>(message).factor, c.factor) << c.text;
    }
  }
}

TEST(BridgeMessage, RefusesMalformedMessages) {
  // Valid JSON isn't enough: an array, a bare string, an object with neither command nor zoom, and
  // a command that is a number are refused too.
  for (const char* text :
       {"", "not json", "[]", "\"app_info\"", R"({"args":{}})", R"({"command":7})",
        R"({"command":"roster","args":[1]})", R"({"command":"roster","args":null})",
        R"({"zoom":0})", R"({"zoom":-1})", R"({"zoom":"2"})"}) {
    EXPECT_TRUE(std::holds_alternative<shell::BadMessage>(shell::parse_bridge_message(text)))
        << text;
  }
}

// The reason names the repeated member without its path: a kind repeated inside args.scope gives
// only `kind`. The closer case has another member between the repeats, and the files case puts
// them in an object within an array.
TEST(BridgeMessage, RefusesRepeatedMembersAndArgumentsThatArentAnObject) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {R"({"command":"app_info","command":"quit_app"})", "duplicate field `command`"},
      {R"({"command":"app_info","args":{},"args":{"x":1}})", "duplicate field `args`"},
      {R"({"command":"roster","args":"text"})", "command arguments must be an object"},
      {R"({"command":"roster","args":null})", "command arguments must be an object"},
      // Inside the arguments too, at any depth: nothing is merged with the last one winning.
      {R"({"command":"rushmore","args":{"scope":{"kind":"program","kind":"national"}}})",
       "duplicate field `kind`"},
      {R"({"command":"roster","args":{"programId":1,"programId":282}})",
       "duplicate field `programId`"},
      {R"({"command":"save_lineup","args":{"card":{"closer":1,"order":[],"closer":2}}})",
       "duplicate field `closer`"},
      {R"({"command":"import_universe","args":{"files":[{"name":"a","name":"b","text":""}]}})",
       "duplicate field `name`"},
  };
  for (const auto& c : cases) {
    auto message = shell::parse_bridge_message(c.text);
    ASSERT_TRUE(std::holds_alternative<shell::BadMessage>(message)) << c.text;
    EXPECT_EQ(std::get<shell::BadMessage>(message).reason, c.reason) << c.text;
  }
}

TEST(BridgeMessage, RefusesAMessagePastTheSizeLimit) {
  // Trailing spaces are valid JSON whitespace, so size is the only ground for refusal: the 22
  // bytes of the call come on top of kMaxCallBytes of padding.
  const std::string padding(app::dispatch::kMaxCallBytes, ' ');
  auto message = shell::parse_bridge_message(R"({"command":"app_info"})" + padding);
  ASSERT_TRUE(std::holds_alternative<shell::BadMessage>(message));
  EXPECT_EQ(std::get<shell::BadMessage>(message).reason,
            "request is too large: more than 33554432 bytes");
}

// Compares whole strings, so member order and the lack of spaces count too: ok comes first, then
// value or error. A null value is written out rather than dropped.
TEST(BridgeMessage, WrapsRepliesForThePage) {
  EXPECT_EQ(shell::reply_text(app::dispatch::Reply::success({{"version", "0.5.1"}})),
            R"({"ok":true,"value":{"version":"0.5.1"}})");
  EXPECT_EQ(shell::reply_text(app::dispatch::Reply::success(nullptr)),
            R"({"ok":true,"value":null})");
  EXPECT_EQ(shell::reply_text(app::dispatch::Reply::failure("no save is open")),
            R"({"ok":false,"error":"no save is open"})");
  // A value that can't be written as JSON becomes a failure the page can still read.
  const std::string broken = shell::reply_text(app::dispatch::Reply::success(std::string("\xff")));
  // The byte 0xff never occurs in UTF-8 text. Only ok is compared, which leaves the wording of the
  // error free.
  EXPECT_TRUE(app::Json::parse(broken)["ok"] == false) << broken;
}

}  // namespace
