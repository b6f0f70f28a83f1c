#pragma once
// Games between drawn pairs of programs with drawn scores, for the suites that check a season
// computation against a second one or against its invariants.
#include <cstdint>
#include <vector>

#include "engine/rng.hpp"

namespace engine::season::test {

struct DrawnGame {
  std::int64_t home = 0;
  std::int64_t away = 0;
  std::uint32_t home_runs = 0;
  std::uint32_t away_runs = 0;
};

// `count` games between programs 1..programs (never a program against itself), runs 0 to 12.
inline std::vector<DrawnGame> drawn_games(std::uint64_t seed, std::uint32_t programs, int count) {
  Rng rng = rng_from_seed(seed);
  std::vector<DrawnGame> games;
  for (int g = 0; g < count; ++g) {
    const auto home = static_cast<std::int64_t>(rng_range_inclusive(rng, 1u, programs));
    auto away = static_cast<std::int64_t>(rng_range_inclusive(rng, 1u, programs - 1));
    if (away >= home) ++away;
    games.push_back(
        {home, away, rng_range_inclusive(rng, 0u, 12u), rng_range_inclusive(rng, 0u, 12u)});
  }
  return games;
}

}  // namespace engine::season::test
