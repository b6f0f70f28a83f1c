#pragma once
// How the record book makes a row of a single season: its line with its WAR and FIP part, and
// the qualifying minimums of its program's games that year.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/line_valuer.hpp"
#include "engine/stats/season_line.hpp"
#include "engine/stats/span.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// Games by (program, year).
using GamesMap = std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t>;

// The games of every stored season row of `year` (of every year when none): its w + l.
GamesMap load_season_games(db::Connection& connection, std::optional<std::int64_t> year);

// The games of the seasons of the span (of every year for best seasons or careers); for the
// year in play, when the span takes it in and it has no season rows yet, its games of every
// stage: those played for its own season, its whole schedule among the best seasons, which a
// season stands in only on a whole season's minimum.
GamesMap load_games_map(db::Connection& connection, const engine::stats::Span& span,
                        std::int64_t year_in_play);

// The games of a whole season of `year`: its season rows' w + l, or while it has none, every
// game of its schedule, played or not.
GamesMap load_whole_season_games(db::Connection& connection, std::int64_t year);

// The games of the stored season rows of the given (program, year) pairs.
GamesMap load_games_of(db::Connection& connection,
                       const std::vector<std::pair<std::int64_t, std::int64_t>>& program_years);

// Sets the row's minimums to two plate appearances and one inning a game of its program-year;
// a program-year without games counts as one game.
void qualify_on_games(engine::stats::StatRow& row, const GamesMap& games);

// The row of one line, qualified on `games`.
engine::stats::StatRow season_row(const engine::stats::SeasonStatLine& line,
                                  const LineValuer& valuer, const GamesMap& games);

// One row a line, in line order.
std::vector<engine::stats::StatRow> season_rows(
    const std::vector<engine::stats::SeasonStatLine>& lines, const LineValuer& valuer,
    const GamesMap& games);

}  // namespace app::stats
