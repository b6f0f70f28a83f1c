// The board through the `recruits` command.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "app/recruiting/snapshot_store.hpp"
#include "engine/recruiting/key_hash.hpp"
#include "engine/recruiting/leader_score.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;
using fixture::kSeed;

// The first id from `from` whose public-overall noise (hash mod 11) is `remainder`.
std::int64_t id_with_noise(std::int64_t from, std::uint64_t remainder) {
  // The search has no upper bound and ends at the first match. The seed, tag and key order must be
  // those of the scouting noise, or the chosen ids would no longer give the windows that the test
  // expects.
  for (std::int64_t id = from;; ++id) {
    if (engine::recruiting::key_hash(kSeed, engine::kTagScouting, 1,
                                     static_cast<std::uint64_t>(id)) %
            11 ==
        remainder)
      return id;
  }
}

// Returns a reference into the board, so the caller must keep the board in a variable for as long
// as it uses the row. Rows are found by id because their position on the board isn't what these
// tests check.
const Json& row_of(const Json& board, std::int64_t id) {
  for (const Json& row : board)
    if (row["id"] == id) return row;
  // A missing row throws and so fails the test with the id, where returning a reference would need
  // a row to refer to.
  throw std::runtime_error("no row " + std::to_string(id));
}

// The league has a program and a recruit, but no program is set as the player's. The command must
// then answer with an empty array and not an error.
TEST(RecruitBoard, WithoutAProgramTheBoardIsEmpty) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  EXPECT_EQ(league.value("recruits"), Json::array());
}

TEST(RecruitBoard, KeysComeInTheBoardsOrder) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  league.set_player_program(1);
  const Json board = league.value("recruits");
  ASSERT_EQ(board.size(), 1u);
  std::vector<std::string> keys;
  // items() walks the members in the order the object holds them, and comparing vectors makes that
  // order part of the check. Adding, removing or moving a key means changing this list as well.
  for (const auto& item : board[0].items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id",
                                            "first_name",
                                            "last_name",
                                            "position",
                                            "hometown",
                                            "home_state",
                                            "stars",
                                            "ovr",
                                            "potential",
                                            "scouted",
                                            "interest",
                                            "rank",
                                            "pitched_this_week",
                                            "pitches",
                                            "gained",
                                            "busts",
                                            "weeks",
                                            "target",
                                            "signed_with",
                                            "leading",
                                            "line",
                                            "national_rank",
                                            "position_rank",
                                            "miles",
                                            "depth",
                                            "need",
                                            "rival",
                                            "rival_colors",
                                            "margin",
                                            "gap"}));
}

TEST(RecruitBoard, WhatTheStaffKnowsDecidesTheOverallWindow) {
  DeskLeague league;
  league.add_program(1);
  league.add_coach(1, 1, "head", 50, 3);  // covers the three nearest recruits
  // The two ids are picked for the opposite ends of the noise, remainders 0 and 10, and the
  // ratings lie near the ends of the scale. The second search starts at top + 1, so the ids can't
  // collide.
  const std::int64_t top = league.add_recruit(id_with_noise(100, 0), "DH", 3,
                                              {80, 80, 80, 80, 80, 80, 80, 80}, 30.1, -97.0);
  const std::int64_t low = league.add_recruit(id_with_noise(top + 1, 10), "DH", 3,
                                              {25, 25, 25, 25, 25, 25, 25, 25}, 30.2, -97.0);
  const std::int64_t known = league.add_recruit(low + 1, "SS", 3, {}, 30.3, -97.0);
  // The coach covers three recruits, and those at latitudes 30.1, 30.2 and 30.3 take the places.
  // This one is too distant to be covered and has no report, so its overall must stay null.
  const std::int64_t far = league.add_recruit(low + 2, "SS", 3, {}, 45.0, -70.0);
  league.add_recruit(low + 3, "SS", 3, {}, 45.0, -71.0);  // outside, scouted below
  // One report goes to a covered recruit and is from this year; the other goes to a recruit
  // outside the coverage and is from 2026. Together they show that a report works with or without
  // coverage.
  league.connection().exec(
      "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (" +
      std::to_string(known) + ", 1, 1, 2027, 1), (" + std::to_string(low + 3) + ", 1, 1, 2026, 3)");
  league.set_player_program(1);
  const Json board = league.value("recruits");

  // Coverage alone gives a window ten points wide, which stays within 20 to 80 even for these
  // extreme recruits.
  EXPECT_EQ(row_of(board, top)["ovr"].dump(), R"({"lo":70,"hi":80})");
  EXPECT_EQ(row_of(board, low)["ovr"].dump(), R"({"lo":20,"hi":30})");
  for (std::int64_t covered : {top, low}) {
    EXPECT_EQ(row_of(board, covered)["scouted"], false);
    EXPECT_TRUE(row_of(board, covered)["potential"].is_null());
  }
  for (std::int64_t scouted : {known, low + 3}) {
    const Json& row = row_of(board, scouted);
    EXPECT_EQ(row["scouted"], true);
    // A report narrows the window from ten points to four, and the two checks below require it to
    // contain 50.
    EXPECT_EQ(row["ovr"]["hi"].get<int>() - row["ovr"]["lo"].get<int>(), 4)
        << "a report beats the coverage, and a report of an earlier year still counts";
    EXPECT_LE(row["ovr"]["lo"].get<int>(), 50);
    EXPECT_GE(row["ovr"]["hi"].get<int>(), 50);
    EXPECT_TRUE(row["potential"].is_string());
  }
  EXPECT_TRUE(row_of(board, far)["ovr"].is_null());
  EXPECT_TRUE(row_of(board, far)["potential"].is_null());
}

TEST(RecruitBoard, RecruitsAtTheSameDistanceAreCoveredInNationalRankOrder) {
  DeskLeague league;
  league.add_program(1);
  league.add_coach(1, 1, "head", 50, 1);
  // Both recruits live at the same spot and only one can be covered. The four-star recruit has the
  // higher id, so covering by id order would pick 100 and fail the test.
  league.add_recruit(100, "SS", 2, {}, 32.0, -97.0);
  league.add_recruit(101, "SS", 4, {}, 32.0, -97.0);
  league.set_player_program(1);
  const Json board = league.value("recruits");
  EXPECT_EQ(row_of(board, 101)["national_rank"], 1);
  EXPECT_FALSE(row_of(board, 101)["ovr"].is_null());
  EXPECT_TRUE(row_of(board, 100)["ovr"].is_null());
}

TEST(RecruitBoard, ASoleProgramLeadsWithoutARival) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  league.set_player_program(1);
  // at(0) is copied into a Json value, because the board returned by the command is a temporary.
  const Json row = league.value("recruits").at(0);
  EXPECT_EQ(row["rank"], 1);
  EXPECT_TRUE(row["rival"].is_null());
  EXPECT_TRUE(row["rival_colors"].is_null());
  // With no other program to measure against, margin and gap are 0 while the rival fields are
  // null.
  EXPECT_EQ(row["margin"], 0);
  EXPECT_EQ(row["gap"], 0);
}

TEST(RecruitBoard, ALeaderMeasuresItsMarginAgainstTheRunnerUp) {
  DeskLeague league;
  league.add_program(1);
  league.add_program(2, 50, 34, "#abcdef", "#fedcba");
  league.add_program(3);
  league.add_coach(1, 1, "head");
  league.add_coach(2, 2, "head");
  league.add_recruit(100);
  // The gains differ by 30, but the programs may start from different interest, so the check below
  // asks for a gap of at least 20 and not for exactly 30.
  league.add_pitch(100, 1, 1, 60);
  league.add_pitch(100, 2, 2, 30);
  league.set_player_program(1);
  const Json row = league.value("recruits").at(0);
  EXPECT_EQ(row["rank"], 1);
  EXPECT_EQ(row["rival"], "School 2");
  EXPECT_EQ(row["rival_colors"].dump(), R"({"primary":"#abcdef","secondary":"#fedcba"})");
  // Margin is measured against the rival and gap against the highest interest among the others.
  // For a leader whose runner-up has that highest interest, the two agree.
  EXPECT_EQ(row["margin"], row["gap"]);
  EXPECT_GE(row["gap"].get<int>(), 20);
  EXPECT_EQ(row["pitches"], 1);
  EXPECT_EQ(row["gained"], 60);
}

TEST(RecruitBoard, TwoProgramsTiedAboveThePlayerBothCountAndTheLowerIdIsTheRival) {
  // Two programs whose tie-break hashes agree for the recruit, brought to the same interest.
  const std::int64_t recruit = 100;
  // Repeats the tie-break hash of the race, including the reduction to 1000 values. With so few
  // values, two programs below 200 can be expected to share one.
  auto order_hash = [&](std::int64_t program) {
    return engine::recruiting::key_hash(kSeed, engine::kTagProgramOrder, recruit,
                                        static_cast<std::uint64_t>(program)) %
           1000;
  };
  std::int64_t first = 0;
  std::int64_t second = 0;
  // Takes the first pair with a < b whose hashes agree. second doubles as the found flag that
  // stops both loops, and the assertion below catches a search that found none.
  for (std::int64_t a = 2; a < 200 && second == 0; ++a)
    for (std::int64_t b = a + 1; b < 200 && second == 0; ++b)
      if (order_hash(a) == order_hash(b)) first = a, second = b;
  ASSERT_NE(second, 0);

  DeskLeague league;
  for (std::int64_t program : {std::int64_t{1}, first, second}) {
    league.add_program(program);
    league.add_coach(program, program, "head");
  }
  league.add_recruit(recruit);
  {
    // The snapshot is read before either pitch exists, so it gives the starting interest, and the
    // pitch supplies the rest. A program starting at 35 would get a gain of 65 to reach 100. Index
    // 0 is the league's sole recruit.
    const auto snapshot = load_recruiting_snapshot(league.connection());
    for (std::int64_t program : {first, second})
      league.add_pitch(recruit, program, program,
                       100 - snapshot.interest_of(0, snapshot.program_index(program)));
  }
  league.set_player_program(1);
  const Json row = league.value("recruits").at(0);
  // Equal interest and equal hashes leave the two programs level, and both count as ahead, giving
  // rank 3 and not 2.
  EXPECT_EQ(row["rank"], 3);
  EXPECT_EQ(row["rival"], "School " + std::to_string(first));
  EXPECT_EQ(row["margin"], row["gap"]);
  // The player trails, so the margin is negative: an interest of 35 against 100 gives -65.
  EXPECT_EQ(row["margin"].get<int>(), row["interest"].get<int>() - 100);
}

// Every program's leader score against the own, as the race defines rank and rival.
struct RaceByScores {
  // Starts at 1 and rises by one for each program with a higher score, so programs level with the
  // own one don't lower its rank.
  std::uint32_t rank = 1;
  // An index into snapshot.programs; it stays empty when there is no other program.
  std::optional<std::size_t> rival;
  std::int32_t best_other = 0;
};

// Works the race out again by a plain pass over every program, giving the board test an
// independent result to compare with. With an own score of 45 against 60, 50 and 30, the rank is 3
// and the rival is the program with 50.
RaceByScores race_by_scores(const engine::recruiting::RecruitingSnapshot& snapshot, std::size_t r,
                            std::size_t own) {
  using engine::recruiting::leader_score_at;
  RaceByScores race;
  std::optional<std::size_t> ahead, behind;
  const std::int64_t mine = leader_score_at(snapshot, r, own);
  // The lowest possible value lets the first other program replace it whatever its interest.
  race.best_other = std::numeric_limits<std::int32_t>::min();
  for (std::size_t q = 0; q < snapshot.programs.size(); ++q) {
    if (q == own) continue;
    const std::int64_t score = leader_score_at(snapshot, r, q);
    race.best_other = std::max(race.best_other, snapshot.interest_of(r, q));
    if (score > mine) {
      ++race.rank;
      // Keeps the lowest score that is still above the own one. The strict comparison leaves the
      // earlier index in place on a tie, as the test of two tied programs expects.
      if (!ahead || score < leader_score_at(snapshot, r, *ahead)) ahead = q;
    } else if (!behind || score >= leader_score_at(snapshot, r, *behind)) {
      // Here the highest score not above the own one is kept, and on a tie the later index
      // replaces the earlier one.
      behind = q;
    }
  }
  // The nearest program ahead is the rival; the runner-up takes that role only when nobody is
  // ahead.
  race.rival = ahead ? ahead : behind;
  return race;
}

TEST(RecruitBoard, RankAndRivalFollowEveryProgramsLeaderScoreInBandsOfEqualInterest) {
  // Twelve programs in four bands of equal interest (30 to 60), the player's in the band of 40:
  // ties inside a band go by the pair's hash, so rank and rival hang on it for every recruit.
  DeskLeague league;
  // The remainder of the id by 4 sets the band below: 4, 8 and 12 go to 30, then 1, 5 and 9 to 40,
  // 2, 6 and 10 to 50, and 3, 7 and 11 to 60.
  for (std::int64_t program = 1; program <= 12; ++program) {
    league.add_program(program);
    league.add_coach(program, program, "head");
  }
  const std::vector<std::int64_t> recruits{100, 101, 102, 103, 104, 105, 106, 107};
  for (std::int64_t recruit : recruits) league.add_recruit(recruit);
  {
    const auto snapshot = load_recruiting_snapshot(league.connection());
    for (std::int64_t recruit : recruits)
      for (std::int64_t program = 1; program <= 12; ++program)
        league.add_pitch(recruit, program, program,
                         30 + 10 * (program % 4) -
                             snapshot.interest_of(snapshot.recruit_index(recruit),
                                                  snapshot.program_index(program)));
  }
  league.set_player_program(1);
  const Json board = league.value("recruits");
  // Loaded again because the earlier snapshot predates the pitches and still holds the starting
  // interest.
  const auto snapshot = load_recruiting_snapshot(league.connection());
  const std::size_t own = snapshot.program_index(1);
  for (std::int64_t recruit : recruits) {
    SCOPED_TRACE(recruit);
    const std::size_t r = snapshot.recruit_index(recruit);
    const RaceByScores race = race_by_scores(snapshot, r, own);
    const Json& row = row_of(board, recruit);
    // Confirms that the pitches brought the player's program to its band; the numbers below would
    // mean nothing otherwise.
    ASSERT_EQ(row["interest"], 40);
    EXPECT_EQ(row["rank"], race.rank);
    EXPECT_GE(race.rank, 7u) << "the six programs of the bands of 50 and 60 are ahead";
    ASSERT_TRUE(race.rival);
    EXPECT_EQ(row["rival"], snapshot.programs[*race.rival].school);
    // A rival in the band of 50 gives -10, and one tied at 40 gives 0. The gap is -20 in either
    // case, as the best other interest is 60.
    EXPECT_EQ(row["margin"], 40 - snapshot.interest_of(r, *race.rival));
    EXPECT_EQ(row["gap"], 40 - race.best_other);
  }
}

TEST(RecruitBoard, PitchWeeksShowBustsAndBustsGainNothing) {
  DeskLeague league;
  league.add_program(1);
  league.add_coach(1, 1, "head");
  league.add_recruit(100);
  league.add_recruit(101);
  league.add_pitch(100, 1, 1, 9, 1);
  // The busted row carries a gain of 5 on purpose: the total must stay at 9 and not become 14,
  // although the bust still counts among the pitches.
  league.add_pitch(100, 1, 1, 5, 2, true);
  league.connection().exec("INSERT INTO recruit_favorites (recruit_id) VALUES (100)");
  league.set_week(2);
  league.set_player_program(1);
  const Json board = league.value("recruits");
  const Json& pitched = row_of(board, 100);
  // One entry per recruiting week: 1 for a pitch, 2 for a bust and 0 for a week without either.
  EXPECT_EQ(pitched["weeks"].dump(), "[1,2,0,0]");
  EXPECT_EQ(pitched["pitches"], 2);
  EXPECT_EQ(pitched["gained"], 9);
  EXPECT_EQ(pitched["busts"], 1);
  EXPECT_EQ(pitched["pitched_this_week"], true);
  EXPECT_EQ(pitched["target"], true);
  const Json& other = row_of(board, 101);
  EXPECT_EQ(other["weeks"].dump(), "[0,0,0,0]");
  EXPECT_EQ(other["pitched_this_week"], false);
  EXPECT_EQ(other["target"], false);
}

TEST(RecruitBoard, TheSigningLineShowsOnlyInTheSigningWeek) {
  DeskLeague league;
  league.add_program(1);
  league.add_program(2);
  league.add_coach(1, 1, "head");
  league.add_recruit(100);
  league.add_pitch(100, 1, 1, 80);
  league.set_player_program(1);
  // Weeks 1 and 4 lie before the signing week and 6 after it. The pitch of 80 is there throughout,
  // so the missing line is due to the week and not to the interest.
  for (std::int64_t week : {1, 4, 6}) {
    league.set_week(week);
    const Json row = league.value("recruits").at(0);
    EXPECT_TRUE(row["line"].is_null()) << week;
    EXPECT_EQ(row["leading"], false) << week;
  }
  league.set_week(5);
  const Json row = league.value("recruits").at(0);
  EXPECT_EQ(row["leading"], true);
  EXPECT_EQ(row["line"]["place"], 1);
  // The leader has nobody ahead, which is an empty array and not null, and the other program is
  // named as next.
  EXPECT_EQ(row["line"]["ahead"], Json::array());
  EXPECT_EQ(row["line"]["next"]["school"], "School 2");
}

}  // namespace
}  // namespace app::recruiting
