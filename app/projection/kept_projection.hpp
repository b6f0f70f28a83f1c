#pragma once
// Team strengths and season projections kept with the save's connection while no row changes
// through it (app/db/kept_value.hpp): the preview and the preseason odds are asked for again and
// again between two writes, and a projection runs the season a thousand times.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/db/connection.hpp"
#include "app/projection/project_standings.hpp"
#include "app/save/game_row_store.hpp"

namespace app::projection {

// team_strengths(connection, user_program), kept until the players or the cards change.
// Failures as team_strengths.
std::shared_ptr<const StrengthsMap> kept_team_strengths(db::Connection& connection,
                                                        std::optional<std::int64_t> user_program);

// project_standings over kept_team_strengths(connection, user_program), or in the preseason over
// opening_day_strengths, kept per year, program and cut-off. `game` is the save's game row.
// Failures as both.
std::shared_ptr<const ProjectionMap> kept_projection(db::Connection& connection,
                                                     const save::GameRow& game,
                                                     std::optional<std::int64_t> user_program,
                                                     std::optional<std::int32_t> cutoff);

}  // namespace app::projection
