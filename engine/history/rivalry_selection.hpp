#pragma once
// Rivalry selection: every pair's current heat (faded 0.9 a year, scaled by how even the
// series is) and the league's rivalries drawn from it: heat of at least 20 over more than
// five meetings, among the two hottest such pairs of either program.
#include <cstdint>
#include <vector>

#include "engine/history/rivalry_heat.hpp"

namespace engine::history {

struct PairHeat {
  std::int64_t program_a = 0;
  std::int64_t program_b = 0;
  double heat = 0.0;
  std::uint32_t meetings = 0;
  std::uint32_t a_wins = 0;
  bool operator==(const PairHeat&) const = default;
};

// 1 - |2 a_wins - meetings| / meetings, in floating point, never below 0.25.
double series_balance(std::uint32_t meetings, std::uint32_t a_wins);

// Every pair's heat as of `year`, in pair order.
std::vector<PairHeat> rivalry_heat_list(const Running& running, std::int32_t first,
                                        std::int32_t year);

// The rivalries: the pairs some program keeps among its two hottest candidates, in pair order.
std::vector<PairHeat> pick_rivalries(const std::vector<PairHeat>& heat_list);

}  // namespace engine::history
