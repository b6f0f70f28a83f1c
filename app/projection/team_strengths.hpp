#pragma once
// Every program's four units from its current roster, for the previews, the standings odds and
// the preseason ranking.
#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/projection/team_units.hpp"

namespace app::projection {

// Program id -> units, for every program with a rostered player, rated with the staff's
// choices (automatic lineup, rotation and bullpen; fewer than nine hitters or no pitcher rates
// 20 everywhere). When `user_program` is given and its saved lineup card still fits its roster,
// that program is rated from its card instead. Reads only; the first loader failure is thrown
// (AppError) and nothing is computed further.
std::map<std::int64_t, engine::projection::TeamUnits> team_strengths(
    db::Connection& connection, std::optional<std::int64_t> user_program);

// team_strengths as the regular season will open: each computer program's rosters with the
// training picks it makes on entering the regular season (computer_training_picks) already
// taken, so a preseason projection is the one drawn when the season opens. `game` is the save's
// game row. Reads only; failures as team_strengths and the training loaders.
std::map<std::int64_t, engine::projection::TeamUnits> opening_day_strengths(
    db::Connection& connection, const save::GameRow& game,
    std::optional<std::int64_t> user_program);

}  // namespace app::projection
