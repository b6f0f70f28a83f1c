// play_next_game: goes to the player's next game: plays the league up to its day (in the
// postseason, day by day until his next game exists) and marks it to be managed.
#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/gameday/set_game_managed.hpp"
#include "app/save/save_state.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/games_store.hpp"
#include "app/season/standing.hpp"
#include "engine/day_number.hpp"

namespace app::gameday {
namespace {

using engine::Phase;

Json play_next_game(OpenSave& save) {
  db::Connection& connection = save.connection;
  const save::GameRow row = save::load_game_row(connection);
  if (row.phase != Phase::RegularSeason && row.phase != Phase::Postseason)
    throw AppError::fixed("there are no games to play in this phase");
  for (;;) {
    if (row.user_program_id)
      if (const auto next = season::query_games(connection, season::kNextUnplayedGameOf, row.year,
                                                *row.user_program_id)) {
        set_game_managed(connection, row, next->id, true);
        season::simulate_through_day(connection, engine::day_number(next->day), std::nullopt);
        break;
      }
    const auto day = season::next_unplayed_day(connection, row.year);
    if (season::postseason_standing(connection, row) != season::Standing::Alive || !day)
      throw AppError::fixed("no game on your schedule");
    season::simulate_through_day(connection, engine::day_number(*day), std::nullopt);
  }
  achievements::evaluate_achievements(save);
  return save::save_state_json(save::load_save_state(save.save_id, connection));
}

const dispatch::Command<"play_next_game"> play_next_game_cmd(play_next_game);

}  // namespace
}  // namespace app::gameday
