#pragma once
// The season projection of a save: the programs and the year's regular-season games read from
// the database, run by the engine with the generators of the save seed and the year, its chunks
// spread over the machine's cores (platform::run_parallel). Reads only.
#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/projection/season_projection.hpp"
#include "engine/projection/team_units.hpp"

namespace app::projection {

using StrengthsMap = std::map<std::int64_t, engine::projection::TeamUnits>;
using ProjectionMap = std::map<std::int64_t, engine::projection::SeasonProjection>;

// No game counts as played: the opening line.
inline constexpr std::int32_t kOpeningCutoff = INT32_MIN;

// One projection per program of `strengths`. Without a cut-off every game with both scores is
// played; with a day d only those of earlier days are. Failures: a database error; the
// damaged-save error "league rules: a field of N isn't supported" for a stored field other than
// 8, 16, 32 or 64, before any run; "no roster" for a game of a program without units, or units of
// a program without a programs row.
ProjectionMap project_standings(db::Connection& connection, const save::GameRow& game,
                                const StrengthsMap& strengths, std::optional<std::int32_t> cutoff);

}  // namespace app::projection
