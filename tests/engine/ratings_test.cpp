/*
 * Checks how ratings become one overall number and how positions, grades, phases and personas turn
 * into text and back. Most ratings here are in tenths of a point, so the tests watch the rounding
 * of the weighted mean and also the second rounding, to whole points, used when players are
 * compared. A rating set of the wrong length and an unknown code throw, while an unknown persona
 * text gives a default.
 */
#include "engine/ratings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/internal_error.hpp"
#include "engine/parse_error.hpp"
#include "engine/persona.hpp"
#include "engine/phase.hpp"

namespace engine {
namespace {

// Gives the message of a std::exception thrown by call, or "no error" if call returns, so a
// missing throw shows up as a text mismatch. Returning a std::string copies the text, which is
// needed because what() points into an exception that ends with the handler.
template <class F>
std::string error_of(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

// The sum of 100 keeps the scale: a player whose ratings are all 500 comes out at 500.
TEST(Ratings, WeightRowsCoverTheirSetAndSumTo100) {
  for (Position position : kAllPositions) {
    const auto weights = overall_weights(position);
    EXPECT_EQ(weights.size(), is_pitcher(position) ? 5u : 8u) << position_name(position);
    int sum = 0;
    for (int32_t w : weights) sum += w;
    EXPECT_EQ(sum, 100) << position_name(position);
  }
}

// The first baseman's 43650 / 100 = 436.5 has to give 437, where truncation would give 436. The
// two pitcher rows share their ratings and differ only through the weights of their positions.
TEST(Ratings, OverallRatingRoundsTheWeightedMeanHalfUp) {
  struct Case {
    Position position;
    std::vector<int32_t> ratings;
    int32_t overall;
  };
  const Case cases[] = {
      {Position::C, {500, 500, 500, 500, 500, 500, 500, 500}, 500},
      {Position::DesignatedHitter, {800, 200, 200, 200, 800, 800, 800, 800}, 416},
      {Position::FirstBase, {434, 441, 436, 436, 200, 436, 200, 200}, 437},  // weighted sum 43650
      {Position::Shortstop, {60, 50, 40, 70, 20, 80, 20, 55}, 60},           // whole points in, out
      {Position::StartingPitcher, {200, 800, 500, 600, 400}, 587},
      {Position::ReliefPitcher, {200, 800, 500, 600, 400}, 605},
  };
  for (const auto& c : cases)
    EXPECT_EQ(overall_rating(c.position, c.ratings), c.overall) << position_name(c.position);

  const std::vector<int32_t> eight(8, 500), five(5, 500);
  EXPECT_EQ(error_of([&] { overall_rating(Position::StartingPitcher, eight); }),
            "wrong rating set for SP");
  EXPECT_EQ(error_of([&] { overall_rating(Position::C, five); }), "wrong rating set for C");
  // error_of compares text alone, so the exception type is checked separately.
  EXPECT_THROW(overall_rating(Position::ReliefPitcher, eight), InternalError);
}

struct Player {
  int id;
  Position position;
  std::vector<int32_t> ratings;
};

TEST(Ratings, SortByOverallComparesWholePointsAndKeepsTies) {
  // 504 and 495 tenths both show as 50 points, so players 1 and 2 tie; 3 is better at 51.
  std::vector<Player> players = {
      {1, Position::C, std::vector<int32_t>(8, 504)},
      {2, Position::C, std::vector<int32_t>(8, 495)},
      {3, Position::ReliefPitcher, std::vector<int32_t>(5, 505)},
      {4, Position::C, std::vector<int32_t>(8, 494)},
  };
  // False both ways marks a tie, and the sort below must then leave player 1 before player 2.
  // Player 4 shows as 49 points and comes last.
  EXPECT_FALSE(compare_overall(players[0], players[1]));
  EXPECT_FALSE(compare_overall(players[1], players[0]));
  EXPECT_TRUE(compare_overall(players[2], players[0]));

  sort_by_overall(players);
  std::vector<int> ids;
  for (const auto& p : players) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 4}));
}

// The divisor is four even for fewer values, so {60, 60} gives 120 / 4 = 30. The mean is cut, not
// rounded: 99 + 80 + 70 + 50 = 299 gives 74. The result is held to 20 to 80, hence 80 for four
// nineties and 20 for an empty list.
TEST(Ratings, TopFourMeanDividesByFourAndClamps) {
  struct Case {
    std::vector<int32_t> values;
    int32_t mean;
  };
  const Case cases[] = {
      {{}, 20},       {{90, 90, 90, 90, 10}, 80}, {{61, 60, 60, 60}, 60},
      {{60, 60}, 30}, {{10, 99, 50, 70, 80}, 74},
  };
  for (const auto& c : cases)
    EXPECT_EQ(top_four_mean(c.values), c.mean) << ::testing::PrintToString(c.values);
}

TEST(Ratings, CodesReadBackAndUnknownTextsFailWithTheirMessage) {
  for (Position position : kAllPositions)
    EXPECT_EQ(parse_position(position_name(position)), position);
  EXPECT_EQ(position_name(Position::FirstBase), "1B");
  EXPECT_EQ(position_name(Position::ReliefPitcher), "RP");
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(grade_index(parse_grade(grade_name(static_cast<Grade>(i)))), i);
  EXPECT_EQ(grade_name(Grade::BMinus), "B-");
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(parse_phase(phase_name(static_cast<Phase>(i))), static_cast<Phase>(i));
  EXPECT_EQ(phase_name(Phase::PostseasonWrap), "postseason_wrap");

  // Matching is exact, without trimming or case folding, and the message repeats the input
  // unchanged: of the two spaces before C below, one belongs to the text.
  EXPECT_EQ(error_of([] { parse_position("c"); }), "unknown position: c");
  EXPECT_EQ(error_of([] { parse_position(" C"); }), "unknown position:  C");
  EXPECT_EQ(error_of([] { parse_grade("a+"); }), "unknown grade: a+");
  EXPECT_EQ(error_of([] { parse_grade(""); }), "unknown grade: ");
  EXPECT_EQ(error_of([] { parse_phase("Preseason"); }), "unknown phase 'Preseason'");
  EXPECT_THROW(parse_phase("offseason"), ParseError);
}

TEST(Ratings, PersonaDefaultsToFrugal) {
  const std::pair<const char*, Persona> cases[] = {
      {"builder", Persona::Builder}, {"win_now", Persona::WinNow}, {"frugal", Persona::Frugal},
      {"", Persona::Frugal},         {"Builder", Persona::Frugal},
  };
  for (auto [text, persona] : cases) EXPECT_EQ(parse_persona(text), persona) << text;
  EXPECT_EQ(persona_name(Persona::WinNow), "win_now");
}

}  // namespace
}  // namespace engine
