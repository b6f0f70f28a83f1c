#pragma once
// JSON writers of lineup records that several replies share (the lineup screen, the game
// view, the statistics pages). Each builds part of an app::Json reply.
#include <string_view>

#include "app/json.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/readiness.hpp"

namespace app::lineup {

// Appends the member `key`: "L", "R" or "S" to `object`.
void write_hand_field(Json& object, std::string_view key, engine::sim::Hand hand);

// The readiness as an object, keys in the order percent, pitches_7_days, consecutive_days,
// pitched_today, start_available, relief_available, start_ready_in, relief_ready_in.
Json write_readiness(const engine::sim::Readiness& readiness);

}  // namespace app::lineup
