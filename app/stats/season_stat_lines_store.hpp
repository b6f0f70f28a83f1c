#pragma once
// Every player-season's batting and pitching lines with its stored WAR: closed years from
// player_seasons, the year in play from its running sums of its box lines.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/season_line.hpp"

namespace app::stats {

// The stored lines of `year` (every year when none), by player id then program id, of the
// given programs only when they are given (the year in play's lines stay the caller's to
// filter); then, when the year in play is not closed and is asked for (or no year is), its
// lines in the same order, without stored WAR. A NULL or out-of-range batting count is a
// database error.
std::vector<engine::stats::SeasonStatLine> load_season_stat_lines(
    db::Connection& connection, std::optional<std::int64_t> year, std::int64_t year_in_play,
    const std::optional<std::vector<std::int64_t>>& programs = std::nullopt);

// The stored lines of load_season_stat_lines, without the year in play's.
std::vector<engine::stats::SeasonStatLine> load_stored_season_lines(
    db::Connection& connection, std::optional<std::int64_t> year,
    const std::optional<std::vector<std::int64_t>>& programs);

// The stored lines of one player (by program id then year) or of every player (by player id,
// program id, then year), the year in play left out.
std::vector<engine::stats::SeasonStatLine> load_stored_stat_lines(
    db::Connection& connection, std::optional<std::int64_t> player_id);

// Every player's stored lines in load_stored_stat_lines's order, one at a time, for a caller that
// keeps less than the lines; stored_line_count says how many there are.
using StoredLineVisitor = std::function<void(const engine::stats::SeasonStatLine&)>;
void visit_stored_lines(db::Connection& connection, const StoredLineVisitor& visit);
std::int64_t stored_line_count(db::Connection& connection);

// The stored line of one player-season with one program, if there is one.
std::optional<engine::stats::SeasonStatLine> load_stored_stat_line(db::Connection& connection,
                                                                   std::int64_t player_id,
                                                                   std::int64_t year,
                                                                   std::int64_t program_id);

}  // namespace app::stats
