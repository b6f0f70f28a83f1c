/*
 * Checks how the two sides of a game are written as JSON text and read back. One sample pair of
 * sides, built from a fixed seed, feeds most tests: it is written, its text is altered in one
 * spot, and the reader must either return the expected values or refuse the text as damage.
 * Writing is held to exact text, so key order and number format count, while reading accepts keys
 * in any order. Refusals are compared by message and by the place where reading stopped.
 */
#include "app/gameday/side_records.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/error.hpp"
#include "engine/rng.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace app::gameday {
namespace {

using engine::Position;
using namespace engine::sim;

// Returns the message of the refusal, or "read" if the text was accepted, so a damaged text that
// gets through fails the caller's comparison instead of passing unnoticed.
std::string damage(std::string_view text) {
  try {
    read_sides_text(text);
  } catch (const AppError& error) {
    EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
    return error.message();
  }
  return "read";
}

// Replaces the first `from` in `text` by `to`.
std::string with(std::string text, std::string_view from, std::string_view to) {
  // Only the first match changes, which in these texts belongs to the first side that has it. A
  // pattern that isn't found fails the test, since the unaltered text would prove nothing.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The fixed seed gives the same sides on each call. Ids start at 100 and 300, so the two sides can
// be told apart.
std::array<Side, 2> two_sides() {
  engine::Rng rng = engine::rng_from_seed(77);
  std::array<Side, 2> sides{engine::sim::testing::random_side(rng, 100),
                            engine::sim::testing::random_side(rng, 300)};
  // The values set here are ones the tests search for in the text, such as `"condition":37` on
  // side 0 and `"percent":42` on side 1.
  sides[0].lineup[0].hitter.bats = Hand::S;
  sides[0].lineup[0].hitter.condition = 37;
  sides[1].starter.readiness = {42, 123, 2, true, false, true, 3, 1};
  return sides;
}

TEST(SideRecords, WriteHitterAndPitcherKeysInOrder) {
  Hitter h = engine::sim::testing::average_hitter(7, Position::DesignatedHitter, Hand::S);
  // Whole and fractional ratings are mixed on purpose: 60.0 must be written with its ".0", not as
  // 60.
  h.ratings = {55.3, 60.0, 20.0, 80.0, 41.5, 50.0, 50.0, 33.3};
  h.condition = 88;
  EXPECT_EQ(write_hitter(h).dump(),
            R"({"id":7,"listed":"DH","bats":"S","ratings":[55.3,60.0,20.0,80.0,41.5,50.0,50.0,)"
            R"(33.3],"condition":88})");

  // The negative id shows that the sign is kept.
  Pitcher p = engine::sim::testing::average_pitcher(-3, Position::ReliefPitcher, Hand::L);
  p.ratings = {61.0, 62.5, 63.0, 64.0, 65.0};
  p.readiness = {42, 123, 2, true, false, true, 3, 1};
  EXPECT_EQ(write_pitcher(p).dump(),
            R"({"id":-3,"listed":"RP","throws":"L","ratings":[61.0,62.5,63.0,64.0,65.0],)"
            R"("readiness":{"percent":42,"pitches_7_days":123,"consecutive_days":2,)"
            R"("pitched_today":true,"start_available":false,"relief_available":true,)"
            R"("start_ready_in":3,"relief_ready_in":1}})");
}

TEST(SideRecords, SidesRoundTripThroughTheirText) {
  const std::array<Side, 2> sides = two_sides();
  const std::string text = write_sides(sides);
  // The text is compact, without spaces or line breaks, which the searches in the other tests rely
  // on.
  EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
  // `rfind` with position 0 only tries the very start, so this is a test for the beginning of the
  // text. A lineup entry opens as an array, with the hitter before his position.
  EXPECT_EQ(text.rfind(R"([{"lineup":[[{"id":100,"listed":"C","bats":"S",)", 0), 0u);

  const std::array<Side, 2> read = read_sides_text(text);
  // Equal text alone would miss a field the writer leaves out both times, so the fields are
  // compared one by one as well.
  EXPECT_EQ(write_sides(read), text);
  for (size_t s = 0; s < 2; ++s) {
    ASSERT_EQ(read[s].lineup.size(), sides[s].lineup.size());
    for (size_t i = 0; i < read[s].lineup.size(); ++i) {
      EXPECT_EQ(read[s].lineup[i].position, sides[s].lineup[i].position);
      EXPECT_EQ(read[s].lineup[i].hitter.ratings, sides[s].lineup[i].hitter.ratings);
    }
    EXPECT_EQ(read[s].starter.readiness, sides[s].starter.readiness);
    EXPECT_EQ(read[s].bullpen.size(), sides[s].bullpen.size());
    EXPECT_EQ(read[s].bench.size(), sides[s].bench.size());
  }
  EXPECT_EQ(read[0].lineup[0].hitter.condition, 37);
  EXPECT_EQ(read[0].lineup[0].hitter.bats, Hand::S);
}

TEST(SideRecords, ReadsKeysInAnyOrderAndWholeNumberRatings) {
  const std::string text = write_sides(two_sides());
  const std::string hitter = R"({"id":100,"listed":"C","bats":"S","ratings":[)";
  const size_t start = text.find(hitter);
  ASSERT_NE(start, std::string::npos);
  // Finds the end of the hitter's ratings, so that the next closing brace after it is his own.
  const size_t end = text.find("]", start + hitter.size());
  const std::string reordered =
      R"({"condition":100,"extra":[1,{"x":2}],"ratings":[60,61,62,63,64,65,66,67],"bats":"L",)"
      R"("listed":"1B","id":100)";
  // The new hitter is spliced in without a closing brace; the rest of the old text starts at that
  // brace and supplies it. The unknown key `extra` must be skipped with all that is nested in it.
  const std::string changed = text.substr(0, start) + reordered + text.substr(text.find("}", end));
  const std::array<Side, 2> read = read_sides_text(changed);
  const Hitter& h = read[0].lineup[0].hitter;
  EXPECT_EQ(h.listed, Position::FirstBase);
  EXPECT_EQ(h.bats, Hand::L);
  // The rating was written as a whole 60 and must still be read as a floating-point value.
  EXPECT_EQ(h.ratings[0], 60.0);
  EXPECT_EQ(h.ratings[7], 67.0);
  EXPECT_EQ(h.condition, 100);
  EXPECT_EQ(read_sides_text(with(text, R"("percent":42)", R"("percent":100)"))[1]
                .starter.readiness.percent,
            100);
}

TEST(SideRecords, DamagedTextsNameWhatAndWhere) {
  const std::string text = write_sides(two_sides());
  const std::string first_ratings = text.substr(text.find(R"("ratings":[)"));
  // Cuts out the first ratings list, brackets included. Dropping the text from its last comma
  // gives seven values; putting one more before the bracket gives nine.
  const std::string eight = first_ratings.substr(0, first_ratings.find(']') + 1);
  const std::string seven = eight.substr(0, eight.rfind(',')) + "]";
  const std::string nine = eight.substr(0, eight.size() - 1) + ",50.0]";
  // Takes the first side alone: it skips the opening bracket and ends before the comma that leads
  // to the second side.
  const std::string side = text.substr(1, text.find(R"(,{"lineup")") - 1);

  struct Case {
    const char* what;
    std::string text;
    std::string message;
  };
  // Too few entries are reported as a wrong length, but too many as trailing characters. The
  // number cases sit one past the limit: 256 after 255 for u8, and 4294967296 after 4294967295 for
  // u32.
  const std::vector<Case> cases = {
      {"seven hitter ratings", with(text, eight, seven),
       "invalid length 7, expected an array of length 8"},
      {"nine hitter ratings", with(text, eight, nine), "trailing characters"},
      {"three sides", "[" + side + "," + side + "," + side + "]", "trailing characters"},
      {"one side", "[" + side + "]", "invalid length 1, expected an array of length 2"},
      {"condition 256", with(text, R"("condition":37)", R"("condition":256)"),
       "invalid value: integer `256`, expected u8"},
      {"a lower-case hand", with(text, R"("bats":"S")", R"("bats":"s")"),
       "unknown variant `s`, expected one of `L`, `R`, `S`"},
      {"an unknown position", with(text, R"("listed":"C")", R"("listed":"c")"),
       "unknown position: c"},
      {"a fractional id", with(text, R"("id":100,)", R"("id":100.5,)"),
       "invalid type: floating point `100.5`, expected i64"},
      {"a missing field", with(text, R"(,"condition":37)", ""), "missing field `condition`"},
      {"a repeated field", with(text, R"("condition":37)", R"("condition":37,"condition":37)"),
       "duplicate field `condition`"},
      {"a lineup entry of one value", with(text, R"(,"C"],[)", "],["),
       "invalid length 1, expected a tuple of size 2"},
      {"pitches over u32", with(text, R"("pitches_7_days":123)", R"("pitches_7_days":4294967296)"),
       "invalid value: integer `4294967296`, expected u32"},
      {"not JSON", "[{", "EOF while parsing"},
  };
  for (const Case& c : cases) {
    const std::string message = damage(c.text);
    EXPECT_EQ(message.rfind("save file is damaged: " + c.message, 0), 0u)
        << c.what << ": " << message;
    EXPECT_NE(message.find(" at line 1 column "), std::string::npos) << c.what;
  }
}

TEST(SideRecords, DamageReportsLineAndColumnOfTheStop) {
  EXPECT_EQ(damage("[\n  {\"lineup\": 5}\n]"),
            "save file is damaged: invalid type: integer `5`, expected a sequence at line 2 "
            "column 14");
}

}  // namespace
}  // namespace app::gameday
