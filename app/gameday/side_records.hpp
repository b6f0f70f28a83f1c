#pragma once
// The JSON text of a managed game's two sides as they took the field (live_games.sides): an
// array of the away side and the home side. Written compact, read strictly: a stored text
// that does not read is a damaged save, never a guess.
#include <array>
#include <string>
#include <string_view>

#include "app/json.hpp"
#include "engine/json_read.hpp"
#include "engine/sim/players.hpp"

namespace app::gameday {

// {"id", "listed", "bats", "ratings" (8 reals), "condition"}.
Json write_hitter(const engine::sim::Hitter& hitter);
// {"id", "listed", "throws", "ratings" (5 reals), "readiness"}.
Json write_pitcher(const engine::sim::Pitcher& pitcher);
// {"lineup": [[hitter, position code], ...], "starter", "bullpen", "bench"}.
Json write_side(const engine::sim::Side& side);
// The sides column: [away, home].
std::string write_sides(const std::array<engine::sim::Side, 2>& sides);

// Readers of one record; they throw engine::JsonReadError. Keys in any order, unknown keys
// skipped; a repeated or missing key, a value of another type or out of its range, a hand
// other than "L", "R", "S" or a rating list of another length fails.
engine::sim::Hitter read_hitter(const engine::JsonValue& value);
engine::sim::Pitcher read_pitcher(const engine::JsonValue& value);
engine::sim::Readiness read_readiness(const engine::JsonValue& value);
engine::sim::Side read_side(const engine::JsonValue& value);

// The stored sides column; AppError::damaged ("… at line L column C") when it does not read.
std::array<engine::sim::Side, 2> read_sides_text(std::string_view text);

}  // namespace app::gameday
