// The staff's automatic week through the auto_recruit_week command.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/db/rows.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "engine/recruiting/recruit_rankings.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;
using fixture::kYear;

// Program 1 (the player's, head coach 10 and assistant 11) against programs 2 and 3, each with
// a head coach (20, 30), and eight recruits 100..107 over the positions, in `week`.
void desk(DeskLeague& league, std::int64_t week = 1, std::int64_t scouting = 40) {
  for (std::int64_t id = 1; id <= 3; ++id) league.add_program(id, 30 + 10 * id);
  league.add_coach(10, 1, "head", 60, scouting, "Head");
  league.add_coach(11, 1, "assistant", 40, scouting, "Aide");
  league.add_coach(20, 2, "head");
  league.add_coach(30, 3, "head");
  const char* positions[] = {"SS", "SP", "C", "CF", "RP", "SP", "2B", "LF"};
  // The stars run 1 to 5 and start again, so 104 has five, 103 four, 102 and 107 three, 101 and
  // 106 two, and 100 and 105 one. The pinned reply further down depends on this spread.
  for (std::int64_t i = 0; i < 8; ++i) league.add_recruit(100 + i, positions[i], 1 + i % 5);
  league.set_player_program(1);
  league.set_week(week);
}

std::vector<std::int64_t> ids_of(const Json& entries) {
  std::vector<std::int64_t> ids;
  // The order of the entries is kept, because some tests compare it.
  for (const Json& entry : entries) ids.push_back(entry["recruit_id"].get<std::int64_t>());
  return ids;
}

std::int64_t count(DeskLeague& league, const std::string& sql) {
  return league.connection().query_int(sql);
}

void add_report(DeskLeague& league, std::int64_t recruit, std::int64_t coach, std::int64_t year,
                std::int64_t week) {
  // The program is fixed at 1, the player's. A report dated this week uses up the coach's
  // allowance, and one from an earlier year only marks the recruit as scouted.
  auto insert = league.connection().prepare(
      "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) "
      "VALUES (?1, 1, ?2, ?3, ?4)");
  insert.bind_all(recruit, coach, year, week);
  insert.run();
}

TEST(AutoRecruitWeek, PitchesAreStarredUnbustedRowsThatNeverLoseGround) {
  DeskLeague league;
  desk(league);
  const Json report = league.value("auto_recruit_week");
  const Json& pitches = report["pitches"];
  ASSERT_FALSE(pitches.empty()) << report.dump();
  // The head coach has four pitches and the assistant three, so one of the eight recruits is left
  // without a pitch.
  EXPECT_EQ(pitches.size(), 7u) << "every free pitch: 4 + 3";
  for (const Json& pitch : pitches) {
    // A place counts from 1 at the top, so a smaller number is better and `after` may not exceed
    // `before`.
    EXPECT_LE(pitch["after"], pitch["before"]) << pitch.dump();
    EXPECT_GE(pitch["gain"], 0);
    // Reads back the stored pitch, so that the reply can't report a gain the save doesn't hold. ?1
    // stands in two places but is bound once.
    auto row = league.connection().prepare(
        "SELECT gain, busted, (SELECT COUNT(*) FROM recruit_favorites WHERE recruit_id = ?1) "
        "FROM recruit_pitches WHERE year = 2027 AND week = 1 AND program_id = 1 AND "
        "recruit_id = ?1");
    row.bind_all(pitch["recruit_id"].get<std::int64_t>());
    ASSERT_TRUE(row.step()) << pitch.dump();
    EXPECT_EQ(row.column_int(0), pitch["gain"].get<std::int64_t>());
    EXPECT_EQ(row.column_int(1), 0);
    EXPECT_EQ(row.column_int(2), 1) << "starred";
  }
  // This counts the pitches of all programs, so it also shows that the rivals haven't pitched yet
  // when the command returns.
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM recruit_pitches"),
            static_cast<std::int64_t>(pitches.size()));
  EXPECT_EQ(report["scouted"].size(), 4u) << "2 reports each";
}

// The same save state gives the same reply; the reply of this one is pinned so that a change
// in the planning or the draws shows.
TEST(AutoRecruitWeek, TheSameSaveGivesTheSameWeek) {
  // Two separate saves are built the same way, so an equal reply can't come from state shared
  // through one save.
  DeskLeague first;
  desk(first, 2);
  DeskLeague second;
  desk(second, 2);
  const Json reply = first.value("auto_recruit_week");
  EXPECT_EQ(second.value("auto_recruit_week"), reply);
  std::vector<std::int64_t> scouted = ids_of(reply["scouted"]);
  // The four reports go to the first four recruits of the pitch list below, in the same order.
  EXPECT_EQ(scouted, (std::vector<std::int64_t>{104, 103, 107, 102}));
  std::string pitches;
  for (const Json& pitch : reply["pitches"]) {
    pitches += std::to_string(pitch["recruit_id"].get<std::int64_t>()) + " " +
               pitch["coach"].get<std::string>() + " " + pitch["gain"].dump() + " " +
               pitch["before"].dump() + ">" + pitch["after"].dump() + "; ";
  }
  // The head coach's four pitches come first, then the aide's three, and the recruits run from
  // five stars down to one. 105, one of the two with a single star, is left over. With three
  // programs, 3>1 is a climb from last place to first.
  EXPECT_EQ(pitches,
            "104 Ann Head 22 3>1; 103 Ann Head 28 3>1; 107 Ann Head 31 3>1; 102 Ann Head 42 3>1; "
            "106 Ann Aide 21 3>1; 101 Ann Aide 33 3>1; 100 Ann Aide 38 3>1; ");
}

// The places reported are those the board and the recruit's pane show at once: the computer
// programs answer the staff's pitches only when the week ends, so a place projected past the
// close would disagree with both until then.
TEST(AutoRecruitWeek, PlacesAreThoseTheBoardAndThePaneShowNow) {
  DeskLeague league;
  desk(league, 2);
  // Five more rivals, each with a head coach, would shift the places if their answers were counted
  // in. Their coach ids 40 to 80 stay clear of 10, 11, 20 and 30.
  for (std::int64_t id = 4; id <= 8; ++id) {
    league.add_program(id, 90);
    league.add_coach(10 * id, id, "head", 100);
  }
  const Json pitches = league.value("auto_recruit_week")["pitches"];
  ASSERT_FALSE(pitches.empty());
  std::map<std::int64_t, std::int64_t> board;
  // Both views are read after the command and in the same week, so no week end comes between the
  // reply and the places it is compared with.
  for (const Json& row : league.value("recruits")) board[row["id"]] = row["rank"];
  for (const Json& pitch : pitches) {
    const std::int64_t id = pitch["recruit_id"];
    EXPECT_EQ(pitch["after"], board.at(id)) << pitch.dump();
    EXPECT_EQ(pitch["after"], league.value("recruit", {{"id", id}})["recruit"]["rank"])
        << pitch.dump();
  }
}

TEST(AutoRecruitWeek, WithoutFreeScoutingItStillPitches) {
  DeskLeague league;
  desk(league, 3, 0);  // one report each
  // Each coach already has this week's single report, so neither has a free one left when the
  // command starts.
  add_report(league, 106, 10, kYear, 3);
  add_report(league, 107, 11, kYear, 3);
  const Json report = league.value("auto_recruit_week");
  // Nothing to scout is an empty array in the reply, not a null or a missing key.
  EXPECT_EQ(report["scouted"], Json::array());
  EXPECT_FALSE(report["pitches"].empty());
}

TEST(AutoRecruitWeek, CoachesAtTheirAllowancePitchNothingButTheStaffStillScouts) {
  DeskLeague league;
  desk(league, 2);
  // Four pitches by coach 10 and three by coach 11 fill both allowances. Pitches don't count
  // against the reports, so scouting goes on.
  for (std::int64_t recruit : {100, 101, 102, 103}) league.add_pitch(recruit, 1, 10, 3, 2);
  for (std::int64_t recruit : {104, 105, 106}) league.add_pitch(recruit, 1, 11, 3, 2);
  const Json report = league.value("auto_recruit_week");
  EXPECT_EQ(report["pitches"], Json::array()) << "107 is left but nobody can pitch him";
  EXPECT_FALSE(report["scouted"].empty());
  // Still the seven added by hand, so the command wrote none.
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM recruit_pitches WHERE week = 2"), 7);
}

// With one open roster spot the AI plans two targets; a recruit pitched by hand this week
// keeps his place among them but is not pitched again.
TEST(AutoRecruitWeek, AHandPitchedRecruitStaysATargetButIsNotPitchedAgain) {
  DeskLeague league;
  for (std::int64_t id = 1; id <= 2; ++id) league.add_program(id, 50, 1);
  league.add_coach(10, 1, "head", 100);
  league.add_coach(20, 2, "head");
  for (std::int64_t id = 100; id < 106; ++id) league.add_recruit(id, "SS", 3);
  league.set_player_program(1);
  league.set_week(2);
  // The large gain keeps 103 among the targets; the other five recruits share his position and
  // stars but have no pitch yet.
  league.add_pitch(103, 1, 10, 40, 2);
  const Json pitches = league.value("auto_recruit_week")["pitches"];
  // Two targets less 103 leave one pitch. The size is asserted first because the next line reads
  // the first entry.
  ASSERT_EQ(pitches.size(), 1u) << pitches.dump();
  EXPECT_NE(pitches[0]["recruit_id"], 103);
}

TEST(AutoRecruitWeek, ScoutsOnlyNeverScoutedRecruitsTargetsFirstInScoreThenRankOrder) {
  DeskLeague league;
  league.add_program(1);
  league.add_coach(10, 1, "head", 50, 0);
  league.add_coach(11, 1, "assistant", 50, 0);
  for (std::int64_t id : {100, 101, 102}) league.add_recruit(id, "SS", 4);
  league.add_recruit(103, "SS", 5);
  league.set_player_program(1);
  league.set_week(2);
  // Week-1 gains that make both 100 and 101 certain wins: equal scores, both targets.
  league.add_pitch(100, 1, 10, 5000, 1);
  league.add_pitch(101, 1, 11, 5000, 1);
  // 103 has the most stars here, so only his old report keeps him off the list.
  add_report(league, 103, 10, kYear - 1, 4);  // scouted a year ago, never again

  // 100 and 101 tie on score, and the national rank that splits them depends on the seed. The
  // expected order is therefore worked out from the same ranking instead of being written down.
  // The ranks stand in the order of snapshot.recruits, so indexes 0 and 1 have to be 100 and 101.
  const engine::recruiting::RecruitingSnapshot snapshot =
      load_recruiting_snapshot(league.connection());
  const auto ranks = engine::recruiting::recruit_rankings(fixture::kSeed, snapshot.recruits);
  const bool first_ranks_higher = ranks.national_rank[0] < ranks.national_rank[1];
  const std::vector<std::int64_t> by_rank = first_ranks_higher
                                                ? std::vector<std::int64_t>{100, 101}
                                                : std::vector<std::int64_t>{101, 100};

  const Json report = league.value("auto_recruit_week");
  // With scouting 0 each coach has one report, so two recruits are scouted and 102, who is no
  // target, gets none.
  EXPECT_EQ(ids_of(report["scouted"]), by_rank) << "two free reports";
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM scouting_reports WHERE recruit_id = 103"), 1);
}

TEST(AutoRecruitWeek, AFailingPitchLeavesNoRowOrStarOfTheCallButKeepsTheReports) {
  DeskLeague league;
  desk(league);
  // The trigger lets the first pitch in and aborts the second, so there is already a written row
  // to undo when the call fails.
  league.connection().exec(
      "CREATE TRIGGER one_pitch BEFORE INSERT ON recruit_pitches "
      "WHEN (SELECT COUNT(*) FROM recruit_pitches) >= 1 "
      "BEGIN SELECT RAISE(ABORT, 'one pitch only'); END");
  const std::string failure = league.error("auto_recruit_week");
  EXPECT_EQ(failure.rfind("database error: ", 0), 0u) << failure;
  // Zero, not one: the pitch that got in is rolled back with the failing one, and so is its star.
  // The four reports remain, so they are committed apart from the pitches.
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM recruit_pitches"), 0);
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM recruit_favorites"), 0);
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM scouting_reports"), 4);
  // A failed call doesn't mark the week as finished.
  EXPECT_EQ(league.value("recruiting_state")["staff_finished"], false);
}

// The week the staff finished is the save's: the recruiting panel says so in the save and in a
// copy of it opened elsewhere, and a new week is open again.
TEST(AutoRecruitWeek, TheFinishedWeekIsKeptWithTheSave) {
  DeskLeague league;
  desk(league, 2);
  EXPECT_EQ(league.value("recruiting_state")["staff_finished"], false);
  league.value("auto_recruit_week");
  EXPECT_EQ(league.value("recruiting_state")["staff_finished"], true);

  db::testing::TempDir folder;
  const std::string copied = folder.file("copied.sqlite");
  // VACUUM INTO writes the database to a new file while this connection stays open. The copy is
  // opened in a fresh context, so the finished mark can only come from the file.
  league.connection().exec("VACUUM INTO '" + copied + "'");
  AppContext other;
  other.session.open.emplace("copied", db::open_save_db(copied));
  const dispatch::Reply state = dispatch::invoke(other, "recruiting_state", Json::object());
  ASSERT_TRUE(state.ok) << state.error;
  EXPECT_EQ(state.value["staff_finished"], true);

  // Only the week changes here, so the mark has to belong to a week and not to the save as a
  // whole.
  league.set_week(3);
  EXPECT_EQ(league.value("recruiting_state")["staff_finished"], false);
}

TEST(AutoRecruitWeek, RefusesOutsideThePitchingWeeksAndWithoutAProgram) {
  DeskLeague league;
  desk(league);
  // Week 0, before the first pitching week, gets the same message as the weeks after the last one.
  for (std::int64_t week : {0, 5, 6}) {
    league.set_week(week);
    EXPECT_EQ(league.error("auto_recruit_week"), "recruiting weeks are over") << week;
  }
  league.set_week(2);
  league.set_phase("class_rankings");
  EXPECT_EQ(league.error("auto_recruit_week"), "recruiting weeks are over");
  // The phase is put back before the program is taken away, so that the missing program is the
  // only reason left to refuse.
  league.set_phase("recruiting");
  league.set_player_program(std::nullopt);
  EXPECT_EQ(league.error("auto_recruit_week"), "choose a program first");
  // None of the refused calls above left a pitch or a report behind.
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM recruit_pitches"), 0);
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM scouting_reports"), 0);
}

TEST(AutoRecruitWeek, AnOpenPitchRefusesAndAFinishedOneIsClearedFirst) {
  DeskLeague league;
  desk(league);
  league.value("pitch_start", Json{{"recruitId", 100}, {"coachId", 10}});
  EXPECT_EQ(league.error("auto_recruit_week"), "finish the current pitch first");
  // The refusal comes before the scouting, so an open pitch costs no reports.
  EXPECT_EQ(count(league, "SELECT COUNT(*) FROM scouting_reports"), 0);

  league.value("pitch_play", Json::object());  // banks it
  // Week 5 makes the command refuse, so clearing the banked pitch is the one effect it can have.
  // The refusal names the weeks and not the pitch, and the pitch is gone afterwards, so the
  // clearing comes before the week check.
  league.set_week(5);
  EXPECT_EQ(league.error("auto_recruit_week"), "recruiting weeks are over");
  EXPECT_EQ(league.error("pitch_play", Json::object()), "no pitch in progress");
}

}  // namespace
}  // namespace app::recruiting
