/*
 * Builds the season rows of a year still in play and keeps them beside the connection. The base
 * rows come from the running sums, valued by a LineValuer; the record rows are a copy of them,
 * qualified again on whole-season games. The span kind decides which of the two a caller gets, and
 * null passes through either way.
 */
#include "app/stats/in_play_rows.hpp"

#include "app/db/kept_value.hpp"
#include "app/stats/in_play_sums.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/line_valuer.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/season_rows.hpp"

namespace app::stats {
namespace {

// Has no content: the type alone tells these kept rows from the record rows, which share their
// value type and year key.
struct InPlayRowsTag {};

}  // namespace

std::shared_ptr<const std::vector<engine::stats::StatRow>> load_in_play_rows(
    db::Connection& connection, std::int64_t year_in_play) {
  // Asked on each call ahead of the kept rows, so a closed year gives null even if rows were kept
  // earlier.
  if (player_seasons_exist(connection, year_in_play)) return nullptr;
  return db::kept_value<InPlayRowsTag, std::vector<engine::stats::StatRow>>(
      connection, year_in_play, [&] {
        const auto sums = load_in_play_sums(connection, year_in_play);
        const LineValuer valuer(connection, engine::stats::Span::season(year_in_play),
                                year_in_play);
        return season_rows(player_year_lines(sums->players, year_in_play), valuer, sums->games);
      });
}

namespace {

struct InPlayRecordRowsTag {};

// The rows qualified on the whole season.
std::shared_ptr<const std::vector<engine::stats::StatRow>> load_in_play_record_rows(
    db::Connection& connection, std::int64_t year_in_play) {
  const auto rows = load_in_play_rows(connection, year_in_play);
  if (!rows) return nullptr;
  return db::kept_value<InPlayRecordRowsTag, std::vector<engine::stats::StatRow>>(
      connection, year_in_play, [&] {
        const GamesMap games = load_whole_season_games(connection, year_in_play);
        // Copied because the base rows are shared with other readers and must keep their own
        // minimums.
        std::vector<engine::stats::StatRow> record_rows = *rows;
        for (engine::stats::StatRow& row : record_rows) qualify_on_games(row, games);
        return record_rows;
      });
}

}  // namespace

std::shared_ptr<const std::vector<engine::stats::StatRow>> load_in_play_rows_for(
    db::Connection& connection, engine::stats::SpanKind span, std::int64_t year_in_play) {
  return span == engine::stats::SpanKind::BestSeasons
             ? load_in_play_record_rows(connection, year_in_play)
             : load_in_play_rows(connection, year_in_play);
}

}  // namespace app::stats
