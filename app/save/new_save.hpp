#pragma once
// The parts of creating a save that don't touch the Session: the checks a request must pass
// before any file exists, and the building of the new save's contents on its fresh connection.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/rules.hpp"
#include "engine/universe/universe.hpp"

namespace app::save {

// The year and phase every new save starts in.
inline constexpr std::int32_t kFirstYear = 2027;

// The first refusal of a new league, in this order: the universe's first problem, a field that
// is not 8, 16, 32 or 64, a field larger than the universe, conference weekends outside 6-14,
// a promotion count above 3. None when the request may go on.
std::optional<std::string> new_league_refusal(const engine::universe::Universe& universe,
                                              const engine::Rules& rules);

// Fills a freshly migrated, empty save: the game row (name, seed, year 2027, "preseason"), the
// rules, the world (the tier ladder in its place when promotion is on) with its first rosters,
// the upgrade pass, the first schedule and the preseason poll. Each step commits its own work;
// the first failure (AppError) ends it.
void build_new_save(db::Connection& connection, std::string_view name, std::uint64_t seed,
                    const engine::universe::Universe& universe, const engine::Rules& rules);

}  // namespace app::save
