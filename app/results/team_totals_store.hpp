#pragma once
// Every program's team totals of a year. Games of
// every stage count; unplayed games have no lines. Only reads; failures are AppError::db.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "app/db/connection.hpp"
#include "engine/season/team_metrics.hpp"

namespace app::results {

// One entry per program with a batting or a pitching line in a game of `year`; a program with
// pitching lines only has `games` 0. Read from the stored program days; a year without them
// (closed before a save kept them) from its box lines.
std::unordered_map<std::int64_t, engine::season::TeamTotals> load_team_totals(
    db::Connection& connection, std::int64_t year);

// load_team_totals kept for the connection until a write to the tables it reads (a game day
// writes them, a stored setting or odds do not): the team tables and ranks share one load.
std::shared_ptr<const std::unordered_map<std::int64_t, engine::season::TeamTotals>>
kept_team_totals(db::Connection& connection, std::int64_t year);

// The same sums straight from the box lines of the year.
std::unordered_map<std::int64_t, engine::season::TeamTotals> team_totals_from_lines(
    db::Connection& connection, std::int64_t year);

}  // namespace app::results
