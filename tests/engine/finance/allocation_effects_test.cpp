/*
 * Pins how an allocated sum turns into a development input and into extra recruiting pitches and
 * scouts. The tables run from the 64-bit minimum to the maximum, where the results have to stay
 * flat instead of wrapping.
 */
#include "engine/finance/allocation_effects.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine::finance {
namespace {

constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

TEST(AllocationEffects, DevelopmentInputFollowsTheCurve) {
  const struct {
    std::int64_t money;
    std::int32_t input;
  } cases[] = {
      {kMin, 20},      {-1, 20},        {0, 20},         {10'000, 26},    {50'000, 35},
      {100'000, 43},   {200'000, 52},   {300'000, 58},   {450'000, 64},   {500'000, 65},
      {1'000'000, 74}, {2'000'000, 78}, {3'000'000, 79}, {5'000'000, 80}, {kMax, 80},
  };
  for (const auto& c : cases) EXPECT_EQ(development_input(c.money), c.input) << c.money;
}

// Pitches rise by one per full 100,000 and stop at 10, scouts by one per full 150,000 and stop at
// 6, so 250,000 gives 2 and 1.
TEST(AllocationEffects, RecruitingBonusesStepAndStop) {
  const struct {
    std::int64_t money;
    std::uint32_t pitches, scouts;
  } cases[] = {
      {kMin, 0, 0},       {-100'000, 0, 0},   {0, 0, 0},       {99'999, 0, 0},
      {100'000, 1, 0},    {149'999, 1, 0},    {150'000, 1, 1}, {250'000, 2, 1},
      {1'000'000, 10, 6}, {5'000'000, 10, 6}, {kMax, 10, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(budget_bonus_pitches(c.money), c.pitches) << c.money;
    EXPECT_EQ(budget_bonus_scouts(c.money), c.scouts) << c.money;
  }
}

}  // namespace
}  // namespace engine::finance
