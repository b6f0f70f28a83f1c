/*
 * Checks how a save is turned into the snapshot that recruiting works on. Each test writes rows
 * into a small save, loads it once and compares the result. Loading joins programs with their
 * staff, rosters and facilities, lists the year's recruits, and adds up interest from computed
 * parts and stored pitch gains. Programs and recruits come in ascending id order, and interest is
 * addressed by their positions in those lists, not by id. Bad content splits into two kinds: an
 * unreadable value is reported as a damaged save, a reference to a missing program as an internal
 * error.
 */
#include "app/recruiting/snapshot_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "engine/internal_error.hpp"
#include "engine/recruiting/interest.hpp"
#include "tests/app/recruiting/recruiting_save.hpp"

namespace app::recruiting {
namespace {

using engine::Position;
using engine::recruiting::interest_parts;
using engine::recruiting::RecruitingSnapshot;
using fixture::kYear;
using fixture::RecruitingSave;

// Takes the opening year rather than the age, so callers subtract the age from the current year.
void add_facility(RecruitingSave& save, std::int64_t program, const std::string& kind,
                  std::int64_t level, std::int64_t opened) {
  auto insert = save.connection().prepare(
      "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (?1, ?2, ?3, ?4)");
  insert.bind_all(program, kind, level, opened);
  insert.run();
}

// Age is the snapshot's year minus the opening year. A level 4 clubhouse is still 4 at 14 years
// and is 2 at 25; a level 3 one is 2 at 24, and a level 1 one reaches 0 at 15. Other kinds of
// facility add nothing, and the kind text must match in case.
TEST(RecruitingSnapshot, ClubhouseLevelLosesLevelsWithAge) {
  RecruitingSave save;
  struct Case {
    std::int64_t program;
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>
        facilities;  // kind, level, age
    std::uint8_t level;
  };
  const std::vector<Case> cases = {
      {1, {}, 0},
      {2, {{"stadium", 5, 0}, {"field", 4, 0}}, 0},
      {3, {{"clubhouse", 1, 15}}, 0},
      {4, {{"clubhouse", 4, 25}}, 2},
      {5, {{"clubhouse", 4, 14}}, 4},
      {6, {{"clubhouse", 3, 24}, {"indoor", 2, 0}}, 2},
      {7, {{"Clubhouse", 5, 0}}, 0},  // not a kind text: skipped
  };
  for (const Case& c : cases) {
    save.add_program(c.program);
    for (const auto& [kind, level, age] : c.facilities)
      add_facility(save, c.program, kind, level, kYear - age);
  }
  const RecruitingSnapshot snapshot = load_recruiting_snapshot(save.connection());
  ASSERT_EQ(snapshot.programs.size(), cases.size());
  // The cases are in ascending program id, so the same index finds the same program in the
  // snapshot.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(int{snapshot.programs[i].clubhouse_level}, int{cases[i].level})
        << "program " << cases[i].program;
}

// Rosters count returning players, while the year's class appears as recruits whether signed, open
// or unsigned. Counting a signed recruit on the roster as well would show him twice, so his 80 is
// missing from the catchers below.
TEST(RecruitingSnapshot, ThisYearsSignedClassIsListedButNotCountedOnRosters) {
  RecruitingSave save;
  save.add_program(1);
  save.add_program(2);
  save.add_player(1, "rostered", "C", kYear - 1, 600);
  save.add_player(1, "rostered", "C", kYear - 3, 450);
  save.add_player(1, "departed", "C", kYear - 3, 700);
  save.add_player(2, "rostered", "SP", kYear - 2, 550);
  // The save holds ratings at ten times the snapshot's scale: 800 here is read as 80.
  const std::int64_t signed_now = save.add_player(1, "rostered", "C", kYear, 800, 5);
  const std::int64_t open = save.add_player(std::nullopt, "recruit", "SS", kYear, 500, 3);
  const std::int64_t unsigned_one = save.add_player(std::nullopt, "unsigned", "RP", kYear, 500, 1);
  save.add_player(std::nullopt, "recruit", "SS", kYear + 1, 500, 3);  // next year's class
  save.add_player(1, "rostered", "LF", kYear, 500);                   // a walk-on: no stars

  const RecruitingSnapshot snapshot = load_recruiting_snapshot(save.connection());
  ASSERT_EQ(snapshot.recruits.size(), 3u);
  EXPECT_EQ(snapshot.recruits[0].id, signed_now);
  EXPECT_EQ(snapshot.recruits[0].signed_program_id, 1);
  EXPECT_EQ(snapshot.recruits[1].id, open);
  EXPECT_EQ(snapshot.recruits[1].signed_program_id, std::nullopt);
  EXPECT_EQ(snapshot.recruits[2].id, unsigned_one);
  EXPECT_EQ(snapshot.recruits[2].position, Position::ReliefPitcher);
  EXPECT_EQ(snapshot.recruits[2].ratings, (std::vector<std::int32_t>{50, 50, 50, 50, 50}));
  EXPECT_EQ(snapshot.recruits[0].overall, 80);

  const auto& c_list = snapshot.programs[0].roster_overalls[engine::position_index(Position::C)];
  // Of the four catchers of program 1, the departed one and this year's signing are left out,
  // which leaves 60 and 45.
  EXPECT_EQ(c_list, (std::vector<std::int32_t>{60, 45}));
  // The walk-on of this year's class is on neither list: without stars he is no recruit, and his
  // class year keeps him off the returning roster.
  EXPECT_TRUE(
      snapshot.programs[0].roster_overalls[engine::position_index(Position::LeftField)].empty());
  EXPECT_EQ(snapshot.programs[1].roster_overalls[engine::position_index(Position::StartingPitcher)],
            (std::vector<std::int32_t>{55}));
}

// A program may have no colours stored; each missing one is replaced by the same grey on its own,
// so program 9 keeps its primary colour and gets only the secondary replaced.
TEST(RecruitingSnapshot, ReadsProgramsColoursAndTheGameRow) {
  RecruitingSave save;
  save.add_program(4, 71, 35, std::nullopt, std::nullopt, "OK", 35.5, -97.5);
  save.add_program(9, 20, 34, "#abcdef", std::nullopt);
  save.connection().exec("UPDATE game SET user_program_id = 9");
  const RecruitingSnapshot snapshot = load_recruiting_snapshot(save.connection());
  EXPECT_EQ(snapshot.user_program_id, 9);
  EXPECT_EQ(snapshot.seed, 42);
  EXPECT_EQ(snapshot.year, kYear);
  EXPECT_EQ(snapshot.phase, engine::Phase::Recruiting);
  ASSERT_EQ(snapshot.programs.size(), 2u);
  const auto& first = snapshot.programs[0];
  EXPECT_EQ(first.id, 4);
  EXPECT_EQ(first.school, "School 4");
  EXPECT_EQ(first.prestige, 71);
  EXPECT_EQ(first.roster_limit, 35);
  EXPECT_EQ(first.state, "OK");
  EXPECT_DOUBLE_EQ(first.lat, 35.5);
  EXPECT_EQ(first.primary_color, "#5a5f66");
  EXPECT_EQ(first.secondary_color, "#5a5f66");
  EXPECT_EQ(snapshot.programs[1].primary_color, "#abcdef");
  EXPECT_EQ(snapshot.programs[1].secondary_color, "#5a5f66");
  EXPECT_TRUE(snapshot.recruits.empty());
  // Interest has one entry for each pair of recruit and program, so without recruits there is
  // none.
  EXPECT_TRUE(snapshot.interest.empty());
}

// Coach 6 leads program 1 although 3 and 5 have lower ids, and the rest follow by id. Ratings
// outside 0 to 100 are held to the nearest end: 120 becomes 100 and -4 becomes 0. Program 2 has no
// head coach and is simply in id order, and coach 9, who has no program, is on neither staff.
TEST(RecruitingSnapshot, StaffsListTheHeadCoachFirstWithRatingsHeldToTheScale) {
  RecruitingSave save;
  save.add_program(1);
  save.add_program(2);
  save.connection().exec(
      "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting) VALUES "
      "(5, 1, 'A', 'A', 'assistant', 120), (6, 1, 'B', 'B', 'head', 70), (3, 1, 'C', 'C', "
      "'assistant', -4), "
      "(8, 2, 'D', 'D', 'assistant', 40), (2, 2, 'E', 'E', 'assistant', 41), (9, NULL, 'F', 'F', "
      "'assistant', 99)");
  const RecruitingSnapshot snapshot = load_recruiting_snapshot(save.connection());
  const auto ids = [](const engine::recruiting::SnapshotProgram& p) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& coach : p.coaches) out.emplace_back(coach.id, coach.recruiting);
    return out;
  };
  EXPECT_EQ(ids(snapshot.programs[0]),
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{6, 70}, {3, 0}, {5, 100}}));
  EXPECT_EQ(ids(snapshot.programs[1]),
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 41}, {8, 40}}));
}

// Two recruits and two programs give four interest values. Recruit a gains 9 + 6 + 0 = 15 from
// program 2 over three weeks, and b gains 4 from program 1; the 50 from last year is left out.
TEST(RecruitingSnapshot, InterestIsTheFivePartsPlusTheYearsPitchGains) {
  RecruitingSave save;
  save.add_program(1, 60);
  save.add_program(2, 30, 34, "#111111", "#222222", "OK", 36.0, -96.0);
  save.connection().exec(
      "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting) VALUES "
      "(1, 1, 'A', 'A', 'head', 50), (2, 2, 'B', 'B', 'head', 50)");
  const std::int64_t a = save.add_player(std::nullopt, "recruit", "SS", kYear, 520, 4);
  const std::int64_t b = save.add_player(std::nullopt, "recruit", "SP", kYear, 610, 2);
  auto pitch = save.connection().prepare(
      "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  const std::vector<std::array<std::int64_t, 7>> pitches = {
      {kYear, 1, a, 2, 2, 9, 0}, {kYear, 2, a, 2, 2, 6, 0},      {kYear, 3, a, 2, 2, 0, 1},
      {kYear, 1, b, 1, 1, 4, 0}, {kYear - 1, 1, b, 2, 2, 50, 0},  // last year's pitch counts
                                                                  // nothing
  };
  for (const auto& row : pitches) {
    // SQLite takes new bindings on a statement that has run only after a reset.
    pitch.reset();
    pitch.bind_all(row[0], row[1], row[2], row[3], row[4], row[5], row[6]);
    pitch.run();
  }

  const RecruitingSnapshot s = load_recruiting_snapshot(save.connection());
  ASSERT_EQ(s.interest.size(), 4u);
  // Gains are kept for the pairs with a pitch this year: a with program 2, and b with program 1.
  EXPECT_EQ(s.pitch_gains.size(), 2u);
  // Rows are recruits and columns are programs, in snapshot order.
  const std::int32_t gains[2][2] = {{0, 15}, {4, 0}};
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t p = 0; p < 2; ++p)
      EXPECT_EQ(s.interest_of(r, p),
                interest_parts(42, s.recruits[r], s.programs[p]).total() + gains[r][p]);
  // The program is given by id, but the result holds positions in the recruit list: 0 is recruit
  // a.
  EXPECT_EQ(engine::recruiting::pitched_recruits(s, 2), (std::vector<std::size_t>{0}));
}

// The position text comes from the save itself, so a bad one is raised as an AppError whose
// message can be shown to the player.
TEST(RecruitingSnapshot, AnUnknownPositionIsADamagedSave) {
  RecruitingSave save;
  save.add_program(1);
  save.add_player(1, "rostered", "QB", kYear - 1);
  try {
    load_recruiting_snapshot(save.connection());
    // Reached when loading raises nothing, which must fail the test too.
    FAIL() << "no error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: unknown position: QB");
  }
}

// Covers both tables that point to a program, with a new save for each so that one orphan cannot
// hide the other.
TEST(RecruitingSnapshot, ARosterOrStaffRowOfAMissingProgramIsAnInternalFailure) {
  for (const char* orphan :
       {"INSERT INTO coaches (program_id, first_name, last_name, role, recruiting) "
        "VALUES (77, 'A', 'B', 'head', 50)",
        "UPDATE players SET program_id = 77"}) {
    RecruitingSave save;
    save.add_program(1);
    save.add_player(1, "rostered", "C", kYear - 1);
    // Must come before the orphan statement, which enforced foreign keys would reject before
    // loading is tried.
    save.connection().exec("PRAGMA foreign_keys = OFF");
    save.connection().exec(orphan);
    EXPECT_THROW(load_recruiting_snapshot(save.connection()), engine::InternalError) << orphan;
  }
}

}  // namespace
}  // namespace app::recruiting
