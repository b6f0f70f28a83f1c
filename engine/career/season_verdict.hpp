#pragma once
// The verdict a season earns: its grade's band read against the mandate the season was set, so
// every screen that names a season's verdict tells the same story as whether the goal was met.
#include <cstdint>
#include <optional>

#include "engine/career/career_types.hpp"
#include "engine/history/finish.hpp"

namespace engine::career {

// Whether the season reached its goal: the goal's finish ("omaha" the final site, "super" a
// super regional, "tournament" a regional) or, for an "rpi" goal, a final rank no worse.
bool mandate_met(const SeasonGoal& goal, history::Finish finish, std::optional<std::int64_t> rpi);

// A missed mandate falls short ("failed" when the grade failed); a met one is "met", or
// "exceeded" when the grade exceeded or the finish went past the goal's.
Verdict season_verdict(double grade, const SeasonGoal& goal, history::Finish finish,
                       std::optional<std::int64_t> rpi);

}  // namespace engine::career
