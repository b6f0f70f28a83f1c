#pragma once
// The rates of one batter against one pitcher, and the per-game cache of the batter's own
// terms, so each plate appearance computes only what the pitcher and his fatigue change.
#include <array>
#include <cstdint>

#include "engine/sim/players.hpp"

namespace engine::sim {

struct Rates {
  double k = 0, bb = 0, hbp = 0, hr = 0;     // outcome weights before framing
  double hit_factor = 1;                     // scales the chance a ball in play falls in
  double speed_factor = 0;                   // the batter's (speed - 50) / 10
  double line_double_share = 0;              // ground ball past 1B or 3B that becomes a double
  double double_share = 0;                   // doubles among outfield hits
  double triple_share = 0;                   // triples among outfield hits
  double ground_factor = 1, fly_factor = 1;  // weights of infield and outfield balls
};

// `fatigue` lowers the pitcher's fastball, offspeed and control by that many points.
Rates matchup_rates(const Hitter& batter, const Pitcher& pitcher, bool batting_home,
                    double fatigue);

// The terms of batters' rates that no pitcher changes (those of power and speed, home bonus
// included), computed once per batter and game: a hit gives exactly the rates matchup_rates
// would.
class MatchupCache {
 public:
  Rates rates(const Hitter& batter, const Pitcher& pitcher, bool batting_home, double fatigue);

 private:
  // Only `used` is set up front: a game fills a few dozen entries of the table.
  struct Entry {
    bool used = false;
    double power, speed;  // normalised, as the terms were computed from them
    Rates terms;          // the batter's fields only
  };
  static constexpr size_t kEntries = 64;  // a power of two
  std::array<Entry, kEntries> entries_;
};

}  // namespace engine::sim
