/*
 * Checks how signing waves run, are stored and are rebuilt. A run resolves waves one after
 * another, writes each signing as a commitments row with its wave, and closes signing by moving
 * the game from week 5 to week 6. The current state is not stored as such: it is replayed from a
 * snapshot and those rows, so the rows must obey the signing rules. The player's part depends on
 * the list and the mode: no list with Decides waits for him, an empty list passes, and Automatic
 * lets the waves go on without him.
 */
#include "app/recruiting/signing_waves.hpp"

#include <gtest/gtest.h>

#include <set>

#include "app/error.hpp"
#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/signing_lines.hpp"
#include "tests/app/recruiting/signing_league.hpp"

namespace app::recruiting {
namespace {

using fixture::failure_of;
using fixture::SigningLeague;

// Loads the snapshot and replays the stored waves on each call, so it shows the rows as they are
// now and fails if they break the rules. A result kept from before a run stays as it was.
engine::recruiting::CommitmentState current_state(SigningLeague& league) {
  return commitment_state(load_recruiting_snapshot(league.connection()), league.connection());
}

// The pitching weeks closed by hand, leaving signing open before its first wave.
void open_signing(SigningLeague& league) {
  for (int week = 1; week <= 3; ++week) resolve_recruiting_week(league.connection());
  // Signing runs in week 5; its close moves the game on to week 6.
  league.set_week(5);
}

// A program leading at least one recruit before the first wave.
std::int64_t a_leader(SigningLeague& league) {
  // Relies on some program having a slot, as the first map entry is read without a check.
  return engine::recruiting::commitment_slots(current_state(league)).begin()->first;
}

// A recruit without a possible program is dropped when the state is built and has no line. The
// state's wave is the next one to run, so it reads 1 while the stored number of the last wave run
// is 0.
TEST(SigningWaves, ARecruitNoProgramHasRoomForIsDroppedBeforeAnyWave) {
  SigningLeague league(2, 34);  // full rosters: the class is empty
  league.add_player(std::nullopt, "recruit", "SS", fixture::kYear, 600, 5);
  league.set_week(5);
  const auto state = current_state(league);
  EXPECT_TRUE(state.lines.empty());
  EXPECT_EQ(state.dropped.size(), 1u);
  EXPECT_EQ(state.wave, 1);

  // The first call has no wave to run and closes signing at once.
  run_signing_waves(league.connection(), std::nullopt, PlayerSigning::Decides);
  EXPECT_EQ(save::load_signing_wave(league.connection()), 0);
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 6);
  // The dropped recruit still gets a final status when signing closes.
  EXPECT_EQ(league.count("status = 'unsigned'"), 1);
  // The close has moved the week to 6, so a second call is refused even in the automatic mode.
  EXPECT_EQ(failure_of([&] {
              run_signing_waves(league.connection(), std::nullopt, PlayerSigning::Automatic);
            }),
            "signing isn't open");
}

// Program 1 has 32 players for a limit of 34. Three rows written straight into the table get round
// the checks of a normal run, and the replay then finds 3 signings for 2 spots.
TEST(SigningWaves, StoredSigningsThatBreakTheRulesAreADamagedSave) {
  SigningLeague league(1, 32);  // program 1 has two open spots
  league.set_week(5);
  const auto ids = league.class_ids();
  ASSERT_GE(ids.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    auto insert = league.connection().prepare(
        "INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, 1, 2027, 1)");
    insert.bind_all(ids[i]);
    insert.run();
  }
  // Records wave 1 as run, to agree with the rows just stored for it.
  league.connection().exec("UPDATE game SET signing_wave = 1");
  EXPECT_EQ(failure_of([&] { current_state(league); }),
            "save file is damaged: program 1 tried to sign 3 with 2 open slots");
}

// Compares two ways to the same state: replaying the stored rows up to a wave, and resolving the
// waves one by one in memory from a fresh state. Agreement after each wave shows that the rows
// alone are enough to restore signing at that point.
TEST(SigningWaves, ReplayingStoredWavesGivesTheStateEachWaveLeft) {
  SigningLeague league;
  open_signing(league);
  const auto snapshot = load_recruiting_snapshot(league.connection());
  run_signing_waves(league.connection(), std::nullopt, PlayerSigning::Automatic);
  const std::int64_t waves = save::load_signing_wave(league.connection());
  ASSERT_GT(waves, 1);
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 6);

  const auto fresh = engine::recruiting::fresh_commitment_state(snapshot);
  // Replaying through wave 0 applies no signings, so it must equal the fresh state with wave 1
  // next.
  const auto through_zero =
      replay_commitments(snapshot, league.connection(), std::nullopt, 0).state;
  EXPECT_EQ(engine::recruiting::commitment_slots(through_zero),
            engine::recruiting::commitment_slots(fresh));
  EXPECT_EQ(through_zero.open_slots, fresh.open_slots);
  EXPECT_EQ(through_zero.wave, 1);

  // Resolving the waves again in memory with the stored lists reproduces every step.
  auto step = fresh;
  for (std::int64_t wave = 1; wave <= waves; ++wave) {
    const auto replayed =
        replay_commitments(snapshot, league.connection(), std::nullopt, wave).state;
    engine::recruiting::SigningLists lists;
    for (const auto& signing : replayed.signings) {
      // The replayed signings run from wave 1 up to this one, so the filter keeps just the new
      // ones; handing in earlier ones again would sign them twice.
      if (signing.wave == wave) lists[signing.program_id].push_back(signing.recruit_id);
    }
    // resolve_commitments changes step in place and returns either an outcome or a failure.
    // Stopping on a failure matters, since later waves build on this state.
    ASSERT_TRUE(std::holds_alternative<engine::recruiting::WaveOutcome>(
        engine::recruiting::resolve_commitments(step, lists)));
    EXPECT_EQ(replayed.signings, step.signings) << wave;
    EXPECT_EQ(replayed.open_slots, step.open_slots) << wave;
    EXPECT_EQ(engine::recruiting::commitment_slots(replayed),
              engine::recruiting::commitment_slots(step))
        << wave;
    EXPECT_EQ(replayed.wave, wave + 1);
  }
  EXPECT_TRUE(step.lines.empty());
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM commitments"),
            static_cast<std::int64_t>(step.signings.size()));
}

// No list means that the player has not answered, which differs from an empty list. The run stops
// before wave 1: nothing is stored and the week stays at 5.
TEST(SigningWaves, WhileThePlayerLeadsSomeoneNoWaveRunsUntilHeDecides) {
  SigningLeague league;
  open_signing(league);
  const std::int64_t player = a_leader(league);
  league.set_player_program(player);
  run_signing_waves(league.connection(), std::nullopt, PlayerSigning::Decides);
  EXPECT_EQ(save::load_signing_wave(league.connection()), 0);
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM commitments"), 0);
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 5);
}

TEST(SigningWaves, ThePlayersListIsCheckedAndABadOneUndoesTheWholeCall) {
  SigningLeague league;
  open_signing(league);
  const std::int64_t player = a_leader(league);
  league.set_player_program(player);
  const auto state = current_state(league);
  const auto led = engine::recruiting::commitment_slots(state).at(player);
  // Picks a recruit led by some other program; 0 means that none was found, and the assertion
  // below stops the test in that case.
  std::int64_t not_led = 0;
  for (const auto& [program_id, recruits] : engine::recruiting::commitment_slots(state)) {
    if (program_id != player) not_led = recruits.front();
  }
  ASSERT_NE(not_led, 0);
  // With 30 players for 34 places there are four open spots, so this list has five entries. They
  // are one id repeated, yet the message is about the number, which shows that the count is
  // checked before duplicates.
  std::vector<std::int64_t> too_many(static_cast<std::size_t>(state.open_slots.at(player)) + 1,
                                     led.front());

  struct Case {
    std::vector<std::int64_t> list;
    std::string message;
  };
  for (const Case& c : {Case{too_many, "more signings than open roster spots"},
                        Case{{led.front(), not_led}, "you can only sign recruits you lead"},
                        Case{{led.front(), led.front()},
                             "recruit " + std::to_string(led.front()) + " is listed twice"}}) {
    EXPECT_EQ(
        failure_of([&] { run_signing_waves(league.connection(), c.list, PlayerSigning::Decides); }),
        c.message);
    // The wave number, the rows and the rosters must be as they were before the call; the next
    // case also relies on this, as it uses the same league.
    EXPECT_EQ(save::load_signing_wave(league.connection()), 0);
    EXPECT_EQ(league.query("SELECT COUNT(*) FROM commitments"), 0);
    EXPECT_EQ(league.count("hs_class = 2027 AND status = 'rostered'"), 0);
  }
}

// Unlike a missing list, an empty one lets wave 1 run without a signing for the player. The
// recruits he led are read before the run, because the wave changes the lines.
TEST(SigningWaves, AnEmptyListPassesOnEveryRecruitThePlayerLeads) {
  SigningLeague league;
  open_signing(league);
  const std::int64_t player = a_leader(league);
  league.set_player_program(player);
  const auto led = engine::recruiting::commitment_slots(current_state(league)).at(player);

  run_signing_waves(league.connection(), std::vector<std::int64_t>{}, PlayerSigning::Decides);
  EXPECT_GE(save::load_signing_wave(league.connection()), 1);
  EXPECT_EQ(
      league.query("SELECT COUNT(*) FROM commitments WHERE program_id = " + std::to_string(player)),
      0);
  const auto snapshot = load_recruiting_snapshot(league.connection());
  const Replay replay = replay_commitments(snapshot, league.connection(), player);
  // The replay works out who was passed on from the stored waves; the set must match those led
  // before wave 1 exactly, with no later recruits added.
  EXPECT_EQ(replay.passed_by, std::set<std::int64_t>(led.begin(), led.end()));
}

// The automatic mode signs for the player's program too, so the run ends without his answer. The
// first two queries look for rows that break a rule, hence the expected 0.
TEST(SigningWaves, FinishingFillsEveryRosterAndSettlesEveryRecruit) {
  SigningLeague league;
  open_signing(league);
  league.set_player_program(a_leader(league));
  run_signing_waves(league.connection(), std::nullopt, PlayerSigning::Automatic);
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 6);
  EXPECT_EQ(league.count(
                "hs_class = 2027 AND stars IS NOT NULL AND status NOT IN ('rostered', 'unsigned')"),
            0);
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM commitments c JOIN players p ON p.id = c.recruit_id "
                         "WHERE p.status <> 'rostered' OR p.program_id <> c.program_id"),
            0);
  // Each program starts with 30 returning players and signs four to reach the limit of 34.
  for (std::int64_t program = 1; program <= 4; ++program) {
    EXPECT_EQ(league.count("status = 'rostered' AND program_id = " + std::to_string(program)), 34)
        << program;
  }
}

}  // namespace
}  // namespace app::recruiting
