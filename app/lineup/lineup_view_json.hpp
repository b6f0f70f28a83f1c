#pragma once
// The lineup view as the lineup commands answer it, keys in their fixed order.
#include <span>
#include <string_view>

#include "app/json.hpp"
#include "app/lineup/lineup_view.hpp"

namespace app::lineup {

// {custom, card, auto, hitters, pitchers, readiness_day, next_game_day, sits, weekly_starts}.
Json write_lineup_view(const LineupView& view);

// Appends "sits": [{player_id, replaced_by, position}, ...].
void write_sits(Json& object, std::span<const Sit> sits);

// Appends "weekly_starts": nine lists of 101 numbers, a number that is not finite as null.
void write_weekly_starts(Json& object, const WeeklyStarts& table);

}  // namespace app::lineup
