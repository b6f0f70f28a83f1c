#include "app/dispatch/call_message.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using dispatch::kMaxCallBytes;
using dispatch::kMaxCallValues;
using dispatch::read_call_text;

// The refusal for a text, or "read" when it reads.
std::string refusal(std::string_view text, std::string_view command_member = "cmd") {
  auto read = read_call_text(text, command_member);
  if (auto* message = std::get_if<std::string>(&read)) return *message;
  return "read";
}

// A JSON array of `count` zeros.
std::string zeros(std::size_t count) {
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "0" : ",0";
  return text + "]";
}

TEST(CallText, RefusesATextPastTheSizeLimitBeforeReadingIt) {
  // One JSON string exactly at the limit reads; a byte more is refused as too large even though
  // it isn't JSON at all.
  std::string at_limit(kMaxCallBytes, 'x');
  at_limit.front() = at_limit.back() = '"';
  ASSERT_EQ(at_limit.size(), kMaxCallBytes);
  EXPECT_EQ(refusal(at_limit), "read");
  EXPECT_EQ(refusal(at_limit + " "), "request is too large: more than 33554432 bytes");
  EXPECT_EQ(refusal(std::string(kMaxCallBytes + 1, '[')),
            "request is too large: more than 33554432 bytes");
}

TEST(CallText, RefusesMoreValuesThanTheLimit) {
  // The array itself is one value.
  EXPECT_EQ(refusal(zeros(kMaxCallValues - 1)), "read");
  const std::string one_more = zeros(kMaxCallValues);
  EXPECT_EQ(refusal(one_more), "invalid request: more than 100000 values at line 1 column " +
                                   std::to_string(one_more.size() - 1));
  // Inside a call, as a list of ids would come.
  const std::string ids =
      R"({"cmd":"sign_recruits","args":{"recruitIds":)" + zeros(kMaxCallValues - 4) + "}}";
  EXPECT_EQ(refusal(ids), "read");
  EXPECT_TRUE(
      refusal(R"({"cmd":"sign_recruits","args":{"recruitIds":)" + zeros(kMaxCallValues - 3) + "}}")
          .starts_with("invalid args `recruitIds` for command `sign_recruits`: more than 100000 "
                       "values"));
}

// Past the bound inside an argument, the refusal names the argument and its command, as an
// argument that doesn't read is refused; wherever the command stands in the text.
TEST(CallText, NamesTheArgumentThatHoldsTooManyValues) {
  const std::string ids = zeros(kMaxCallValues);
  // Where the value past the bound starts: the array of zeros follows `before`, and `counted`
  // values (the array among them) come before its first zero.
  const auto place = [](const std::string& text, const std::string& before, std::size_t counted) {
    const std::size_t zero = kMaxCallValues - counted;  // the zero past the bound, from 0
    return " at line 1 column " +
           std::to_string(text.find(before) + before.size() + 1 + 2 * zero + 1);
  };
  const std::string first = R"({"cmd":"sign_recruits","args":{"recruitIds":)" + ids + "}}";
  const std::string last =
      R"({"args":{"week":1,"recruitIds":)" + ids + R"(},"cmd":"sign_recruits"})";
  const std::string deeper = R"({"cmd":"save_lineup","args":{"card":{"order":[)" + ids + "]}}}";
  const std::string bridge = R"({"command":"sign_recruits","args":{"recruitIds":)" + ids + "}}";
  const struct {
    std::string text;
    const char* command_member;
    std::string refusal;
  } cases[] = {
      {first, "cmd",
       "invalid args `recruitIds` for command `sign_recruits`: more than 100000 values" +
           place(first, "\"recruitIds\":", 4)},
      {last, "cmd",
       "invalid args `recruitIds` for command `sign_recruits`: more than 100000 values" +
           place(last, "\"recruitIds\":", 4)},
      {deeper, "cmd",
       "invalid args `card` for command `save_lineup`: more than 100000 values" +
           place(deeper, "\"order\":[", 6)},
      {bridge, "command",
       "invalid args `recruitIds` for command `sign_recruits`: more than 100000 values" +
           place(bridge, "\"recruitIds\":", 4)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal(c.text, c.command_member), c.refusal) << c.text.substr(0, 60);
  // Outside the arguments there is no argument to name.
  EXPECT_EQ(refusal(ids), "invalid request: more than 100000 values at line 1 column " +
                              std::to_string(ids.size() - 1));
}

TEST(CallText, RefusesAMemberGivenTwiceAtAnyDepth) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"cmd":"rushmore","args":{"scope":{"kind":"program","kind":"national"}}})",
       "duplicate field `kind`"},
      {R"({"cmd":"roster","args":{"programId":1,"programId":282}})", "duplicate field `programId`"},
      {R"({"cmd":"create_save","args":{"name":"A","rules":{"field":8,"field":64}}})",
       "duplicate field `field`"},
      {R"({"cmd":"import_universe","args":{"name":"U","files":[{"name":"a","text":"","name":"b"}]}})",
       "duplicate field `name`"},
      {R"({"cmd":"save_lineup","args":{"card":{"order":[[{"a":1,"a":1}]]}}})",
       "duplicate field `a`"},
      // The outermost repeat is named first, wherever it stands in the text.
      {R"({"cmd":"a","args":{"x":{"k":1,"k":2}},"cmd":"b"})", "duplicate field `cmd`"},
      {R"({"args":{"x":{"k":1,"k":2},"y":1,"y":2}})", "duplicate field `y`"},
      {R"([{"k":1},{"k":2,"k":3}])", "duplicate field `k`"},
      // The same key in different objects is no repeat.
      {R"({"cmd":"a","args":{"x":{"k":1},"y":{"k":2},"k":[{"k":3}]}})", "read"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.text), c.error) << c.text;
}

TEST(CallText, ReadsEveryMemberInItsPlace) {
  auto read =
      read_call_text(R"( {"cmd":"sim","args":{"scope":{"to_week":3},"b":[1,-2,2.5,"é"]}} )", "cmd");
  ASSERT_TRUE(std::holds_alternative<Json>(read));
  EXPECT_EQ(std::get<Json>(read).dump(),
            R"({"cmd":"sim","args":{"scope":{"to_week":3},"b":[1,-2,2.5,"é"]}})");
  EXPECT_EQ(refusal("{\"cmd\":"), "invalid request: EOF while parsing a value at line 1 column 7");
}

TEST(CallText, TakesTheArgumentsOutOfTheMessage) {
  Json message = {{"cmd", "a"}, {"args", {{"x", 1}}}};
  auto args = dispatch::take_call_arguments(message);
  ASSERT_TRUE(std::holds_alternative<Json>(args));
  EXPECT_EQ(std::get<Json>(args), Json({{"x", 1}}));
  for (const Json& bad : {Json{{"args", nullptr}}, Json{{"args", "text"}}, Json{{"args", {1}}}}) {
    Json copy = bad;
    auto refused = dispatch::take_call_arguments(copy);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << bad;
    EXPECT_EQ(std::get<std::string>(refused), "command arguments must be an object");
  }
  Json none = {{"cmd", "a"}};
  EXPECT_EQ(std::get<Json>(dispatch::take_call_arguments(none)), Json::object());
}

}  // namespace
}  // namespace app
