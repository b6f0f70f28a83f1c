// advance: the only way from one phase of the year to the next. The phase change and every
// step of the transition are one transaction; a failing step leaves the year as it was.
#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"
#include "app/season/advance_gate.hpp"
#include "app/season/generate_schedule.hpp"
#include "app/season/write_preseason_rankings.hpp"
#include "app/season/year_transitions.hpp"

namespace app::season {
namespace {

using engine::Phase;

Phase successor(Phase phase) {
  return phase == Phase::Development ? Phase::Preseason
                                     : static_cast<Phase>(static_cast<int>(phase) + 1);
}

// The new year's schedule and rankings, each in its own transaction and a no-op once present.
void open_year(db::Connection& connection) {
  generate_schedule(connection);
  write_preseason_rankings(connection);
}

Json advance(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (const auto refusal = advance_refusal(save.connection, game)) throw AppError::fixed(*refusal);
  // A year whose opening failed after its commit is made whole before its season starts.
  if (game.phase == Phase::Preseason) open_year(save.connection);
  const Phase next = successor(game.phase);
  {
    db::Transaction transaction(save.connection);
    save::set_phase(transaction, next, game.phase == Phase::Development);
    run_transition(transaction, game, next);
    transaction.commit();
  }
  if (game.phase == Phase::Development) open_year(save.connection);
  achievements::evaluate_achievements(save);
  return save::save_state_json(save::load_save_state(save.save_id, save.connection));
}

const dispatch::Command<"advance"> advance_cmd(advance);

}  // namespace
}  // namespace app::season
