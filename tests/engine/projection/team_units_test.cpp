/*
 * Checks how hitters, pitchers and their assignments become four unit ratings and one overall
 * strength. team_units takes explicit lists whose numbers are positions in the hitter and pitcher
 * vectors; automatic_units and card_units choose those lists first, and team_units_for_game reads
 * them from a Side. Many players have one rating throughout, which makes any weighted mean equal
 * to that rating and leaves only the choice and order of players to test. TeamUnits is written in
 * the order lineup, defense, rotation, bullpen.
 */
#include "engine/projection/team_units.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::projection {
namespace {

using sim::Hitter;
using sim::LineupSpot;
using sim::Pitcher;
using P = Position;

Hitter hitter(P listed, double rating = 50) {
  Hitter h;
  h.listed = listed;
  h.ratings.fill(rating);
  return h;
}

Pitcher pitcher(P listed, std::array<double, 5> ratings) {
  Pitcher p;
  p.listed = listed;
  p.ratings = ratings;
  return p;
}

// Both sets of pitching weights add up to 100, so such a pitcher is worth exactly his rating as a
// starter and as a reliever.
Pitcher pitcher(P listed, double rating) {
  return pitcher(listed, {rating, rating, rating, rating, rating});
}

// The weights are written out again here instead of being taken from the engine, so that a change
// there fails these tests. Ratings of 40, 70, 60, 50, 45 give 57.
double starter_value(const Pitcher& p) {
  const auto& r = p.ratings;
  return (8 * r[0] + 33 * r[1] + 19 * r[2] + 26 * r[3] + 14 * r[4]) / 100;
}

// Against the starter's weights the first rating loses 5 points, of which the fourth gains 4 and
// the fifth 1. The same 40, 70, 60, 50, 45 give 57.45.
double relief_value(const Pitcher& p) {
  const auto& r = p.ratings;
  return (3 * r[0] + 33 * r[1] + 19 * r[2] + 30 * r[3] + 15 * r[4]) / 100;
}

TEST(TeamUnits, EmptyPartsTakeTheirFixedValues) {
  const std::vector<Hitter> hitters = {hitter(P::C), hitter(P::Shortstop)};
  // Designated hitters bat but do not field, so the lineup has a real mean while the defense has
  // nobody to rate and takes its fixed 50.
  const std::vector<LineupSpot> all_dh = {{0, P::DesignatedHitter}, {1, P::DesignatedHitter}};
  const TeamUnits at_dh = team_units(hitters, all_dh, {}, {}, {});
  EXPECT_EQ(at_dh.lineup, 50.0);
  EXPECT_EQ(at_dh.defense, 50.0);
  EXPECT_EQ(at_dh.rotation, 0.0);
  EXPECT_EQ(at_dh.bullpen, 30.0);

  // Without any batter the lineup is 0, not the 50 an empty defense gets.
  const TeamUnits nothing = team_units({}, {}, {}, {}, {});
  EXPECT_EQ(nothing, (TeamUnits{0.0, 50.0, 0.0, 30.0}));
}

TEST(TeamUnits, OutOfPositionPenaltyPerGlovePoint) {
  // A hitter rated 60 everywhere fields 60 at his own position, less G x penalty / W elsewhere.
  const struct {
    P listed;
    P slot;
    double glove;  // G of the slot
    double width;  // W of the slot
    double penalty;
  } cases[] = {
      {P::Shortstop, P::SecondBase, 6.39, 8.94, 3},
      {P::C, P::FirstBase, 4.63, 4.63, 2},
      {P::Shortstop, P::C, 5.55, 9.69, 8},
      {P::DesignatedHitter, P::Shortstop, 5.7, 10.75, 6},
      {P::StartingPitcher, P::Shortstop, 5.7, 10.75, 6},
      {P::FirstBase, P::ThirdBase, 4.53, 7.7, 4},
      {P::C, P::Shortstop, 5.7, 10.75, 5},
      {P::LeftField, P::CenterField, 6.92, 10.69, 3},
      {P::SecondBase, P::RightField, 4.36, 7.26, 5},
      {P::FirstBase, P::LeftField, 4.36, 6.3, 5},
      {P::C, P::LeftField, 4.36, 6.3, 5},
      {P::DesignatedHitter, P::CenterField, 6.92, 10.69, 6},
      {P::LeftField, P::SecondBase, 6.39, 8.94, 5},
      {P::CenterField, P::CenterField, 6.92, 10.69, 0},
      {P::C, P::C, 5.55, 9.69, 0},
  };
  for (const auto& c : cases) {
    const std::vector<Hitter> hitters = {hitter(c.listed, 60)};
    const std::vector<LineupSpot> lineup = {{0, c.slot}};
    // With one fielder the weighted mean is his own value. A shortstop at second base loses 6.39 x
    // 3 / 8.94, about 2.14, and fields 57.86; at first base G equals W, so the catcher loses the
    // full 2 points.
    EXPECT_NEAR(team_units(hitters, lineup, {}, {}, {}).defense, 60 - c.glove * c.penalty / c.width,
                1e-12)
        << position_name(c.listed) << " at " << position_name(c.slot);
  }
}

TEST(TeamUnits, DefenseWeighsSlotsAndIgnoresTheDesignatedHitter) {
  Hitter catcher = hitter(P::C, 40);
  Hitter first = hitter(P::FirstBase, 70);
  const std::vector<Hitter> hitters = {catcher, first, hitter(P::DesignatedHitter, 20)};
  // The heavier catcher pulls the mean to about 49.7, below the plain average of 55. Counting the
  // designated hitter's 20 would lower it further.
  const std::vector<LineupSpot> lineup = {{0, P::C}, {1, P::FirstBase}, {2, P::DesignatedHitter}};
  EXPECT_NEAR(team_units(hitters, lineup, {}, {}, {}).defense,
              (9.69 * 40 + 4.63 * 70) / (9.69 + 4.63), 1e-12);
}

TEST(TeamUnits, LineupIsTheMeanBatValue) {
  Hitter a = hitter(P::C, 50);
  a.ratings[sim::kContact] = 70;  // +0.36 x 20
  Hitter b = hitter(P::Shortstop, 40);
  const std::vector<Hitter> hitters = {a, b};
  // The first number is a position in hitters, not a batting place, so listing the two in reverse
  // must not change the mean: (57.2 + 40) / 2 = 48.6.
  const std::vector<LineupSpot> lineup = {{1, P::Shortstop}, {0, P::C}};
  EXPECT_NEAR(team_units(hitters, lineup, {}, {}, {}).lineup, (50 + 0.36 * 20 + 40) / 2, 1e-12);
}

TEST(TeamUnits, RotationIsTheMeanStarterValueAndTheBullpenWeighsFiveAtMost) {
  std::vector<Pitcher> pitchers;
  // Ratings shift with i so that each pitcher has a different value in both roles and a wrong
  // index shows up.
  for (int i = 0; i < 8; ++i)
    pitchers.push_back(pitcher(P::ReliefPitcher, {30.0 + i, 40.0 + i, 50, 60.0 - i, 45}));
  const std::vector<std::size_t> rotation = {0, 1};
  const TeamUnits units =
      team_units({}, {}, pitchers, rotation, std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 0});
  EXPECT_NEAR(units.rotation, (starter_value(pitchers[0]) + starter_value(pitchers[1])) / 2, 1e-12);
  // The five weights add up to 1 and follow the order of the list; the sixth and seventh
  // relievers, 7 and 0, count for nothing.
  const double five = 0.28 * relief_value(pitchers[2]) + 0.24 * relief_value(pitchers[3]) +
                      0.20 * relief_value(pitchers[4]) + 0.16 * relief_value(pitchers[5]) +
                      0.12 * relief_value(pitchers[6]);
  EXPECT_NEAR(units.bullpen, five, 1e-12);

  // With fewer than five relievers the weights in use are divided by their own sum, here 0.28 +
  // 0.24 = 0.52, so a short bullpen is not marked down for its length.
  const TeamUnits two = team_units({}, {}, pitchers, {}, std::vector<std::size_t>{7, 3});
  EXPECT_NEAR(two.bullpen,
              (0.28 * relief_value(pitchers[7]) + 0.24 * relief_value(pitchers[3])) / 0.52, 1e-12);
}

TEST(TeamUnits, StrengthIsTheWeightedMean) {
  EXPECT_DOUBLE_EQ(team_strength({50, 50, 50, 50}), 50.0);
  // The weights are divided by their sum, 0.226: ten more points of lineup add about 4.69 to the
  // strength, ten of bullpen only about 1.59.
  EXPECT_DOUBLE_EQ(team_strength({60, 50, 50, 50}), 50 + 0.106 * 10 / 0.226);
  EXPECT_DOUBLE_EQ(team_strength({50, 50, 50, 60}), 50 + 0.036 * 10 / 0.226);
}

// A roster of nine hitters, one per lineup position, and the given pitchers.
std::vector<Hitter> nine_hitters() {
  std::vector<Hitter> hitters;
  for (P p : {P::C, P::FirstBase, P::SecondBase, P::Shortstop, P::ThirdBase, P::LeftField,
              P::CenterField, P::RightField, P::DesignatedHitter})
    hitters.push_back(hitter(p, 55));
  return hitters;
}

TEST(TeamUnits, TooThinARosterRatesTwentyEverywhere) {
  std::vector<Hitter> eight = nine_hitters();
  // Either shortage is enough by itself: eight hitters with a pitcher, or nine hitters with none.
  eight.pop_back();
  const std::vector<Pitcher> pitchers = {pitcher(P::StartingPitcher, 70)};
  EXPECT_EQ(automatic_units(eight, pitchers), (TeamUnits{20, 20, 20, 20}));
  EXPECT_EQ(automatic_units(nine_hitters(), {}), (TeamUnits{20, 20, 20, 20}));
}

TEST(TeamUnits, AutomaticUnitsStartTheBestFourAndRelieveWithTheRest) {
  // Starters 70, 65, 60, 55, 50; relievers 52, 45. The rotation is the top four of the SP
  // ranking; the bullpen the RP ranking without them: the 52 reliever (55 with his role's 3
  // points, after the 55 starter in list order), the 50 starter, the 45 reliever.
  const std::vector<Pitcher> pitchers = {
      pitcher(P::StartingPitcher, 55), pitcher(P::ReliefPitcher, 52),
      pitcher(P::StartingPitcher, 70), pitcher(P::StartingPitcher, 50),
      pitcher(P::StartingPitcher, 65), pitcher(P::ReliefPitcher, 45),
      pitcher(P::StartingPitcher, 60)};
  const TeamUnits units = automatic_units(nine_hitters(), pitchers);
  EXPECT_NEAR(units.rotation, (70 + 65 + 60 + 55) / 4.0, 1e-9);
  // The 3 role points only decide the order; the reliever still counts as 52 in the mean. Three
  // relievers use weights of 0.72 in all.
  EXPECT_NEAR(units.bullpen, (0.28 * 52 + 0.24 * 50 + 0.20 * 45) / 0.72, 1e-9);
  EXPECT_NEAR(units.lineup, 55, 1e-9);
}

TEST(TeamUnits, ASavedCardsCloserAndSetupManComeFirst) {
  const std::vector<Pitcher> pitchers = {
      pitcher(P::StartingPitcher, 60), pitcher(P::StartingPitcher, 60),
      pitcher(P::StartingPitcher, 60), pitcher(P::StartingPitcher, 60),
      pitcher(P::ReliefPitcher, 75),   pitcher(P::ReliefPitcher, 35)};
  const auto hitters = nine_hitters();
  const auto lineup = sim::auto_lineup(hitters);
  const std::vector<std::size_t> rotation = {0, 1, 2, 3};
  const auto card = [&](std::optional<std::size_t> closer, std::optional<std::size_t> setup) {
    return sim::ResolvedCard{lineup, rotation, closer, setup, {}};
  };
  // The card's closer takes the 0.28 weight even though he is the weaker man: about 53.5, against
  // 56.5 when the ranking decides.
  const TeamUnits weak_closer = card_units(hitters, pitchers, card(5, std::nullopt));
  EXPECT_NEAR(weak_closer.bullpen, (0.28 * 35 + 0.24 * 75) / 0.52, 1e-9);
  // Naming the 75 as setup man changes nothing, since he is the only reliever left for second
  // place.
  const TeamUnits both = card_units(hitters, pitchers, card(5, 4));
  EXPECT_NEAR(both.bullpen, (0.28 * 35 + 0.24 * 75) / 0.52, 1e-9);
  const TeamUnits none = card_units(hitters, pitchers, card(std::nullopt, std::nullopt));
  EXPECT_NEAR(none.bullpen, (0.28 * 75 + 0.24 * 35) / 0.52, 1e-9);
  EXPECT_LT(weak_closer.bullpen, none.bullpen);
}

TEST(TeamUnits, AGameRatesTheRotationByTheDaysStarter) {
  sim::Side side;
  for (const Hitter& h : nine_hitters()) side.lineup.push_back({h, h.listed});
  // Uneven ratings tell the starter's weights from the reliever's: 57 here, where the latter would
  // give 57.45.
  side.starter = pitcher(P::StartingPitcher, {40, 70, 60, 50, 45});
  side.bullpen = {pitcher(P::ReliefPitcher, 62), pitcher(P::ReliefPitcher, 48)};
  const TeamUnits units = team_units_for_game(side);
  EXPECT_NEAR(units.rotation, starter_value(side.starter), 1e-12);
  EXPECT_NEAR(units.bullpen, (0.28 * 62 + 0.24 * 48) / 0.52, 1e-9);
  EXPECT_NEAR(units.lineup, 55, 1e-9);
}

}  // namespace
}  // namespace engine::projection
