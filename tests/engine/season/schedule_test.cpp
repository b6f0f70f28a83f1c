/*
 * Checks the season generator on small invented conferences, on the shipped universe and against
 * stored draws. Days count from 0, a Monday, so the week and weekday of a game come from dividing
 * its day by 7; weekend series fall on weekdays 4 to 6 and midweek games on 1. The draw helper
 * seeds a fresh random stream on each call, which is why two calls with equal arguments can be
 * compared directly. Structural tests check who plays when, and the golden test pins the exact
 * draws.
 */
#include "engine/season/schedule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/numeric.hpp"
#include "engine/season/calendar.hpp"
#include "engine/universe/shipped.hpp"

namespace engine::season {
namespace {

using Games = std::vector<ScheduledGame>;

// The year is mixed into the stream along with the seed, so each season of a save draws its own
// schedule.
Rng schedule_rng(std::uint64_t seed, std::int64_t year) {
  return derive_stream(seed, kTagSchedule, {static_cast<std::uint64_t>(year)});
}

// The small golden cases are drawn with the default seed and year, so changing either default
// invalidates the stored lists.
Games draw(const std::vector<ScheduleProgram>& programs, std::int32_t weekends, bool midweek,
           std::uint64_t seed = 42, std::int64_t year = 2027) {
  Rng rng = schedule_rng(seed, year);
  return generate_season_games(programs, weekends, midweek, rng);
}

// One conference of `n` programs with ids 1..n, a little apart.
std::vector<ScheduleProgram> one_conference(std::size_t n) {
  std::vector<ScheduleProgram> programs;
  for (std::size_t i = 0; i < n; ++i)
    programs.push_back({static_cast<std::int64_t>(i + 1), 1, 35.0 + 0.3 * i, -90.0 + 0.2 * i});
  return programs;
}

// The shipped 310-program universe as a save numbers it: programs and conferences from 1 in
// file order.
std::vector<ScheduleProgram> shipped_programs() {
  const universe::Universe league =
      universe::load_shipped_universes(*universe::find_shipped_universe("builtin"));
  std::vector<ScheduleProgram> programs;
  for (std::size_t i = 0; i < league.programs.size(); ++i) {
    const universe::Program& p = league.programs[i];
    // Conference numbers are positions in the universe's list plus one, found by matching the
    // abbreviation.
    const auto conference =
        std::find_if(league.conferences.begin(), league.conferences.end(),
                     [&](const universe::Conference& c) { return c.abbrev == p.conference; });
    programs.push_back({static_cast<std::int64_t>(i + 1),
                        conference - league.conferences.begin() + 1, p.lat, p.lon});
  }
  return programs;
}

// Flooring rather than truncating keeps days before day 0 in the right week: day -1 belongs to
// week -1, as its Sunday.
std::int32_t week_of(std::int32_t day) { return floor_div<std::int32_t>(day, 7); }
std::int32_t weekday_of(std::int32_t day) { return floor_mod<std::int32_t>(day, 7); }

std::set<std::int32_t> conference_days(const Games& games) {
  std::set<std::int32_t> days;
  for (const auto& g : games)
    if (g.conference) days.insert(g.day);
  return days;
}

TEST(Schedule, FourProgramConferencePlaysItsRoundsInWeeksFourSevenAndTen) {
  const Games games = draw(one_conference(4), 10, false);
  // Three rounds spread over the last 10 of 14 weekends start in weeks 4 + floor(i * 10 / 3) = 4,
  // 7 and 10. Friday of week 4 is day 4 * 7 + 4 = 32.
  EXPECT_EQ(conference_days(games), (std::set<std::int32_t>{32, 33, 34, 53, 54, 55, 74, 75, 76}));
  // Each week of conference play holds two series; over the three rounds every pair meets once.
  std::set<std::pair<std::int64_t, std::int64_t>> pairs;
  for (const auto& g : games) {
    if (!g.conference) continue;
    // Ordering the two ids makes a pair count once whichever side is at home.
    pairs.insert({std::min(g.home_id, g.away_id), std::max(g.home_id, g.away_id)});
  }
  // Four programs form 4 * 3 / 2 = 6 pairs, and three games for each give the 18 conference games
  // below.
  EXPECT_EQ(pairs.size(), 6u);
  EXPECT_EQ(std::count_if(games.begin(), games.end(), [](const auto& g) { return g.conference; }),
            18);
  // The other eleven weekends are non-conference series between the same four programs.
  EXPECT_EQ(games.size(), 14u * 2 * 3);
}

TEST(Schedule, TenProgramConferenceLeavesTheLastWeekFree) {
  const Games games = draw(one_conference(10), 10, false);
  std::set<std::int32_t> weeks;
  for (std::int32_t day : conference_days(games)) weeks.insert(week_of(day));
  // Ten programs need nine rounds, and 4 + floor(i * 10 / 9) runs from 4 to 12, so week 13 has no
  // conference play.
  EXPECT_EQ(weeks, (std::set<std::int32_t>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(Schedule, ConferenceWeekendsAreClampedToTheSeason) {
  const auto programs = one_conference(6);
  // The number of conference weekends is held between 0 and 14, so 20 acts as 14 and -3 as 0.
  EXPECT_EQ(draw(programs, 20, true), draw(programs, 14, true));
  EXPECT_EQ(draw(programs, -3, true), draw(programs, 0, true));
  EXPECT_TRUE(conference_days(draw(programs, 0, true)).empty());
  EXPECT_FALSE(conference_days(draw(programs, 14, true)).empty());
}

TEST(Schedule, AnOddConferenceGivesOneByeARoundAndTheByeTeamPlaysElsewhere) {
  std::vector<ScheduleProgram> programs = one_conference(5);
  programs.push_back({6, 2, 36.0, -89.0});  // a lone program of another conference
  const Games games = draw(programs, 14, false);
  // Five members: five rounds of two series, in weeks floor(i * 14 / 5) = 0, 2, 5, 8, 11.
  std::map<std::int32_t, std::set<std::int64_t>> busy;
  for (const auto& g : games)
    if (g.conference) busy[week_of(g.day)].insert({g.home_id, g.away_id});
  std::set<std::int32_t> weeks;
  for (const auto& entry : busy) weeks.insert(entry.first);
  EXPECT_EQ(weeks, (std::set<std::int32_t>{0, 2, 5, 8, 11}));
  for (const auto& [week, members] : busy) {
    // Two series use four of the five members; the fifth has the bye.
    EXPECT_EQ(members.size(), 4u) << "week " << week;
    // The member with the bye meets the lone program.
    const bool bye_plays = std::any_of(games.begin(), games.end(), [&, week = week](const auto& g) {
      // Program 6 has no conference rival, so its weekend game can only be a non-conference one.
      return week_of(g.day) == week && !g.conference && (g.home_id == 6 || g.away_id == 6);
    });
    EXPECT_TRUE(bye_plays) << "week " << week;
  }
}

TEST(Schedule, WithoutMidweekGamesNoTuesdayGames) {
  const Games games = draw(shipped_programs(), 10, false);
  std::map<std::int64_t, int> per_program;
  for (const auto& g : games) {
    EXPECT_NE(weekday_of(g.day), 1);
    ++per_program[g.home_id];
    ++per_program[g.away_id];
  }
  // 14 weekends of three games make 42. It is checked as an upper limit, so a program left without
  // an opponent on some weekend would still pass.
  for (const auto& [id, count] : per_program) EXPECT_LE(count, 42) << id;
}

TEST(Schedule, TheShippedUniverseGivesEveryProgramFiftySixGames) {
  const auto programs = shipped_programs();
  ASSERT_EQ(programs.size(), 310u);
  const Games games = draw(programs, 10, true);
  // Each program plays 14 * 3 weekend and 14 midweek games, 56 in all. With two programs to a game
  // that is 310 * 56 / 2 = 8680.
  ASSERT_EQ(games.size(), 8680u);

  std::map<std::int64_t, std::map<std::int32_t, std::set<std::int64_t>>>
      weekend_foes;                                             // program -> week -> foes
  std::map<std::int64_t, std::map<std::int32_t, int>> midweek;  // program -> week -> games
  for (std::size_t i = 0; i < games.size(); ++i) {
    const auto& g = games[i];
    if (i > 0) {
      // Games must come out in day order; several on one day are fine.
      EXPECT_LE(games[i - 1].day, g.day);
    }
    EXPECT_NE(g.home_id, g.away_id);
    if (weekday_of(g.day) == 1) {
      EXPECT_FALSE(g.conference);
      ++midweek[g.home_id][week_of(g.day)];
      ++midweek[g.away_id][week_of(g.day)];
      continue;
    }
    ASSERT_GE(weekday_of(g.day), 4);
    // A set of foes counts opponents rather than games, so the three games of a series leave one
    // entry.
    weekend_foes[g.home_id][week_of(g.day)].insert(g.away_id);
    weekend_foes[g.away_id][week_of(g.day)].insert(g.home_id);
  }
  for (const auto& p : programs) {
    EXPECT_EQ(weekend_foes[p.id].size(), 14u) << p.id;
    // One foe a week means no program is booked into two series on the same weekend.
    for (const auto& [week, foes] : weekend_foes[p.id])
      EXPECT_EQ(foes.size(), 1u) << p.id << " week " << week;
    EXPECT_EQ(midweek[p.id].size(), 14u) << p.id;
    for (const auto& [week, count] : midweek[p.id]) EXPECT_EQ(count, 1) << p.id << " week " << week;
  }
}

TEST(Schedule, EachSeriesIsThreeGamesAtOneGround) {
  const Games games = draw(shipped_programs(), 10, true);
  std::map<std::pair<std::int64_t, std::int32_t>, std::vector<ScheduledGame>>
      series;  // (program, week)
  for (const auto& g : games)
    if (weekday_of(g.day) >= 4)
      series[{std::min(g.home_id, g.away_id), week_of(g.day)}].push_back(g);
  for (const auto& [key, three] : series) {
    // Stops the test before the indexing below could run past a shorter series.
    ASSERT_EQ(three.size(), 3u);
    for (const auto& g : three) {
      EXPECT_EQ(g.home_id, three[0].home_id);
      EXPECT_EQ(g.conference, three[0].conference);
    }
    // Works without sorting because the games arrive in day order and are appended in that order.
    EXPECT_EQ(three[0].day + 1, three[1].day);
    EXPECT_EQ(three[1].day + 1, three[2].day);
  }
}

TEST(Schedule, SameSeedAndYearGiveTheSameScheduleAnotherYearAnother) {
  const auto programs = one_conference(12);
  EXPECT_EQ(draw(programs, 10, true, 42, 2027), draw(programs, 10, true, 42, 2027));
  // Changing only the year, or only the seed on the next line, must change the draw.
  EXPECT_NE(draw(programs, 10, true, 42, 2027), draw(programs, 10, true, 42, 2028));
  EXPECT_NE(draw(programs, 10, true, 42, 2027), draw(programs, 10, true, 43, 2027));
}

TEST(Schedule, NoProgramsOrOneGiveNoGames) {
  EXPECT_TRUE(draw({}, 10, true).empty());
  // A lone program has nobody to meet, even with midweek games switched on.
  EXPECT_TRUE(draw(one_conference(1), 10, true).empty());
}

// Golden draws written by tests/data/schedule/make_schedule_golden.py, which computes the
// schedule from the same rules independently of this code: they pin every draw and its order.
nlohmann::json golden() {
  // The data directory is a macro set by the build. If the file cannot be opened, parse throws on
  // the empty input and the test fails.
  std::ifstream file(std::string(CORVANE_TEST_DATA_DIR) + "/schedule/schedule_golden.json");
  return nlohmann::json::parse(file);
}

// Hashes one text line per game, such as "1,2,32,1" and a newline. The separators, field order and
// game order all feed the result, so a change to any of them needs a new stored hash. The 64-bit
// product is meant to wrap.
std::uint64_t fnv1a(const Games& games) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const auto& g : games) {
    std::ostringstream line;
    line << g.home_id << ',' << g.away_id << ',' << g.day << ',' << (g.conference ? 1 : 0) << '\n';
    for (unsigned char byte : line.str()) h = (h ^ byte) * 0x100000001b3ULL;
  }
  return h;
}

TEST(Schedule, MatchesTheIndependentlyComputedDraws) {
  const nlohmann::json data = golden();
  std::vector<ScheduleProgram> league;
  for (const auto& row : data["small_league"])
    league.push_back({row[0].get<std::int64_t>(), row[1].get<std::int64_t>(), row[2].get<double>(),
                      row[3].get<double>()});
  // The small cases store whole game lists, so a mismatch shows the games themselves.
  for (const auto& c : data["small"]) {
    Games expected;
    for (const auto& g : c["games"])
      expected.push_back({g[0].get<std::int64_t>(), g[1].get<std::int64_t>(),
                          g[2].get<std::int32_t>(), g[3].get<int>() == 1});
    EXPECT_EQ(draw(league, c["weekends"].get<std::int32_t>(), c["midweek"].get<bool>()), expected)
        << "weekends " << c["weekends"];
  }
  // For the shipped universe only a count and a hash are stored, so a mismatch tells that some
  // game differs but not which one.
  const auto& shipped = data["shipped"];
  const Games games = draw(shipped_programs(), shipped["weekends"].get<std::int32_t>(),
                           shipped["midweek"].get<bool>(), shipped["seed"].get<std::uint64_t>(),
                           shipped["year"].get<std::int64_t>());
  EXPECT_EQ(games.size(), shipped["count"].get<std::size_t>());
  // The hash is stored as hexadecimal text, hence base 16.
  EXPECT_EQ(fnv1a(games), std::stoull(shipped["fnv1a"].get<std::string>(), nullptr, 16));
}

TEST(Calendar, WeekdayNames) {
  // Negative days must wrap backwards: -13 is two weeks before day 1, a Tuesday. Day 97 is 13 * 7
  // + 6, the Sunday of week 13.
  const std::pair<std::int32_t, const char*> days[] = {
      {0, "Mon"},  {1, "Tue"},  {4, "Fri"},  {6, "Sun"},   {7, "Mon"},
      {97, "Sun"}, {-1, "Sun"}, {-7, "Mon"}, {-13, "Tue"}, {32, "Fri"}};
  for (const auto& [day, name] : days) EXPECT_EQ(weekday_name(day), name) << day;
}

}  // namespace
}  // namespace engine::season
