// The recruiting snapshot and signing lines kept with the open save: reused while nothing
// changes, rebuilt after any write, and at every step of a played class what a fresh build
// gives; the same for the signing lines built from it.
#include <gtest/gtest.h>

#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/pitch_desk.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/pitch.hpp"
#include "engine/recruiting/signing_lines.hpp"
#include "tests/app/recruiting/signing_league.hpp"

namespace app::recruiting {
namespace {

using engine::recruiting::CommitmentState;
using engine::recruiting::RecruitingSnapshot;
using fixture::SigningLeague;

// Sizes are asserted before each loop because both sides are read by the same index. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void expect_same_snapshot(const RecruitingSnapshot& kept, const RecruitingSnapshot& fresh,
                          const std::string& step) {
  EXPECT_EQ(kept.year, fresh.year) << step;
  EXPECT_EQ(kept.interest, fresh.interest) << step;
  EXPECT_EQ(kept.pitch_gains, fresh.pitch_gains) << step;
  ASSERT_EQ(kept.recruits.size(), fresh.recruits.size()) << step;
  for (std::size_t r = 0; r < kept.recruits.size(); ++r)
    EXPECT_EQ(kept.recruits[r].signed_program_id, fresh.recruits[r].signed_program_id) << step;
  ASSERT_EQ(kept.programs.size(), fresh.programs.size()) << step;
  for (std::size_t p = 0; p < kept.programs.size(); ++p) {
    EXPECT_EQ(kept.programs[p].roster_overalls, fresh.programs[p].roster_overalls) << step;
    EXPECT_EQ(kept.programs[p].clubhouse_level, fresh.programs[p].clubhouse_level) << step;
  }
}

void expect_same_lines(const CommitmentState& kept, const CommitmentState& fresh,
                       const std::string& step) {
  EXPECT_EQ(kept.signings, fresh.signings) << step;
  EXPECT_EQ(kept.dropped, fresh.dropped) << step;
  EXPECT_EQ(kept.open_slots, fresh.open_slots) << step;
  EXPECT_EQ(kept.wave, fresh.wave) << step;
  ASSERT_EQ(kept.lines.size(), fresh.lines.size()) << step;
  // Walks the fresh lines and looks each recruit up in the kept ones. With the sizes already
  // equal, this proves both hold the same recruits; at() throws if one is missing.
  for (const auto& [recruit, line] : fresh.lines) {
    EXPECT_EQ(kept.lines.at(recruit).order, line.order) << step << " recruit " << recruit;
    EXPECT_EQ(kept.lines.at(recruit).cursor, line.cursor) << step << " recruit " << recruit;
  }
}

// The kept snapshot and lines against a fresh build of both.
void expect_kept_matches(SigningLeague& league, const std::string& step) {
  // Each kept value is built from the kept snapshot and each expected value from the fresh one, so
  // an outdated snapshot shows up in the lines as well. The lines are compared twice: as they
  // start out before a wave, and as they stand after the recorded commitments are replayed.
  db::Connection& connection = league.connection();
  const auto kept = current_recruiting_snapshot(connection);
  const RecruitingSnapshot fresh = load_recruiting_snapshot(connection);
  expect_same_snapshot(*kept, fresh, step);
  expect_same_lines(*kept_fresh_lines(*kept, connection),
                    engine::recruiting::fresh_commitment_state(fresh), step + ", no wave");
  expect_same_lines(*current_commitment_state(*kept, connection),
                    replay_commitments(fresh, connection, std::nullopt).state, step);
}

// Each check also leaves a snapshot kept, so the next write always meets one that could go out of
// date. The direct SQL updates go around the recruiting code, which therefore has no chance to
// report the change itself.
TEST(KeptSnapshot, MatchesAFreshBuildAtEveryStepOfAPlayedClass) {
  SigningLeague league(6);
  db::Connection& connection = league.connection();
  expect_kept_matches(league, "class drawn");
  for (int week = 1; week <= 3; ++week) {
    resolve_recruiting_week(connection);
    expect_kept_matches(league, "week " + std::to_string(week));
  }
  // What the desk and the rest of the game change between two reads.
  connection.exec("UPDATE players SET contact = 800 WHERE program_id = 2 AND position = 'C'");
  expect_kept_matches(league, "a better catcher");
  connection.exec(
      "UPDATE players SET status = 'departed' WHERE id = (SELECT MIN(id) FROM players "
      "WHERE program_id = 3 AND status = 'rostered')");
  expect_kept_matches(league, "a release");
  connection.exec("UPDATE programs SET prestige = 95 WHERE id = 1");
  expect_kept_matches(league, "prestige");
  connection.exec("UPDATE programs SET lat = lat + 3, state = 'OK' WHERE id = 4");
  expect_kept_matches(league, "a program moved");
  connection.exec("UPDATE coaches SET program_id = 1 WHERE id = 21");
  expect_kept_matches(league, "a coach moved");

  resolve_recruiting_week(connection);  // the fourth week closes and the waves run
  expect_kept_matches(league, "after the waves");
}

// The part of the snapshot kept through a week's own writes (pitches, the game row) must follow
// every write: after each, the kept snapshot is what a fresh build gives.
TEST(KeptSnapshot, FollowsTheWeeksOwnWritesAndEveryOtherWriteAlike) {
  SigningLeague league(5);
  db::Connection& connection = league.connection();
  // A null statement means closing a week through resolve_recruiting_week. The order matters: the
  // second close brings pitches back after the delete, the clubhouse must exist before it is aged,
  // and the last step undoes the change of year before it.
  const std::vector<std::pair<const char*, const char*>> writes = {
      {"a week closed", nullptr},
      {"the pitches cleared", "DELETE FROM recruit_pitches"},
      {"a week closed again", nullptr},
      {"one program's pitches gone", "DELETE FROM recruit_pitches WHERE program_id = 3"},
      {"the week counter moved", "UPDATE game SET recruiting_week = 1"},
      {"the player's program chosen", "UPDATE game SET user_program_id = 2"},
      {"a clubhouse opened",
       "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (4, 'clubhouse', 5, "
       "2026)"},
      {"the clubhouse aged", "UPDATE facilities SET opened_year = 2010 WHERE program_id = 4"},
      {"a recruit signed early",
       "UPDATE players SET status = 'rostered', program_id = 1 WHERE id = (SELECT MIN(id) FROM "
       "players WHERE status = 'recruit')"},
      {"an assistant's rating", "UPDATE coaches SET recruiting = 100 WHERE id = 31"},
      {"the next year", "UPDATE game SET year = year + 1"},
      {"the year back", "UPDATE game SET year = year - 1"},
  };
  for (const auto& [step, sql] : writes) {
    current_recruiting_snapshot(connection);  // kept before the write, as a screen's read does
    if (sql)
      connection.exec(sql);
    else
      resolve_recruiting_week(connection);
    expect_kept_matches(league, step);
  }
}

// The comparisons of snapshots here are between pointers, so they tell whether the same object
// came back and not whether the contents are equal.
TEST(KeptSnapshot, IsReusedUntilAWriteAndNeverKeptFromInsideATransaction) {
  SigningLeague league(3);
  db::Connection& connection = league.connection();
  const auto first = current_recruiting_snapshot(connection);
  EXPECT_EQ(current_recruiting_snapshot(connection), first);
  EXPECT_TRUE(is_kept_snapshot(connection, *first));
  // A fresh load has the same contents but is another object, so it does not count as the kept
  // one.
  EXPECT_FALSE(is_kept_snapshot(connection, load_recruiting_snapshot(connection)));

  const std::int64_t recruit = league.class_ids().front();
  {
    db::Transaction transaction(connection);
    auto pitch = connection.prepare(
        "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
        "VALUES (2027, 1, ?1, 2, 20, 40, 0)");
    pitch.bind(1, recruit);
    pitch.run();
    // Inside the transaction the read must already see the uncommitted pitch: interest in program
    // 2, at index 1, is up by its gain of 40.
    const auto inside = current_recruiting_snapshot(connection);
    EXPECT_EQ(inside->interest_of(inside->recruit_index(recruit), 1),
              first->interest_of(first->recruit_index(recruit), 1) + 40);
    // A second read builds another object because nothing was kept. Since inside is still held,
    // its address cannot be reused and make the two look the same.
    EXPECT_NE(current_recruiting_snapshot(connection), inside);
  }  // rolled back: the pitch never happened
  // The rollback does not bring the first object back. The snapshot is built again, and its
  // interest equals the first one's because the 40 points are gone.
  const auto after = current_recruiting_snapshot(connection);
  EXPECT_NE(after, first);
  EXPECT_EQ(after->interest, first->interest);
}

// Recording a pitch must carry the kept snapshot forward with the new gain, not drop it and leave
// the next read to rebuild it.
TEST(KeptSnapshot, APlayedPitchUpdatesTheKeptSnapshotToWhatAFreshBuildGives) {
  SigningLeague league(3);
  league.set_player_program(1);
  league.set_week(1);
  db::Connection& connection = league.connection();
  const auto before = current_recruiting_snapshot(connection);
  OpenPitch open = start_pitch(connection, league.class_ids().front(), 10);
  engine::recruiting::play_card(open.pitch, 0, open.rng);
  // One card may leave the pitch open, so it is banked by hand to have a finished pitch to record.
  if (open.pitch.status == engine::recruiting::PitchStatus::Open)
    open.pitch.status = engine::recruiting::PitchStatus::Banked;
  record_pitch(open, connection, 1);
  // This call only looks up what is kept, so null would mean the write had dropped the snapshot.
  // It has to come before current_recruiting_snapshot, which would build a new one and hide that.
  const auto kept = kept_recruiting_snapshot(connection);
  ASSERT_NE(kept, nullptr);  // updated in place of a rebuild
  EXPECT_NE(kept, before);
  EXPECT_EQ(current_recruiting_snapshot(connection), kept);
  expect_same_snapshot(*kept, load_recruiting_snapshot(connection), "after a pitch");
}

TEST(KeptSnapshot, SigningWavesThatLeaveSigningOpenKeepTheSnapshotAFreshBuildGives) {
  SigningLeague league(6);
  db::Connection& connection = league.connection();
  for (int week = 1; week <= 3; ++week) resolve_recruiting_week(connection);
  // The week is set by hand because closing the fourth week would run the waves itself, before the
  // player could decide.
  league.set_week(5);
  const auto leaders = engine::recruiting::commitment_slots(
      commitment_state(load_recruiting_snapshot(connection), connection));
  // Takes the first program that has a place in line with some recruit and makes it the player's,
  // so that accepting that recruit can lead to a signing. The map must not be empty here.
  const auto& [player, led] = *leaders.begin();
  league.set_player_program(player);
  // Read after the last setup write, so that the waves start with a snapshot to update.
  const auto before = current_recruiting_snapshot(connection);

  run_signing_waves(connection, std::vector<std::int64_t>{led.front()}, PlayerSigning::Decides);
  // Week 5 means signing is still open. Had it closed, the closing step would have changed rosters
  // too, and this would no longer test the update made by the waves alone.
  ASSERT_EQ(save::load_recruiting_week(connection), 5) << "signing closed";
  // More than one commitment shows that signings beyond the player's single accepted recruit went
  // into the updated snapshot.
  ASSERT_GT(league.query("SELECT COUNT(*) FROM commitments"), 1);
  const auto kept = kept_recruiting_snapshot(connection);
  ASSERT_NE(kept, nullptr);  // updated in place of a rebuild
  EXPECT_NE(kept, before);
  EXPECT_EQ(kept->recruits[kept->recruit_index(led.front())].signed_program_id, player);
  expect_kept_matches(league, "after the player's signings");
}

}  // namespace
}  // namespace app::recruiting
