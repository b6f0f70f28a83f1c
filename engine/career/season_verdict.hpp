#pragma once
// The verdict a season earns: its grade's band, lowered when the season missed its mandate, so
// no screen praises a season its grade condemns nor calls a missed goal met.
#include <cstdint>
#include <optional>

#include "engine/career/career_types.hpp"
#include "engine/history/finish.hpp"

namespace engine::career {

// Whether the season reached its goal: the goal's finish ("omaha" the final site, "super" a
// super regional, "tournament" a regional) or, for an "rpi" goal, a final rank no worse.
bool mandate_met(const SeasonGoal& goal, history::Finish finish, std::optional<std::int64_t> rpi);

// The grade's band, never better: a missed mandate brings it down to "fell_short" at best; a
// reached one leaves the band as it is.
Verdict season_verdict(double grade, const SeasonGoal& goal, history::Finish finish,
                       std::optional<std::int64_t> rpi);

}  // namespace engine::career
