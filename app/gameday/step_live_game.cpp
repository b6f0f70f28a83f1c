/*
 * Advances the game in progress by replaying it from its stored actions plus the new one, then
 * either saves the longer action list or closes the game. The outcome of the replay decides: a
 * result leads to finish_live_game, no result to store_live_actions. Nothing is written before the
 * replay returns, so an action it refuses by throwing leaves the stored game as it was.
 */
#include "app/gameday/step_live_game.hpp"

#include "app/error.hpp"
#include "app/gameday/action_records.hpp"
#include "app/gameday/live_game_store.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/gameday/todays_game.hpp"
#include "app/season/progress_brackets.hpp"
#include "app/season/write_game_result.hpp"
#include "app/stats/league_days_store.hpp"

namespace app::gameday {
namespace {

// The ended game's result as the day loop stores an automatic one (play log kept: it is the
// player's game), the row deleted and the brackets carried on, all or nothing.
void finish_live_game(db::Connection& connection, const save::GameRow& row,
                      const season::DayGame& game, const engine::sim::GameResult& result) {
  db::Transaction transaction(connection);
  season::write_game_result(transaction, game, result, true);
  stats::DaySums sums;
  // The totals added to the day are those of this one game, summed afresh.
  stats::add_game(sums, game, result);
  stats::add_day_totals(transaction, row.year, game.day, sums);
  delete_live_game(transaction, game.id);
  season::progress_brackets(transaction, row);
  transaction.commit();
}

}  // namespace

GameView step_live_game(db::Connection& connection,
                        const std::optional<engine::sim::Action>& action,
                        engine::sim::Until until) {
  const save::GameRow row = save::load_game_row(connection);
  const TodaysGame today = todays_game(connection, row);
  if (!today.started) throw AppError::fixed(kNotStarted);
  LiveGame live = load_live_game(connection, today.game.id);
  if (action) live.actions.push_back(*action);

  // The action list is moved into the replay, so live.actions must not be used afterwards; the
  // list to store comes back in outcome.actions.
  engine::sim::ReplayOutcome outcome =
      replay_game(row, today.game, live.sides, live.user_side, std::move(live.actions), until);
  if (outcome.result)
    finish_live_game(connection, row, today.game, *outcome.result);
  else
    store_live_actions(connection, today.game.id, write_actions(outcome.actions));
  return build_game_view(connection, row, today.game, live.sides, outcome.snapshot, true);
}

}  // namespace app::gameday
