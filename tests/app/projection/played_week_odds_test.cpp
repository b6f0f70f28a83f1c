// The odds of a played week stay those of the teams it was played with: a lineup change
// afterwards moves none of the week reports of the weeks behind it, and each is the projection
// of its day from the teams of that day.
#include <gtest/gtest.h>

#include "app/projection/odds_at_day.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/team_strengths.hpp"
#include "app/save/upgrade_save.hpp"
#include "tests/app/lineup/lineup_command_save.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

class PlayedWeekOdds : public test::ProjectionSave {
 protected:
  // The player's program 103 with one ace (10351) that its automatic rotation starts.
  void SetUp() override {
    ProjectionSave::SetUp();
    add_league("regular_season", 103);
    db().exec(
        "UPDATE players SET fastball = 800, offspeed = 800, control = 800, stamina = 800 "
        "WHERE id = 10351");
  }

  // A card for 103 whose rotation is `rotation`, the ace in the bullpen when left out of it.
  void save_rotation(const Json& rotation, std::int64_t closer) {
    const Json card = {{"order", lineup::testing::full_order(103)},
                       {"rotation", rotation},
                       {"closer", closer},
                       {"setup", nullptr}};
    call("save_lineup", {{"card", card}});
  }

  void sim_week() { call("sim", {{"scope", "week"}}); }

  // Weeks 1 and 2, each week's report.
  std::vector<Json> reports() {
    std::vector<Json> weeks;
    for (int week : {1, 2})
      weeks.push_back(call("season_week_report", {{"fromWeek", week}, {"toWeek", week}}));
    return weeks;
  }

  void expect_reports(const std::vector<Json>& expected) {
    const std::vector<Json> now = reports();
    for (std::size_t week = 0; week < now.size(); ++week) {
      SCOPED_TRACE(week + 1);
      EXPECT_EQ(now[week]["odds"], expected[week]["odds"]);
      EXPECT_TRUE(now[week] == expected[week]) << "the rest of the report moved";
    }
  }

  // 103's odds projected afresh from `strengths` with the games before `day` played.
  Json projected(const StrengthsMap& strengths, std::int32_t day) {
    const OddsMap odds =
        odds_map(project_standings(db(), save::load_game_row(db()), strengths, day));
    return standings_odds_json(odds.at(103));
  }
};

TEST_F(PlayedWeekOdds, ALineupChangeLeavesThePlayedWeeksReportsAndEachIsItsDaysProjection) {
  sim_week();  // days 0-6
  const StrengthsMap week_one = team_strengths(db(), 103);
  save_rotation({10352, 10353, 10354, 10355}, 10356);
  const StrengthsMap week_two = team_strengths(db(), 103);
  ASSERT_NE(week_one, week_two) << "the card must move 103's strengths";
  for (int day = 7; day <= 9; ++day) call("sim", {{"scope", "day"}});
  // One set for each card the days were played with.
  EXPECT_EQ(count("SELECT COUNT(DISTINCT day) FROM played_strengths"), 2);
  const Json opening = call("standings_odds");
  const std::vector<Json> before = reports();

  EXPECT_EQ(before[0]["odds"]["after"], projected(week_one, 7));
  EXPECT_EQ(before[1]["odds"]["before"], before[0]["odds"]["after"]);
  EXPECT_EQ(before[1]["odds"]["after"], projected(week_two, 14));

  // Neither another card, nor an emptied odds cache, nor opening the save again moves a played
  // week.
  save_rotation({10352, 10353, 10354, 10355}, 10351);
  ASSERT_NE(team_strengths(db(), 103), week_one);
  ASSERT_NE(team_strengths(db(), 103), week_two);
  expect_reports(before);
  db().exec("DELETE FROM standings_odds WHERE played >= 0");
  expect_reports(before);
  save::upgrade_save(db());
  expect_reports(before);
  const Json after = call("standings_odds");
  ASSERT_EQ(after.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i)
    EXPECT_EQ(after[i]["opening"], opening[i]["opening"]) << i;
}

// A save whose days were played before their strengths were kept: its played weeks show the
// teams as it is first opened, and hold from then on.
TEST_F(PlayedWeekOdds, AnOlderSavesPlayedWeeksHoldFromItsFirstOpening) {
  for (test::league::Id game : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18})
    play(game, game % 2 == 0 ? 5 : 1, 3);  // days 0-7
  const std::vector<Json> first = reports();
  save::upgrade_save(db());
  EXPECT_EQ(first[0]["odds"]["after"], projected(team_strengths(db(), 103), 7));
  save_rotation({10352, 10353, 10354, 10355}, 10356);
  expect_reports(first);
  save::upgrade_save(db());  // opened again
  expect_reports(first);
}

}  // namespace
}  // namespace app::projection
