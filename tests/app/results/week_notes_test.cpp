// The league's week notes: conference race changes, winning streaks and weekend upsets.
#include "app/results/week_notes.hpp"

#include <gtest/gtest.h>

#include "app/results/standing_order.hpp"
#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

class WeekNotes : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    set_game_row();
    build().add(league::Conference{1, "North Coast", "NCC"});
    build().add(league::Conference{2, "Plains", "PL"});
    for (auto [id, school] : {std::pair{11, "Ridgeline"}, {12, "Alder"}, {13, "Birch"}})
      build().add(league::Program{.id = id, .conference_id = 1, .school = school});
    for (league::Id id = 201; id <= 209; ++id)
      build().add(
          league::Program{.id = id, .conference_id = 2, .school = "Plains " + std::to_string(id)});
  }

  // A played game: `winner` at home beats `loser`.
  void win(league::Id winner, league::Id loser, std::int64_t day, bool conference = false) {
    add_game(next_id++, day, winner, loser, 5, 2, conference);
  }

  // `old` wins in week 1, then wins on the given days.
  void streak(league::Id program, int old, std::initializer_list<std::int64_t> days) {
    for (int i = 0; i < old; ++i) win(program, 209, i % 7);
    for (std::int64_t day : days) win(program, 209, day);
  }

  std::vector<std::string> titles(std::int32_t week) {
    std::vector<std::string> out;
    for (const Json& note : call("week_notes", {{"week", week}})) out.push_back(note["title"]);
    return out;
  }

  league::Id next_id = 1;
};

TEST_F(WeekNotes, WeeksOutsideTheSeasonReadNothing) {
  win(11, 12, 3, true);
  db().exec("ALTER TABLE games RENAME TO games_elsewhere");
  for (int week : {-1, 0, 15, 99}) EXPECT_EQ(call("week_notes", {{"week", week}}), Json::array());
  EXPECT_FALSE(refusal("week_notes", {{"week", 1}}).empty()) << "week 1 does read";
}

TEST_F(WeekNotes, ANewConferenceLeaderMakesARaceNote) {
  win(12, 13, 4, true);
  EXPECT_EQ(titles(1), std::vector<std::string>{}) << "no leader before week 1";
  win(11, 12, 11, true);
  win(11, 12, 12, true);
  const Json notes = call("week_notes", {{"week", 2}});
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], (Json{{"program_id", 11},
                            {"school", "Ridgeline"},
                            {"label", "Conference race"},
                            {"title", "Ridgeline takes first in the NCC"}}));
  win(11, 13, 15, true);
  EXPECT_EQ(titles(3), std::vector<std::string>{}) << "the leader kept first";
}

TEST_F(WeekNotes, EqualConferenceSharesFallBackToOverall) {
  // Week 1: Alder 1-0 leads. Week 2: Birch and Alder both 1-0 in conference play, Birch 2-0
  // overall against Alder's 1-1, so Birch takes first.
  win(12, 11, 2, true);
  win(13, 11, 9, true);
  win(13, 201, 10);
  win(202, 12, 10);
  EXPECT_EQ(titles(2), std::vector<std::string>{"Birch takes first in the NCC"});
}

TEST_F(WeekNotes, TheLeaderIsTheFirstOfTheStandingOrder) {
  // Week 1: Alder beats Birch and leads. Week 2: Ridgeline beats Birch too; the two stand level
  // in every share and in RPI, and the standing order puts the lower id, Ridgeline, first,
  // though Alder's school sorts first.
  win(12, 13, 2, true);
  win(11, 13, 9, true);
  const Json notes = call("week_notes", {{"week", 2}});
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]["title"], "Ridgeline takes first in the NCC");
  // The week report's race table shows this order.
  bool shown = false;
  for (const auto& members : standing_orders(db(), records_before_day(db(), 2027, 14))) {
    if (members.conference_id != 1) continue;
    shown = true;
    EXPECT_EQ(members.programs.front(), notes[0]["program_id"]);
  }
  EXPECT_TRUE(shown);
}

TEST_F(WeekNotes, TheThreeLongestStreaksThatGrewThisWeek) {
  streak(205, 6, {8});
  streak(204, 7, {9});
  streak(203, 7, {10});
  streak(202, 8, {11});
  streak(201, 8, {13});
  streak(206, 12, {});  // long but idle in week 2
  streak(207, 9, {});   // then a loss this week ends it
  win(209, 207, 12);
  EXPECT_EQ(titles(2), (std::vector<std::string>{"Plains 201 has won 9 straight",
                                                 "Plains 202 has won 9 straight",
                                                 "Plains 203 has won 8 straight"}));
  EXPECT_EQ(call("week_notes", {{"week", 2}})[0]["label"], "Winning streak");
}

TEST_F(WeekNotes, ASeventhStraightWinOnTheWeeksLastDayCounts) {
  streak(205, 6, {13});
  win(11, 12, 13, true);  // the first conference games of the year: no race note
  EXPECT_EQ(titles(2), std::vector<std::string>{"Plains 205 has won 7 straight"});
}

TEST_F(WeekNotes, UpsetsOfTheTopTenOnTheWeekend) {
  // Week 2's weekend is days 11 to 13.
  const auto lose = [&](league::Id loser, league::Id winner, std::int64_t day, bool loser_home,
                        const std::string& stage = "regular") {
    if (loser_home)
      add_game(next_id++, day, loser, winner, 1, 4, false, stage);
    else
      add_game(next_id++, day, winner, loser, 4, 1, false, stage);
  };
  for (std::int64_t day : {11, 12, 13}) lose(201, 11, day, true);  // No. 4 swept at home
  lose(202, 12, 11, false);                                        // No. 2 drops 2 of 3 at 12
  win(202, 12, 12);
  lose(202, 12, 13, false);
  for (std::int64_t day : {11, 12}) lose(203, 13, day, true);       // No. 11: never
  for (std::int64_t day : {11, 12}) lose(204, 13, day, day == 11);  // No. 10, home first
  lose(205, 11, 11, true);                                          // one of each: a split
  win(205, 11, 12);
  lose(206, 11, 11, true);  // two opponents
  lose(206, 12, 12, true);
  lose(207, 13, 12, true);  // a single regular game and a tournament game
  lose(207, 13, 13, true, "conference");
  lose(208, 13, 10, true);  // Thursday is not the weekend
  lose(208, 13, 11, true);
  const RankMap ranks{{201, 4}, {202, 2}, {203, 11}, {204, 10},
                      {205, 1}, {206, 3}, {207, 5},  {208, 6}};
  std::vector<std::string> titles;
  for (const WeekNote& note : series_lines(db(), 2027, 7, ranks)) {
    EXPECT_EQ(note.label, "Upset");
    titles.push_back(note.title);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"No. 2 Plains 202 drops 2 of 3 at Alder",
                                              "No. 4 Plains 201 swept vs Ridgeline",
                                              "No. 10 Plains 204 swept vs Birch"}));
}

TEST_F(WeekNotes, ASeriesLostToABetterRankedProgramIsNoUpset) {
  // No. 7 drops 2 of 3 at No. 2: no note. No. 3 drops 2 of 3 at No. 8 and No. 5 is swept by an
  // unranked program: both upsets.
  add_game(next_id++, 11, 202, 207, 4, 1, false);
  add_game(next_id++, 12, 202, 207, 1, 4, false);
  add_game(next_id++, 13, 202, 207, 4, 1, false);
  add_game(next_id++, 11, 208, 203, 4, 1, false);
  add_game(next_id++, 12, 208, 203, 1, 4, false);
  add_game(next_id++, 13, 208, 203, 4, 1, false);
  for (std::int64_t day : {11, 12}) win(209, 205, day);
  const RankMap ranks{{202, 2}, {203, 3}, {205, 5}, {207, 7}, {208, 8}};
  std::vector<std::string> titles;
  for (const WeekNote& note : series_lines(db(), 2027, 7, ranks)) titles.push_back(note.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"No. 3 Plains 203 drops 2 of 3 at Plains 208",
                                              "No. 5 Plains 205 swept at Plains 209"}));
}

}  // namespace
}  // namespace app::results
