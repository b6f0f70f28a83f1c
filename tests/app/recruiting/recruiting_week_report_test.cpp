// The summary of the last closed recruiting week through the recruiting_week_report command.
#include <gtest/gtest.h>

#include "app/recruiting/week_report.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;
using fixture::kYear;

// Programs 1..`programs` of equal standing, each with a head coach 10 x id; the player's is 1
// and recruiting week 3 is running, so week 2 is reported. Week-1 gains in the hundreds put
// the programs of a race in a known order, far above the few points their baselines differ.
void race_league(DeskLeague& league, std::int64_t programs) {
  for (std::int64_t id = 1; id <= programs; ++id) {
    league.add_program(id);
    league.add_coach(10 * id, id, "head");
  }
  league.set_player_program(1);
  league.set_week(3);
}

Json school(std::int64_t id) {
  return Json{{"school", "School " + std::to_string(id)},
              {"colors", {{"primary", "#111111"}, {"secondary", "#222222"}}}};
}

TEST(RecruitingWeekReport, OnlyAfterAPitchingWeekClosed) {
  struct Case {
    const char* phase;
    std::int64_t week;
  };
  for (const Case& c : {Case{"recruiting", 1}, Case{"recruiting", 6}, Case{"recruiting", 0},
                        Case{"class_rankings", 3}, Case{"preseason", 0}}) {
    DeskLeague league;
    league.add_program(1);
    league.set_phase(c.phase);
    league.set_week(c.week);
    EXPECT_EQ(league.error("recruiting_week_report"), "no recruiting week to report")
        << c.phase << " " << c.week;
  }
  DeskLeague league;
  league.add_program(1);
  league.set_week(2);
  EXPECT_EQ(league.error("recruiting_week_report"), "choose a program first");
}

TEST(RecruitingWeekReport, WithoutTargetsOrPitchesEverythingIsZero) {
  DeskLeague league;
  race_league(league, 2);
  league.add_recruit(100);
  league.add_recruit(90, "SS", 3, {}, 31.0, -97.5, kYear - 1);
  league.connection().exec("INSERT INTO recruit_favorites (recruit_id) VALUES (90)");
  const Json expected = {{"week", 2},
                         {"targets", 0},
                         {"leading_before", 0},
                         {"leading_after", 0},
                         {"open_slots", 34},
                         {"pitches", 0},
                         {"gained", 0},
                         {"busts", 0},
                         {"moves", Json::array()},
                         {"rivals", Json::array()},
                         {"rival_pitches", 0}};
  EXPECT_EQ(league.value("recruiting_week_report"), expected)
      << "a star of an earlier class is no target";
}

TEST(RecruitingWeekReport, SigningWeekReportsWeekFourAndCountsThePlayersRows) {
  DeskLeague league;
  race_league(league, 2);
  for (std::int64_t id : {100, 101, 102}) league.add_recruit(id);
  league.add_pitch(100, 1, 10, 30, 4);
  league.add_pitch(101, 1, 10, 0, 4, true);
  league.add_pitch(102, 1, 10, 12, 3);
  league.add_pitch(102, 2, 20, 7, 4);
  league.set_week(5);
  const Json report = league.value("recruiting_week_report");
  EXPECT_EQ(report["week"], 4);
  EXPECT_EQ(report["pitches"], 2);
  EXPECT_EQ(report["gained"], 30);
  EXPECT_EQ(report["busts"], 1);
  EXPECT_EQ(report["targets"], 3) << "every recruit the program pitched this year";
  EXPECT_EQ(report["rival_pitches"], 1);
}

// Place 3 before and after: program 3 fell behind the player, program 4 passed him.
TEST(RecruitingWeekReport, AMoveKeepingThePlaceWhileTheProgramsAheadChanged) {
  DeskLeague league;
  race_league(league, 4);
  league.add_recruit(100, "SS", 4);
  league.add_pitch(100, 2, 20, 1000, 1);
  league.add_pitch(100, 3, 30, 600, 1);
  league.add_pitch(100, 1, 10, 500, 1);
  league.add_pitch(100, 1, 10, 200, 2);
  league.add_pitch(100, 4, 40, 800, 2);
  league.add_recruit(101);
  league.add_pitch(101, 1, 10, 900, 3);  // this week's pitch: a target, led before and after

  const Json report = league.value("recruiting_week_report");
  EXPECT_EQ(report["targets"], 2);
  EXPECT_EQ(report["leading_before"], 1);
  EXPECT_EQ(report["leading_after"], 1);
  EXPECT_EQ(report["pitches"], 1);
  EXPECT_EQ(report["gained"], 200);
  ASSERT_EQ(report["moves"].size(), 1u) << report.dump();
  EXPECT_EQ(report["moves"][0], (Json{{"recruit_id", 100},
                                      {"name", "Cal Cole"},
                                      {"position", "SS"},
                                      {"stars", 4},
                                      {"before", 3},
                                      {"after", 3},
                                      {"passed_by", Json::array({school(4)})},
                                      {"passed", 1}}));
  EXPECT_EQ(
      report["rivals"],
      Json::array({Json{{"school", "School 4"}, {"colors", school(4)["colors"]}, {"pitches", 1}}}));
}

// Five programs pass the player, who led before: all count, the three best are named.
TEST(RecruitingWeekReport, PassedByNamesTheThreeHighestScoresNow) {
  DeskLeague league;
  race_league(league, 6);
  league.add_recruit(100);
  league.add_pitch(100, 1, 10, 500, 1);
  const std::int64_t gains[] = {600, 900, 700, 1000, 800};
  for (std::int64_t rival = 2; rival <= 6; ++rival)
    league.add_pitch(100, rival, 10 * rival, gains[rival - 2], 2);
  const Json move = league.value("recruiting_week_report")["moves"].at(0);
  EXPECT_EQ(move["before"], 1);
  EXPECT_EQ(move["after"], 6);
  EXPECT_EQ(move["passed_by"], Json::array({school(5), school(3), school(6)}));
  EXPECT_EQ(move["passed"], 0);
}

// Six rivals pitch the player's targets: counts 4, 2 and 1 each, equal counts by school.
TEST(RecruitingWeekReport, RivalsListTheFiveBusiestAndCountEveryPitch) {
  DeskLeague league;
  race_league(league, 7);
  league.set_school(6, "Aardvark");
  for (std::int64_t id = 100; id < 104; ++id) {
    league.add_recruit(id);
    league.add_pitch(id, 1, 10, 1, 1);
    league.add_pitch(id, 2, 20, 1, 2);
  }
  for (std::int64_t rival : {3, 4, 5, 6, 7}) league.add_pitch(100, rival, 10 * rival, 1, 2);
  league.add_pitch(101, 3, 30, 1, 2);
  league.add_recruit(104);
  league.add_pitch(104, 7, 70, 1, 2);  // not a target of the player's
  const Json report = league.value("recruiting_week_report");
  EXPECT_EQ(report["rival_pitches"], 10);
  std::vector<std::pair<std::string, std::int64_t>> rivals;
  for (const Json& rival : report["rivals"])
    rivals.emplace_back(rival["school"], rival["pitches"].get<std::int64_t>());
  EXPECT_EQ(
      rivals,
      (std::vector<std::pair<std::string, std::int64_t>>{
          {"School 2", 4}, {"School 3", 2}, {"Aardvark", 1}, {"School 4", 1}, {"School 5", 1}}));
}

WeekMove move(std::int64_t id, std::uint64_t before, std::uint64_t after, std::uint8_t stars) {
  WeekMove entry;
  entry.recruit_id = id;
  entry.before = before;
  entry.after = after;
  entry.stars = stars;
  return entry;
}

TEST(SortWeekMoves, CategoryThenStarsThenPlaceNowThenRecruitOrder) {
  std::vector<WeekMove> moves = {
      move(1, 3, 3, 5),  // other
      move(2, 4, 2, 3),  // moved up: other
      move(3, 2, 4, 3),  // fell back
      move(4, 2, 1, 2),  // lead taken
      move(5, 1, 2, 1),  // lead lost
      move(6, 1, 3, 4),  // lead lost, more stars
      move(7, 5, 3, 3),  // other, same stars as 2, a worse place now
      move(8, 5, 3, 3),  // a full tie with 7
  };
  sort_week_moves(moves);
  std::vector<std::int64_t> ids;
  for (const WeekMove& entry : moves) ids.push_back(entry.recruit_id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{6, 5, 4, 3, 1, 2, 7, 8}));
}

}  // namespace
}  // namespace app::recruiting
