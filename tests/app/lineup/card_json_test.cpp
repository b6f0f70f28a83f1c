/*
 * Checks how lineup cards and pregame picks are read from JSON, both for what is accepted and for
 * the exact words of a refusal. Small helpers parse a text and pass the value to read_lineup_card
 * or read_pregame, and another turns the error of such a read into text to compare. The messages
 * give a line and column, so changing the spacing or length of a sample can also change the column
 * expected.
 */
#include "app/lineup/card_json.hpp"

#include <gtest/gtest.h>

namespace app::lineup {
namespace {

using engine::Position;
using engine::sim::Depth;

// Only a JsonReadError is turned into text; another exception leaves the helper and fails the
// test. A read that succeeds gives a word that matches none of the expected messages, so a missing
// refusal fails too.
std::string refusal(const std::function<void()>& read) {
  try {
    read();
  } catch (const engine::JsonReadError& error) {
    return error.what();
  }
  return "read";
}

engine::sim::LineupCard card(std::string_view text) {
  return read_lineup_card(engine::parse_json_value(text));
}

Pregame pick(std::string_view text) { return read_pregame(engine::parse_json_value(text)); }

TEST(CardJson, ReadsACard) {
  // Keys may come in either order and the unknown note is skipped. A null setup is the same as
  // none, and a depth entry may leave out its backup.
  const auto full = card(
      R"({"order":[{"player_id":4,"position":"SS"},{"position":"DH","player_id":9}],)"
      R"("rotation":[51,52],"closer":55,"setup":null,"note":"skipped",)"
      R"("depth":[{"position":"C","rest_below":80},{"position":"SS","backup":12,"rest_below":70}]})");
  ASSERT_EQ(full.order.size(), 2u);
  EXPECT_EQ(full.order[0].player_id, 4);
  EXPECT_EQ(full.order[0].position, Position::Shortstop);
  EXPECT_EQ(full.order[1].position, Position::DesignatedHitter);
  EXPECT_EQ(full.rotation, (std::vector<std::int64_t>{51, 52}));
  EXPECT_EQ(full.closer, 55);
  EXPECT_FALSE(full.setup);
  EXPECT_EQ(full.depth,
            (std::vector<Depth>{{Position::C, std::nullopt, 80}, {Position::Shortstop, 12, 70}}));

  const auto bare = card(R"({"rotation":[],"order":[]})");
  EXPECT_FALSE(bare.closer);
  EXPECT_TRUE(bare.depth.empty());
}

TEST(CardJson, RefusesWhatTheCardFormDoesNotAllow) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The column is where the reader notices the problem: the missing rotation at the closing brace,
  // character 12, and the second order at the end of its key, character 19. The integer
  // 9223372036854775808 is one more than the largest i64, and 256 one more than the largest u8. A
  // null depth is refused although depth may be left out.
  const Case cases[] = {
      {R"({"order":[]})", "missing field `rotation` at line 1 column 12"},
      {R"({"order":[],"rotation":[],"depth":null})",
       "invalid type: null, expected a sequence at line 1 column 38"},
      {R"({"order":[],"order":[],"rotation":[]})", "duplicate field `order` at line 1 column 19"},
      {R"({"order":[{"player_id":1,"position":"ss"}],"rotation":[]})",
       "unknown position: ss at line 1 column 40"},
      {R"({"order":[{"player_id":1}],"rotation":[]})",
       "missing field `position` at line 1 column 25"},
      {R"({"order":[],"rotation":[9223372036854775808]})",
       "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 43"},
      {R"({"order":[],"rotation":[],"depth":[{"position":"C","rest_below":256}]})",
       "invalid value: integer `256`, expected u8 at line 1 column 67"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal([&] { card(c.text); }), c.error) << c.text;
}

TEST(CardJson, ReadsAPickAsObjectOrPair) {
  const Pregame object = pick(R"({"starter":53,"order":[{"player_id":4,"position":"C"}]})");
  EXPECT_EQ(object.starter, 53);
  ASSERT_TRUE(object.order);
  EXPECT_EQ(object.order->size(), 1u);

  const Pregame nothing = pick(R"({"starter":null,"order":null})");
  EXPECT_FALSE(nothing.starter);
  EXPECT_FALSE(nothing.order);
  EXPECT_FALSE(pick("{}").starter);

  // The array form holds the starter and then the order by position. Both must be there, so a pick
  // without an order needs the null.
  const Pregame pair = pick(R"([54,null])");
  EXPECT_EQ(pair.starter, 54);
  EXPECT_FALSE(pair.order);

  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"starter":2.5})",
       "invalid type: floating point `2.5`, expected i64 at line 1 column 14"},
      {R"({"starter":9223372036854775808})",
       "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 30"},
      {R"({"starter":"53"})", "invalid type: string \"53\", expected i64 at line 1 column 15"},
      {R"({"starter":1,"starter":2})", "duplicate field `starter` at line 1 column 22"},
      {R"([54])", "invalid length 1, expected struct Pregame with 2 elements at line 1 column 4"},
      {R"([54,null,1])", "trailing characters at line 1 column 10"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal([&] { pick(c.text); }), c.error) << c.text;
}

}  // namespace
}  // namespace app::lineup
