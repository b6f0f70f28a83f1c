#pragma once
// What a coach's ratings are worth to his staff, and what he is paid for them. Every list of
// coaches (staff, market, weekly capacity, the effects preview) uses these same rules.
#include <cstdint>

namespace engine::finance {

// Weekly recruiting pitches before any budget bonus: 2 + min(max(recruiting, 0), 100) / 25.
std::uint32_t weekly_pitches(std::int32_t recruiting);
// Weekly scouting reports before any budget bonus: 1 + min(max(scouting, 0), 100) / 34.
std::uint32_t weekly_scouts(std::int32_t scouting);
// The head coach's extra weekly scouting reports from the recruiting money of the program's
// latest books: one per 150,000, at most 6; negative money counts 0. (His extra pitches are
// engine::recruiting::head_coach_bonus.)
std::uint32_t head_coach_scouting_bonus(std::int64_t recruiting_money);
// Recruits the staff sees without a report beyond its summed scouting: one per 5,000 of
// recruiting money; negative money counts 0.
std::uint64_t money_scouting_coverage(std::int64_t recruiting_money);
// Preseason training picks: 1 + max(development, 0) / 25, with no upper clamp.
std::uint32_t training_picks(std::int32_t development);

// Yearly salary of a coach of the given mean rating: 50,000 + 45,000 * x^1.6 with
// x = max(mean - 20, 0) / 20, times 2.5 for a head coach, rounded half away from zero to whole
// thousands. A mean that is not a number pays 0.
std::int64_t coach_salary(double mean_rating, bool head_coach);

// What a free coach asks: the assistant's salary at the mean of his three ratings.
std::int64_t asking_salary(std::int32_t recruiting, std::int32_t scouting,
                           std::int32_t development);

}  // namespace engine::finance
