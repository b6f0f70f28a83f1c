/*
 * Converts a coach's ratings, and the program's recruiting money, into weekly capacity and pay
 * through small stateless formulas. The integer divisions make the capacities rise in steps, so
 * most single rating points change nothing, while the salary follows a smooth curve before it is
 * rounded.
 */
#include "engine/finance/coach_ratings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/finance/allocation_effects.hpp"
#include "engine/numeric.hpp"

namespace engine::finance {
namespace {

std::int32_t clamp_rating(std::int32_t rating) { return std::clamp<std::int32_t>(rating, 0, 100); }

}  // namespace

std::uint32_t weekly_pitches(std::int32_t recruiting) {
  // Ratings 0 to 24 give 2 pitches, 25 gives 3 and 100 gives 6.
  return static_cast<std::uint32_t>(2 + clamp_rating(recruiting) / 25);
}

std::uint32_t weekly_scouts(std::int32_t scouting) {
  return static_cast<std::uint32_t>(1 + clamp_rating(scouting) / 34);
}

std::uint32_t head_coach_scouting_bonus(std::int64_t recruiting_money) {
  return budget_bonus_scouts(recruiting_money);
}

std::uint64_t money_scouting_coverage(std::int64_t recruiting_money) {
  return static_cast<std::uint64_t>(std::max<std::int64_t>(recruiting_money, 0) / 5'000);
}

std::uint32_t training_picks(std::int32_t development) {
  return static_cast<std::uint32_t>(1 + std::max<std::int32_t>(development, 0) / 25);
}

std::int64_t coach_salary(double mean_rating, bool head_coach) {
  // A mean of 20 or less gives x = 0 and the base pay; a mean of 40 gives x = 1, so 95,000, or
  // 238,000 for a head coach after 237.5 thousands round up.
  const double x = std::max(mean_rating - 20.0, 0.0) / 20.0;
  double salary = 45000.0 * std::pow(x, 1.6) + 50000.0;
  if (head_coach) salary *= 2.5;
  const std::int64_t thousands = round_i64(salary / 1000.0);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Checked before multiplying, since a huge mean would overflow the product.
  return thousands > kMax / 1000 ? kMax : thousands * 1000;
}

std::int64_t asking_salary(std::int32_t recruiting, std::int32_t scouting,
                           std::int32_t development) {
  // The first cast makes the whole sum a double, so large ratings cannot overflow 32 bits.
  const double sum = static_cast<double>(recruiting) + scouting + development;
  return coach_salary(sum / 3.0, false);
}

}  // namespace engine::finance
