#pragma once
// Power ratings: runs per game better than an average program, split into offence and defence
// and adjusted for the opponents faced. Pure function of the scores; no home advantage.
#include <cstdint>
#include <map>
#include <span>

namespace engine::season {

struct PowerGame {
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::uint32_t home_runs = 0;
  std::uint32_t away_runs = 0;
};

struct TeamPower {
  double rating = 0;         // off + def
  double off = 0;            // runs scored per game above average
  double def = 0;            // runs prevented per game against average
  double sos = 0;            // mean rating of the opponents, once per game
  double expected_wins = 0;  // each game adds exactly 1 between its two programs
};

// One key per program that played; an empty list gives an empty map. Offence and defence are
// iterated until no value moves by 1e-9 (at most 5000 rounds), then centred on 0.
std::map<std::int64_t, TeamPower> power_ratings(std::span<const PowerGame> games);

}  // namespace engine::season
