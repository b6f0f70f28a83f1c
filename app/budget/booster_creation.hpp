#pragma once
// The two ways a booster comes into being: a local donor invented for the program, and a former
// player of the program. Both run inside the caller's transaction, draw only from the caller's
// generator in a fixed order (engine/finance/booster_draws.hpp) and add exactly one booster.
#include <cstdint>
#include <span>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/finance/facility.hpp"
#include "engine/rng.hpp"
#include "engine/world/world_data.hpp"

namespace app::budget {

// A new local booster whose surname and background differ from the program's current
// boosters' where the draws allow. `facilities` (kind, level) in the order the wish draws over.
void generate_boosters(db::Transaction& transaction, const engine::world::WorldData& world,
                       std::int64_t program_id, std::int64_t prestige, std::string_view state,
                       std::span<const engine::finance::FacilityLevel> facilities,
                       std::int64_t joined_year, engine::Rng& rng);

// The former player as a booster under his own name, with a background of his position, years
// and best honour at the program. `score` is his share (0-1) of the program's greats.
// Fails with AppError::db without a player row or a season at the program, and with
// "unknown position: {}" for a position text that is no position; nothing is drawn then.
void add_alumni_booster(db::Transaction& transaction, std::int64_t program_id,
                        std::int64_t prestige,
                        std::span<const engine::finance::FacilityLevel> facilities,
                        std::int64_t joined_year, std::int64_t player_id, engine::Rng& rng,
                        double score);

}  // namespace app::budget
