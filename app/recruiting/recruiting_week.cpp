/*
 * Closes a recruiting week. The computer pitches are planned from the current snapshot before
 * anything is written, then stored together with the advance of the week in one transaction. After
 * the commit the same gains are added to a copy of the snapshot, which is handed on to be kept.
 * Closing the last pitching week then starts the signing waves, outside that transaction.
 */
#include "app/recruiting/recruiting_week.hpp"

#include <memory>
#include <utility>

#include "app/budget/budget_store.hpp"
#include "app/error.hpp"
#include "app/recruiting/gain_table.hpp"
#include "app/recruiting/kept_across_write.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/recruiting/snapshot_store.hpp"

namespace app::recruiting {

namespace {
constexpr std::int64_t kLastPitchingWeek = 4;
}

// A program without a loaded budget gets no entry here, rather than a bonus of zero.
std::map<std::int64_t, std::uint32_t> load_head_coach_bonus(db::Connection& connection,
                                                            std::int64_t year) {
  std::map<std::int64_t, std::uint32_t> bonus;
  for (const auto& [program_id, recruiting] : budget::load_recruiting_budgets(connection, year)) {
    bonus[program_id] = engine::recruiting::head_coach_bonus(recruiting);
  }
  return bonus;
}

std::vector<engine::recruiting::ComputerPitch> plan_computer_week(
    db::Connection& connection, const save::GameRow& game, std::int64_t week,
    const engine::recruiting::RecruitingSnapshot& snapshot,
    const engine::recruiting::ExpectedGainTable& gains) {
  engine::recruiting::WeekInputs inputs;
  inputs.week = static_cast<std::uint32_t>(week);
  inputs.previous_week = load_week_pitches(connection, game.year, week - 1);
  inputs.head_coach_bonus = load_head_coach_bonus(connection, game.year);
  // Only a pointer is stored, so the caller's table must outlive the planning call; the inputs
  // themselves end with this function.
  inputs.gains = &gains;
  return engine::recruiting::plan_computer_pitches(snapshot, inputs);
}

void resolve_recruiting_week(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  const std::int64_t week = save::load_recruiting_week(connection);
  // Weeks 1 and 4 pass, while 0 and 5 are refused. The check runs ahead of all planning, so a
  // refused call has written nothing.
  if (game.phase != engine::Phase::Recruiting || week < 1 || week > kLastPitchingWeek) {
    throw AppError::fixed("recruiting weeks are over");
  }
  const auto kept = current_recruiting_snapshot(connection);
  const engine::recruiting::RecruitingSnapshot& snapshot = *kept;
  const engine::recruiting::ExpectedGainTable gains = kept_expected_gains(connection, game.seed);
  const auto pitches = plan_computer_week(connection, game, week, snapshot, gains);

  // Set up before the transaction opens and used again only after the commit, so a failed write
  // never reaches the keeping step.
  const KeptAcrossWrite kept_across(connection);
  db::Transaction transaction(connection);
  write_computer_pitches(transaction, game.year, week, pitches);
  save::advance_recruiting_week(transaction);
  transaction.commit();
  // The snapshot reads no week: the pitches are all the close changed in it.
  auto after = std::make_shared<engine::recruiting::RecruitingSnapshot>(snapshot);
  // Works on the copy because the kept snapshot is shared and const. The gains are the ones just
  // stored.
  for (const engine::recruiting::ComputerPitch& pitch : pitches)
    engine::recruiting::add_pitch_gain(*after, pitch.recruit_id, pitch.program_id, pitch.gain);
  kept_across.keep_derived(connection, snapshot, std::move(after));

  // `week` still holds the number read before the advance, so 4 means that week four has just been
  // closed.
  if (week == kLastPitchingWeek)
    run_signing_waves(connection, std::nullopt, PlayerSigning::Decides);
}

}  // namespace app::recruiting
