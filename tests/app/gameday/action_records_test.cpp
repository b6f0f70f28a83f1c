/*
 * Pins the JSON text in which a game's actions are stored: the exact form written, what the reader
 * accepts beyond that form, and the message for each kind of damage. Whole lists go through
 * write_actions and read_actions_text, while read_one takes a single action from an already parsed
 * value. Since the messages and field order are compared literally, a change to either shows up
 * here.
 */
#include "app/gameday/action_records.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"

namespace app::gameday {
namespace {

using namespace engine::sim;

// Gives "read" when the text is accepted, which equals no expected message, so damage that goes
// unnoticed fails its case.
std::string read_failure(std::string_view text) {
  try {
    read_actions_text(text);
  } catch (const AppError& error) {
    return error.message();
  }
  return "read";
}

Action read_one(std::string_view text) { return read_action(engine::parse_json_value(text)); }

TEST(ActionRecords, WritesTheTagFirstThenTheFields) {
  EXPECT_EQ(write_actions({}), "[]");
  // The order of a struct's members isn't that of the text: PinchRun{9, 1} holds id 9 and base 1,
  // yet is written with the base first. The negative id has to keep its sign.
  const std::vector<Action> actions = {action::Pitcher{7},           action::PinchHit{-8},
                                       action::PinchRun{9, 1},       action::Defense{10, 11},
                                       action::Switch{12, 13},       action::Call{CallKind::Steal},
                                       action::Call{CallKind::Walk}, action::Staff{}};
  EXPECT_EQ(write_actions(actions),
            R"([{"kind":"pitcher","id":7},{"kind":"pinch_hit","id":-8},)"
            R"({"kind":"pinch_run","base":1,"id":9},{"kind":"defense","id":10,"out":11},)"
            R"({"kind":"switch","a":12,"b":13},{"kind":"call","call":"steal"},)"
            R"({"kind":"call","call":"walk"},{"kind":"staff"}])");
  EXPECT_EQ(write_actions(std::vector<Action>{action::Call{CallKind::Bunt}, action::Staff{}}),
            R"([{"kind":"call","call":"bunt"},{"kind":"staff"}])");

  // Compares the text of a second writing, so a field lost or changed in reading shows without
  // comparing the actions themselves.
  const std::string text = write_actions(actions);
  EXPECT_EQ(write_actions(read_actions_text(text)), text);
  EXPECT_TRUE(read_actions_text("[]").empty());
}

TEST(ActionRecords, ReadsTheTagWhereverItStands) {
  EXPECT_TRUE(std::holds_alternative<action::Staff>(read_one(R"({"kind":"staff"})")));
  // A field that belongs to another kind is passed over, as is the unknown `note` further down.
  EXPECT_TRUE(std::holds_alternative<action::Staff>(read_one(R"({"kind":"staff","call":"bunt"})")));

  const Action pitcher = read_one(R"({"id":7,"kind":"pitcher"})");
  ASSERT_TRUE(std::holds_alternative<action::Pitcher>(pitcher));
  EXPECT_EQ(std::get<action::Pitcher>(pitcher).id, 7);

  for (const char* text :
       {R"({"kind":"pinch_run","id":9,"base":1})", R"({"kind":"pinch_run","base":1,"id":9})"}) {
    const Action run = read_one(text);
    ASSERT_TRUE(std::holds_alternative<action::PinchRun>(run)) << text;
    EXPECT_EQ(std::get<action::PinchRun>(run).id, 9) << text;
    EXPECT_EQ(std::get<action::PinchRun>(run).base, 1u) << text;
  }
  // A base beyond third reads as given; the replay refuses it, no byte wraps it to first.
  EXPECT_EQ(std::get<action::PinchRun>(read_one(R"({"kind":"pinch_run","base":3,"id":9})")).base,
            3u);
  // The low eight bits of 256 are 0, so a one-byte field would turn this into a base that exists.
  EXPECT_EQ(std::get<action::PinchRun>(read_one(R"({"kind":"pinch_run","base":256,"id":9})")).base,
            256u);

  const Action defense = read_one(R"({"out":4,"id":3,"kind":"defense","note":"x"})");
  EXPECT_EQ(std::get<action::Defense>(defense).id, 3);
  EXPECT_EQ(std::get<action::Defense>(defense).out, 4);
  EXPECT_EQ(std::get<action::Call>(read_one(R"({"kind":"call","call":"normal"})")).call,
            CallKind::Normal);
}

TEST(ActionRecords, RefusalsNameTheFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Columns count from 1 and point at the last character read: the end of a bad value, the end of
  // a repeated key, or the closing brace when a field is missing. In [{"id":7}] that brace is the
  // ninth character. A top-level value of the wrong type is refused before anything inside it is
  // read, at column 0.
  const Case cases[] = {
      {R"([{"id":7}])", "missing field `kind` at line 1 column 9"},
      {R"([{"kind":"bat"}])",
       "unknown variant `bat`, expected one of `pitcher`, `pinch_hit`, `pinch_run`, `defense`, "
       "`switch`, `call`, `staff` at line 1 column 14"},
      {R"([{"kind":"call","call":"hit"}])",
       "unknown variant `hit`, expected one of `normal`, `bunt`, `steal`, `walk` at line 1 "
       "column 28"},
      {R"([{"kind":"pinch_run","base":-1,"id":9}])",
       "invalid value: integer `-1`, expected u64 at line 1 column 30"},
      {R"([{"kind":"pitcher"}])", "missing field `id` at line 1 column 19"},
      {R"([{"kind":"pitcher","id":1,"id":2}])", "duplicate field `id` at line 1 column 30"},
      {R"([{"kind":"staff","kind":"staff"}])", "duplicate field `kind` at line 1 column 23"},
      {R"([{"kind":"switch","a":1,"b":"2"}])",
       "invalid type: string \"2\", expected i64 at line 1 column 31"},
      {R"({"kind":"staff"})", "invalid type: map, expected a sequence at line 1 column 0"},
      {R"(["staff"])",
       "invalid type: string \"staff\", expected internally tagged enum Action at line 1 "
       "column 8"},
  };
  // The reader puts the same opening before each of these messages, so the cases list only what
  // follows it.
  for (const Case& c : cases)
    EXPECT_EQ(read_failure(c.text), std::string("save file is damaged: ") + c.message) << c.text;
}

}  // namespace
}  // namespace app::gameday
