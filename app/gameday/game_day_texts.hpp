#pragma once
// Refusals that more than one game-day command gives.

namespace app::gameday {

inline constexpr const char* kUnderWay = "the game is under way";
inline constexpr const char* kNotOnStaff = "he isn't on your staff";

}  // namespace app::gameday
