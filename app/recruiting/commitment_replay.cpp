/*
 * Rebuilds the commitment state by starting from the lines before any signing and resolving the
 * stored waves in order. Two results are kept on the connection: the fresh lines, reused while
 * their inputs stay equal, and the state after the current waves, used only for the snapshot the
 * connection itself keeps. A different snapshot gets its own replay, which leaves the kept state
 * alone. Callers can also store a state they have already advanced.
 */
#include "app/recruiting/commitment_replay.hpp"

#include <utility>
#include <variant>
#include <vector>

#include "app/db/kept_value.hpp"
#include "app/recruiting/commitment_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/signing_lines.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {

// Never defined; it serves only as a type that sets this kept value apart from others.
struct SignedStateTag;

namespace {

namespace rec = engine::recruiting;

constexpr int kOnlyKey = 0;

// Everything fresh_commitment_state reads. Signings leave it as it is (the class being signed
// counts in no roster), so the lines before any wave are built once for all of signing day.
struct LinesInputs {
  std::int64_t seed = 0;
  std::vector<std::int64_t> recruits, programs;
  std::vector<std::uint32_t> open_slots;
  std::vector<std::int32_t> interest;
  // Compares every member, so a change in the seed, a recruit, a program, its open slots or the
  // interest makes the kept lines stale. A new input of fresh_commitment_state has to be added
  // here as well.
  bool operator==(const LinesInputs&) const = default;
};

LinesInputs lines_inputs(const rec::RecruitingSnapshot& snapshot) {
  LinesInputs inputs{snapshot.seed, {}, {}, {}, snapshot.interest};
  for (const rec::SnapshotRecruit& recruit : snapshot.recruits)
    inputs.recruits.push_back(recruit.id);
  for (const rec::SnapshotProgram& program : snapshot.programs) {
    inputs.programs.push_back(program.id);
    inputs.open_slots.push_back(rec::open_roster_slots(program));
  }
  return inputs;
}

// A null state means that nothing has been built yet, whatever the inputs hold.
struct FreshLines {
  LinesInputs inputs;
  std::shared_ptr<const rec::CommitmentState> state;
};

}  // namespace

std::shared_ptr<const rec::CommitmentState> kept_fresh_lines(
    const rec::RecruitingSnapshot& snapshot, db::Connection& connection) {
  FreshLines& kept = db::kept_slot_of<FreshLines>(connection);
  LinesInputs inputs = lines_inputs(snapshot);
  if (!kept.state || kept.inputs != inputs) {
    // The state is built before the inputs are replaced. If building throws, the old pair still
    // belongs together.
    kept.state =
        std::make_shared<const rec::CommitmentState>(rec::fresh_commitment_state(snapshot));
    kept.inputs = std::move(inputs);
  }
  return kept.state;
}

AppError signing_error_to_app_error(const engine::recruiting::SigningError& error) {
  return AppError::damaged(engine::recruiting::signing_error_message(error));
}

Replay replay_commitments(const engine::recruiting::RecruitingSnapshot& snapshot,
                          db::Connection& connection, std::optional<std::int64_t> collect_for,
                          std::optional<std::int64_t> through_wave) {
  // Copies the kept lines, because the waves below advance replay.state and the shared fresh lines
  // must stay as they are.
  Replay replay{*kept_fresh_lines(snapshot, connection), {}};
  const std::int64_t last_wave = through_wave ? *through_wave : save::load_signing_wave(connection);
  const auto stored = load_signing_lists(connection, snapshot.year);
  static const engine::recruiting::SigningLists kNobody;
  // Each wave builds on the state the one before left, so none may be skipped: a wave without
  // stored signings is resolved with an empty list. A last wave of 0 returns the fresh lines.
  for (std::int64_t wave = 1; wave <= last_wave; ++wave) {
    auto found = stored.find(wave);
    auto result = engine::recruiting::resolve_commitments(
        replay.state, found == stored.end() ? kNobody : found->second);
    if (auto* error = std::get_if<engine::recruiting::SigningError>(&result))
      throw signing_error_to_app_error(*error);
    // Stands after the resolve, so the state advances even when nobody asks for the recruits who
    // passed.
    if (!collect_for) continue;
    for (const auto& [recruit_id, program_id] :
         std::get<engine::recruiting::WaveOutcome>(result).passed) {
      if (program_id == *collect_for) replay.passed_by.insert(recruit_id);
    }
  }
  return replay;
}

engine::recruiting::CommitmentState commitment_state(
    const engine::recruiting::RecruitingSnapshot& snapshot, db::Connection& connection) {
  return *current_commitment_state(snapshot, connection);
}

std::shared_ptr<const engine::recruiting::CommitmentState> current_commitment_state(
    const engine::recruiting::RecruitingSnapshot& snapshot, db::Connection& connection) {
  const auto replay = [&] { return replay_commitments(snapshot, connection, std::nullopt).state; };
  // The kept value has one fixed key that says nothing about the snapshot, so another snapshot
  // must not read or fill it.
  if (!is_kept_snapshot(connection, snapshot))
    return std::make_shared<const rec::CommitmentState>(replay());
  return db::kept_value<SignedStateTag, rec::CommitmentState>(connection, kOnlyKey, replay);
}

std::shared_ptr<const rec::CommitmentState> kept_commitment_state(db::Connection& connection) {
  return db::kept_value_if_any<SignedStateTag, rec::CommitmentState>(connection, kOnlyKey);
}

// The state has to match the kept snapshot and the stored waves, since current_commitment_state
// later returns it without a replay.
void keep_commitment_state(db::Connection& connection,
                           std::shared_ptr<const rec::CommitmentState> state) {
  db::keep_value<SignedStateTag, rec::CommitmentState>(connection, kOnlyKey, std::move(state));
}

}  // namespace app::recruiting
