/*
 * Connects the save's records to the engine's replay, which returns either an outcome or a refusal
 * text, and works out which side the player has.
 */
#include "app/gameday/live_replay.hpp"

#include <utility>

#include "app/error.hpp"

namespace app::gameday {

engine::sim::ReplayOutcome replay_game(const save::GameRow& row, const season::DayGame& game,
                                       const std::array<engine::sim::Side, 2>& sides,
                                       std::uint8_t user_side,
                                       std::vector<engine::sim::Action> actions,
                                       engine::sim::Until until) {
  auto replayed =
      engine::sim::replay_live_game(static_cast<std::uint64_t>(row.seed), game.id, game.stage,
                                    sides, user_side, std::move(actions), until);
  // The refusal is tested first, so the std::get below can rely on finding an outcome.
  if (auto* refusal = std::get_if<std::string>(&replayed)) throw AppError::fixed(*refusal);
  return std::get<engine::sim::ReplayOutcome>(std::move(replayed));
}

std::uint8_t user_side_of(const save::GameRow& row, const season::DayGame& game) {
  // Also 0 when no program is chosen, so 0 alone does not prove that the player is the away team.
  return row.user_program_id && *row.user_program_id == game.home_id ? 1 : 0;
}

}  // namespace app::gameday
