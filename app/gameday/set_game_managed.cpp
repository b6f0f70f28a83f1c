/*
 * Makes all its checks before the single write at the end, so a refused call leaves the flag as it
 * was.
 */
#include "app/gameday/set_game_managed.hpp"

#include "app/error.hpp"
#include "app/gameday/game_day_texts.hpp"
#include "app/season/games_store.hpp"

namespace app::gameday {

void set_game_managed(db::Connection& connection, const save::GameRow& row, std::int64_t game_id,
                      bool on) {
  const std::int64_t program = save::require_program(row);
  // A game without home_runs counts as unplayed; the year condition keeps an id from another
  // season from matching.
  const auto game = season::query_games(connection, "id = ?1 AND year = ?2 AND home_runs IS NULL",
                                        game_id, row.year);
  if (!game) throw AppError::fixed("that game has been played");
  if (game->home_id != program && game->away_id != program)
    throw AppError::fixed("that isn't your game");
  if (!on && season::live_game_ids(connection) == game_id) throw AppError::fixed(kUnderWay);
  season::set_managed_flag(connection, game_id, on);
}

}  // namespace app::gameday
