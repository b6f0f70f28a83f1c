#pragma once
// How replies write a program's projected season and its three odds.
#include "app/json.hpp"
#include "app/projection/standings_odds_store.hpp"
#include "engine/projection/season_projection.hpp"

namespace app::projection {

// {"conf_title", "field", "cws"}.
Json standings_odds_json(const StandingsOdds& odds);

// The three odds of a projection.
StandingsOdds odds_of(const engine::projection::SeasonProjection& projection);

// Every field of the projection, in its order; win_counts as an array.
Json season_projection_json(const engine::projection::SeasonProjection& projection);

}  // namespace app::projection
