#include "app/recruiting/commitment_replay.hpp"

#include <variant>

#include "app/recruiting/commitment_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/signing_lines.hpp"

namespace app::recruiting {

AppError signing_error_to_app_error(const engine::recruiting::SigningError& error) {
  return AppError::damaged(engine::recruiting::signing_error_message(error));
}

Replay replay_commitments(const engine::recruiting::RecruitingSnapshot& snapshot,
                          db::Connection& connection, std::optional<std::int64_t> collect_for,
                          std::optional<std::int64_t> through_wave) {
  Replay replay{engine::recruiting::fresh_commitment_state(snapshot), {}};
  const std::int64_t last_wave = through_wave ? *through_wave : save::load_signing_wave(connection);
  const auto stored = load_signing_lists(connection, snapshot.year);
  static const engine::recruiting::SigningLists kNobody;
  for (std::int64_t wave = 1; wave <= last_wave; ++wave) {
    auto found = stored.find(wave);
    auto result = engine::recruiting::resolve_commitments(
        replay.state, found == stored.end() ? kNobody : found->second);
    if (auto* error = std::get_if<engine::recruiting::SigningError>(&result))
      throw signing_error_to_app_error(*error);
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
  return replay_commitments(snapshot, connection, std::nullopt).state;
}

}  // namespace app::recruiting
