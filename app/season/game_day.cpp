/*
 * Decides which game the player is sent to. A game in progress wins over the schedule, whatever
 * the phase.
 */
#include "app/season/game_day.hpp"

#include "app/season/games_store.hpp"

namespace app::season {

std::optional<GameDay> next_game_of_program(db::Connection& connection, const save::GameRow& row) {
  if (auto live = live_game_ids(connection)) return GameDay{*live, true};
  bool playing =
      row.phase == engine::Phase::RegularSeason || row.phase == engine::Phase::Postseason;
  if (!playing || !row.user_program_id) return std::nullopt;
  auto next = query_games(connection, kNextUnplayedGameOf, row.year, *row.user_program_id);
  if (!next || !next->managed) return std::nullopt;
  // Earlier games of other programs have to be played first: with the league on day 40, a managed
  // game on day 42 is not offered yet.
  auto today = next_unplayed_day(connection, row.year);
  if (!today || next->day != *today) return std::nullopt;
  return GameDay{next->id, false};
}

}  // namespace app::season
