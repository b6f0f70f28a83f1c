/*
 * Derives a program's starting state from its prestige and the caller's generator; moving a draw
 * would change the results for the same generator state.
 */
#include "engine/finance/program_start.hpp"

#include <algorithm>

#include "engine/numeric.hpp"

namespace engine::finance {

ProgramStart draw_program_start(std::int64_t prestige, std::int64_t year, Rng& rng) {
  ProgramStart start;
  for (std::size_t i = 0; i < kFacilityKinds.size(); ++i) {
    const double centre = static_cast<double>(prestige) / 20 + 0.7 * rng_normal(rng);
    const std::int64_t age = rng_range_inclusive(rng, std::int32_t{0}, std::int32_t{17});
    // Prestige 60 with a normal draw of 1.0 has its centre at 3.7 and gets level 4.
    start.facilities[i] = {
        kFacilityKinds[i],
        static_cast<std::uint8_t>(std::clamp<std::int64_t>(round_i64(centre), 0, 5)), year - age};
  }
  start.persona = static_cast<Persona>(rng_range_inclusive(rng, std::int32_t{0}, std::int32_t{2}));
  start.reserves = prestige * 20'000 + 200'000;
  return start;
}

// Prestige 50 gives 6 + 2 = 8.
std::int64_t starting_booster_count(std::int64_t prestige) {
  return std::max<std::int64_t>(prestige, 0) / 8 + 2;
}

}  // namespace engine::finance
