/*
 * Converts yearly money into a training input and whole weekly extras; amounts below zero are
 * raised to zero first, which keeps pow from returning NaN.
 */
#include "engine/finance/allocation_effects.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numeric.hpp"

namespace engine::finance {
namespace {

// Part steps are dropped: 250,000 at 100,000 a step gives 2.
std::uint32_t bonus(std::int64_t money, std::int64_t per_step, std::int64_t most) {
  return static_cast<std::uint32_t>(std::min(std::max<std::int64_t>(money, 0) / per_step, most));
}

}  // namespace

// At 300,000 the exponent is -1, giving 58.
std::int32_t development_input(std::int64_t development) {
  const double money = static_cast<double>(std::max<std::int64_t>(development, 0));
  return round_i32(20.0 + 60.0 * (1.0 - std::exp(-std::pow(money / 300000.0, 0.68))));
}

std::uint32_t budget_bonus_pitches(std::int64_t recruiting) {
  return bonus(recruiting, 100'000, 10);
}

std::uint32_t budget_bonus_scouts(std::int64_t recruiting) { return bonus(recruiting, 150'000, 6); }

}  // namespace engine::finance
