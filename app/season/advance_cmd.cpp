// advance: the only way from one phase of the year to the next. The phase change and every
// step of the transition are one transaction; a failing step leaves the year as it was.
#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"
#include "app/season/advance_gate.hpp"
#include "app/season/open_postseason_step.hpp"
#include "app/season/train_computer_programs_step.hpp"

namespace app::season {
namespace {

using engine::Phase;

Phase successor(Phase phase) {
  return phase == Phase::Development ? Phase::Preseason
                                     : static_cast<Phase>(static_cast<int>(phase) + 1);
}

// The year's calendar: the steps of leaving one phase and entering the next, in order. Returns
// false for a transition whose steps are not built yet.
bool run_transition(db::Transaction& transaction, const save::GameRow& game, Phase next) {
  switch (next) {
    case Phase::RegularSeason:
      train_computer_programs(transaction, game);
      return true;
    case Phase::Postseason:
      open_postseason(transaction, game.year);
      return true;
    default:
      return false;
  }
}

Json advance(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (const auto refusal = advance_refusal(save.connection, game)) throw AppError::fixed(*refusal);
  const Phase next = successor(game.phase);
  {
    db::Transaction transaction(save.connection);
    save::set_phase(transaction, next, game.phase == Phase::Development);
    if (!run_transition(transaction, game, next))
      throw AppError::message("advance isn't available yet");
    transaction.commit();
  }
  achievements::evaluate_achievements(save);
  return save::save_state_json(save::load_save_state(save.save_id, save.connection));
}

const dispatch::Command<"advance"> advance_cmd(advance);

}  // namespace
}  // namespace app::season
