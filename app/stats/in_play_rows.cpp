#include "app/stats/in_play_rows.hpp"

#include "app/db/kept_value.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/line_valuer.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/season_rows.hpp"

namespace app::stats {
namespace {

struct InPlayRowsTag {};

}  // namespace

std::shared_ptr<const std::vector<engine::stats::StatRow>> load_in_play_rows(
    db::Connection& connection, std::int64_t year_in_play) {
  if (player_seasons_exist(connection, year_in_play)) return nullptr;
  return db::kept_value<InPlayRowsTag, std::vector<engine::stats::StatRow>>(
      connection, year_in_play, [&] {
        const engine::stats::Span span = engine::stats::Span::season(year_in_play);
        const GamesMap games = load_games_map(connection, span, year_in_play);
        const LineValuer valuer(connection, span, year_in_play);
        return season_rows(load_player_year_lines(connection, year_in_play), valuer, games);
      });
}

}  // namespace app::stats
