/*
 * Checks the opening state drawn for a new program: booster count, facilities, reserves and
 * persona, all depending on prestige. Random parts are tested over many fixed seeds, by hard
 * bounds on single draws and by an average, so the results repeat from run to run.
 */
#include "engine/finance/program_start.hpp"

#include <gtest/gtest.h>

namespace engine::finance {
namespace {

// The count is 2 + prestige / 8 in whole numbers, so 15 still gives 3, 16 gives 4 and 99 gives 2 +
// 12 = 14. The negative case keeps the minimum of 2.
TEST(ProgramStart, BoostersGrowWithEveryEightPrestigePoints) {
  const struct {
    std::int64_t prestige;
    std::int64_t boosters;
  } cases[] = {{-5, 2}, {0, 2}, {7, 2}, {8, 3}, {15, 3}, {16, 4}, {99, 14}};
  for (const auto& c : cases)
    EXPECT_EQ(starting_booster_count(c.prestige), c.boosters) << c.prestige;
}

// Levels centre on prestige / 20 and stay on the 0-5 scale; opening years lie within 17 years.
TEST(ProgramStart, FacilitiesCentreOnPrestigeWithinTheirBounds) {
  // At the ends the mean shifts inward, because draws cannot leave the scale: prestige 0 averages
  // above 0, and 99 averages below 99 / 20 = 4.95.
  const struct {
    std::int64_t prestige;
    double low_mean, high_mean;
  } cases[] = {{0, 0.1, 0.4}, {50, 2.3, 2.7}, {99, 4.4, 4.9}};
  for (const auto& c : cases) {
    double total = 0;
    int count = 0;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
      Rng rng = rng_from_seed(seed);
      const ProgramStart start = draw_program_start(c.prestige, 2027, rng);
      for (std::size_t i = 0; i < start.facilities.size(); ++i) {
        const StartingFacility& facility = start.facilities[i];
        EXPECT_EQ(facility.kind, kFacilityKinds[i]);
        ASSERT_LE(facility.level, 5);
        ASSERT_GE(facility.opened_year, 2010);
        ASSERT_LE(facility.opened_year, 2027);
        total += facility.level;
        ++count;
      }
      // Reserves have no random part: prestige 50 gives 1,200,000 for any seed.
      EXPECT_EQ(start.reserves, c.prestige * 20'000 + 200'000);
    }
    EXPECT_GT(total / count, c.low_mean) << c.prestige;
    EXPECT_LT(total / count, c.high_mean) << c.prestige;
  }
}

// All three personas come up, the draw after the facilities deciding which.
TEST(ProgramStart, EveryPersonaIsDrawn) {
  // Slots are indexed by the persona's numeric value, which must therefore stay within 0 to 2.
  bool seen[3] = {false, false, false};
  for (std::uint64_t seed = 0; seed < 60; ++seed) {
    Rng rng = rng_from_seed(seed);
    seen[static_cast<int>(draw_program_start(40, 2027, rng).persona)] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
}  // namespace engine::finance
