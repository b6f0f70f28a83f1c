/*
 * Computes a league year's totals, stores them, and values each player season of the year against
 * them. The context is built from the fresh totals, the fielding lines are adjusted with that
 * context, and the WAR of each season line draws on both. The results go in by UPDATE, so no
 * player season is created here.
 */
#include "app/stats/close_league_year.hpp"

#include <span>

#include "app/db/rows.hpp"
#include "app/season/write_game_result.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_totals_store.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {

void close_league_year(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const engine::stats::LeagueTotals totals = closed_year_totals(connection, year);
  write_league_year(transaction, year, totals);
  // context and the fielding loader both use this map, so it has to live until the loop ends.
  const ContextsByYear contexts = {{year, engine::stats::build_league_context(totals)}};
  const engine::stats::LeagueContext& context = contexts.begin()->second;

  const FieldingByPlayer fielding =
      load_fielding_lines(connection, FieldingFilter::of_year(year), year, contexts);
  std::map<std::int64_t, std::string> positions;
  {
    auto query = connection.cached(
        "SELECT id, position FROM players "
        "WHERE id IN (SELECT player_id FROM player_seasons WHERE year = ?1)");
    query->bind(1, year);
    positions = db::load_id_text_map(*query);
  }

  auto update = connection.cached(
      "UPDATE player_seasons SET war = ?4, war_fld = ?5, war_arm = ?6, war_frm = ?7 "
      "WHERE player_id = ?1 AND year = ?2 AND program_id = ?3");
  for (const engine::stats::SeasonStatLine& line : load_season_stat_lines(connection, year, year)) {
    const engine::Position position = lookup_position(positions, line.player_id);
    // Stays empty for a player without fielding lines. Otherwise it views his lines at all
    // programs of the year, unfiltered, and line.program_id goes along with them.
    std::span<const engine::stats::FieldingLine> lines;
    if (auto found = fielding.find(line.player_id); found != fielding.end()) lines = found->second;
    const engine::stats::WarBreakdown war = engine::stats::player_season_war(
        &context, line.year, line.program_id, position, line.batting, line.pitching, lines);
    update->reset();
    update->bind(1, line.player_id).bind(2, line.year).bind(3, line.program_id);
    // The total and its three fielding parts are stored; the batting, positional, pitching and
    // replacement parts are not.
    update->bind(4, season::thousandths(war.war))
        .bind(5, season::thousandths(war.fielding))
        .bind(6, season::thousandths(war.arm))
        .bind(7, season::thousandths(war.framing));
    update->run();
  }
}

}  // namespace app::stats
