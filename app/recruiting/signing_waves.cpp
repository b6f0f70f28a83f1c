/*
 * Turns the player's picks and the computer programs' choices into stored commitments, wave after
 * wave. The waves are played in memory: each pass asks the commitment state who leads whom, builds
 * one list per leading program and lets resolve_commitments work on the state, whose remaining
 * lines decide whether another pass follows. The signings gather in vectors and are written once
 * after the loop, in the transaction that also counts the waves and, when no line is left, closes
 * signing. Only after the commit is the snapshot kept with the new signings.
 */
#include "app/recruiting/signing_waves.hpp"

#include <algorithm>
#include <variant>

#include "app/error.hpp"
#include "app/recruiting/close_signing_step.hpp"
#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/commitment_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/signing_lines.hpp"

namespace app::recruiting {

namespace {

constexpr std::int64_t kSigningWeek = 5;

using engine::recruiting::CommitmentState;
using engine::recruiting::SigningLists;

// Returns the list unchanged or throws at the first broken rule. An empty list passes with zero
// open spots, which is how the player signs nobody.
std::vector<std::int64_t> checked_player_list(const std::vector<std::int64_t>& list,
                                              const std::vector<std::int64_t>& led,
                                              std::int32_t open_spots) {
  // The cast keeps the comparison signed: compared as unsigned, an open_spots of -1 would turn
  // into a huge number and let every list through.
  if (static_cast<std::int64_t>(list.size()) > open_spots) {
    throw AppError::fixed("more signings than open roster spots");
  }
  // The repeat check looks only at the entries before `it`: with {7, 9, 7} and both led, the first
  // two pass and the third finds the earlier 7.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (std::find(led.begin(), led.end(), *it) == led.end()) {
      throw AppError::fixed("you can only sign recruits you lead");
    }
    // The player's own list: a repeat is his slip, not a damaged save.
    if (std::find(list.begin(), it, *it) != it)
      throw AppError::message("recruit " + std::to_string(*it) + " is listed twice");
  }
  return list;
}

}  // namespace

void run_signing_waves(db::Connection& connection,
                       const std::optional<std::vector<std::int64_t>>& player_list,
                       PlayerSigning player) {
  const save::GameRow game = save::load_game_row(connection);
  if (game.phase != engine::Phase::Recruiting ||
      save::load_recruiting_week(connection) != kSigningWeek) {
    throw AppError::fixed("signing isn't open");
  }
  // Holding the shared pointer keeps the snapshot alive to the end of the call, although the
  // writes below make the connection drop its own hold on it.
  const auto kept = current_recruiting_snapshot(connection);
  const engine::recruiting::RecruitingSnapshot& snapshot = *kept;
  CommitmentState state = commitment_state(snapshot, connection);
  // Starts from the stored signings and is raised in the loop, so the AI's choice in a later wave
  // counts what earlier waves of this call signed.
  auto committed = engine::recruiting::committed_by_position(snapshot, state.signings);
  // Stays empty for Automatic, and then neither the stop nor the player's list below applies: the
  // player's program goes through the AI branch.
  std::optional<std::int64_t> deciding;
  if (player == PlayerSigning::Decides) deciding = game.user_program_id;
  // The player's list answers the first wave only. A flag beside a plain list, not an optional
  // list: GCC 12 at -O3 takes the optional's copy for uninitialised.
  bool pending = player_list.has_value();
  std::vector<std::int64_t> pending_list = player_list.value_or(std::vector<std::int64_t>{});
  std::vector<std::pair<std::int64_t, std::int64_t>> signed_now;  // (recruit, program)
  // Written together after the last wave: no wave reads what an earlier one stored.
  std::vector<engine::recruiting::Commitment> signings;

  db::Transaction transaction(connection);
  while (!state.lines.empty()) {
    const auto leaders = engine::recruiting::commitment_slots(state);
    // A list that was passed, even an empty one, lets the first wave run. Without a list the loop
    // stops before the first wave too if the player's program leads someone.
    if (deciding && leaders.contains(*deciding) && !pending) break;

    SigningLists lists;
    for (const auto& [program_id, led] : leaders) {
      auto open = state.open_slots.find(program_id);
      const std::int32_t open_spots = open == state.open_slots.end() ? 0 : open->second;
      if (program_id == deciding) {
        lists[program_id] = checked_player_list(pending_list, led, open_spots);
      } else {
        // A program without an entry in open_slots gets 0 spots. The max comes before the unsigned
        // cast because -1 would otherwise become 4294967295 spots.
        lists[program_id] = engine::recruiting::ai_signing_choices(
            snapshot, program_id, led, committed[program_id],
            static_cast<std::uint32_t>(std::max(open_spots, 0)),
            static_cast<std::uint32_t>(state.wave));
      }
    }
    auto result = engine::recruiting::resolve_commitments(state, lists);
    if (auto* error = std::get_if<engine::recruiting::SigningError>(&result))
      throw signing_error_to_app_error(*error);
    for (const auto& signing : std::get<engine::recruiting::WaveOutcome>(result).signings) {
      signings.push_back(signing);
      signed_now.emplace_back(signing.recruit_id, signing.program_id);
      const auto position = snapshot.recruits[snapshot.recruit_index(signing.recruit_id)].position;
      committed[signing.program_id][engine::position_index(position)] += 1;
    }
    save::count_signing_wave(transaction);
    pending = false;
    pending_list.clear();
  }
  write_commitments(transaction, signings, game.year);
  // Also true when the state had no line to begin with: then no wave runs, but this call still
  // closes signing.
  const bool closes = state.lines.empty();
  if (closes) close_signing(transaction, game);
  // The commit comes before the snapshot is kept, so a failed write can't leave a kept snapshot
  // showing signings that the save lacks.
  transaction.commit();
  // Closing rewrites more of the class than the signings; the next read builds afresh then.
  if (!closes) keep_snapshot_with_signings(connection, snapshot, signed_now);
}

}  // namespace app::recruiting
