// The staff's suggestions through the suggest_targets command.
#include <gtest/gtest.h>

#include <cmath>

#include "app/recruiting/snapshot_store.hpp"
#include "engine/recruiting/pitch_gain.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;

// Recruits 100 to 103 are this year's class and 101 is starred beforehand, so the first call
// answers with the three ids it adds. The answer holds new stars only, while favorites() lists
// every stored star, so a second call answers with an empty list and still leaves five.
TEST(SuggestTargets, StarsTheAisPicksOnceAndKeepsEveryOtherStar) {
  DeskLeague league;
  league.add_program(1);
  league.add_program(2);
  for (std::int64_t id = 100; id < 104; ++id) league.add_recruit(id, "SS", 1 + id % 4);
  league.add_recruit(90, "SS", 3, {}, 31.0, -97.5, fixture::kYear - 1);
  league.connection().exec("INSERT INTO recruit_favorites (recruit_id) VALUES (90), (101)");
  league.set_player_program(1);

  const Json fresh = league.value("suggest_targets");
  ASSERT_EQ(fresh.size(), 3u) << fresh.dump();
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), Json(101)), 0) << "already starred";
  EXPECT_EQ(league.favorites(), (std::vector<std::int64_t>{90, 100, 101, 102, 103}))
      << "the earlier class's star stays";

  EXPECT_EQ(league.value("suggest_targets"), Json::array());
  EXPECT_EQ(league.favorites().size(), 5u);
}

// Two recruits are on offer, but the two players added by fill_roster leave no place open, and
// that is an empty answer rather than an error.
TEST(SuggestTargets, AFullRosterSuggestsNothing) {
  DeskLeague league;
  league.add_program(1, 50, 2);
  league.fill_roster(1, 2);
  league.add_recruit(100);
  league.add_recruit(101);
  league.set_player_program(1);
  EXPECT_EQ(league.value("suggest_targets"), Json::array());
  EXPECT_TRUE(league.favorites().empty());
}

TEST(SuggestTargets, OnlyThePitchingWeeksAndAProgram) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  EXPECT_EQ(league.error("suggest_targets"), "choose a program first");
  league.set_player_program(1);
  for (std::int64_t week : {0, 5, 6}) {
    league.set_week(week);
    EXPECT_EQ(league.error("suggest_targets"), "recruiting weeks are over") << week;
  }
  // Week 2 is open for pitching, so this refusal can only come from the phase.
  league.set_week(2);
  league.set_phase("class_rankings");
  EXPECT_EQ(league.error("suggest_targets"), "recruiting weeks are over");
  EXPECT_TRUE(league.favorites().empty());
}

TEST(SuggestTargets, AFailingStarLeavesNoneOfTheCallsStars) {
  DeskLeague league;
  league.add_program(1);
  for (std::int64_t id = 100; id < 104; ++id) league.add_recruit(id);
  // The first insert sees an empty table and passes; the second sees one star and aborts. Unless
  // all the inserts of a call are undone together, that first star would remain and the last check
  // would fail.
  league.connection().exec(
      "CREATE TRIGGER one_star BEFORE INSERT ON recruit_favorites "
      "WHEN (SELECT COUNT(*) FROM recruit_favorites) >= 1 "
      "BEGIN SELECT RAISE(ABORT, 'one star only'); END");
  league.set_player_program(1);
  const std::string failure = league.error("suggest_targets");
  EXPECT_EQ(failure.rfind("database error: ", 0), 0u) << failure;
  EXPECT_TRUE(league.favorites().empty());
}

TEST(SuggestTargets, TheWeeksLeftAndThePrestigeGapDecideWhetherATrailingRaceIsWorthIt) {
  const double gain = engine::recruiting::expected_gain_table(
      fixture::kSeed)[engine::recruiting::kExpectedGainRating];
  // Rounding the deficit to a whole number moves it by at most 0.5, which is under a tenth of a
  // pitch when one pitch is worth more than 5. With a smaller gain the cases below could drift
  // across the cutoff.
  ASSERT_GT(gain, 5.0);
  // Behind by 1.3 expected pitches: worth chasing with four weeks left (chance ~0.37), not with
  // one (~0.10), and not with four when the recruit's stars are far above the program
  // (factor 0.3: ~0.14).
  const auto deficit = static_cast<std::int64_t>(std::lround(1.3 * gain));
  struct Case {
    std::int64_t stars;
    std::int64_t prestige;
    std::int64_t week;
    bool chosen;
  };
  // Weeks 1 to 4 are open, so week 1 leaves four weeks and week 4 leaves one. The last two cases
  // differ only in prestige: the five-star recruit is out of reach at 0 and worth chasing at 75.
  for (const Case& c :
       {Case{3, 50, 1, true}, Case{3, 50, 4, false}, Case{5, 0, 1, false}, Case{5, 75, 1, true}}) {
    DeskLeague league;
    league.add_program(1, c.prestige);
    league.add_program(2, c.prestige);
    league.add_coach(2, 2, "head");
    league.add_recruit(100, "SS", c.stars);
    {
      // The snapshot is read by position, recruit first and then program, not by id. The rival's
      // pitch makes up the difference in starting interest and adds the deficit: with 40 against
      // 45 and a deficit of 13 it is worth 8, so the rival leads 53 to 40.
      const auto snapshot = load_recruiting_snapshot(league.connection());
      league.add_pitch(100, 2, 2,
                       snapshot.interest_of(0, 0) + deficit - snapshot.interest_of(0, 1));
    }
    league.set_week(c.week);
    league.set_player_program(1);
    EXPECT_EQ(league.value("suggest_targets"), c.chosen ? Json::array({100}) : Json::array())
        << c.stars << " stars, prestige " << c.prestige << ", week " << c.week;
  }
}

}  // namespace
}  // namespace app::recruiting
