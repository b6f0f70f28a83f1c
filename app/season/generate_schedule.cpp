/*
 * Fills the current year with regular-season games, once per year: inputs are read, the whole draw
 * is made in memory, then it is stored in one transaction.
 */
#include "app/season/generate_schedule.hpp"

#include "app/save/game_row_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/games_store.hpp"
#include "app/world/programs_store.hpp"
#include "engine/rng.hpp"
#include "engine/season/schedule.hpp"

namespace app::season {

void generate_schedule(db::Connection& connection) {
  const save::GameRow row = save::load_game_row(connection);
  if (has_regular_games(connection, row.year)) return;
  const auto programs = world::load_schedule_programs(connection);
  const engine::Rules rules = save::load_rules(connection);
  // Seeding from the save seed and the year gives each year its own stream, and the same inputs
  // draw the same schedule again.
  engine::Rng rng =
      engine::derive_stream(static_cast<std::uint64_t>(row.seed), engine::kTagSchedule,
                            {static_cast<std::uint64_t>(row.year)});
  const auto games = engine::season::generate_season_games(programs, rules.conference_weekends,
                                                           rules.midweek_games, rng);
  db::Transaction transaction(connection);
  insert_regular_games(transaction, row.year, games);
  transaction.commit();
}

}  // namespace app::season
