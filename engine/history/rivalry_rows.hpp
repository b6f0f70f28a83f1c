#pragma once
// A stored rivalry heat entry: a pair of programs (program_a the lower id) and its running
// totals. The year-end rivalry work walks the pairs in program_a, then program_b order.
#include <cstdint>
#include <vector>

namespace engine::history {

struct RivalryHeatRow {
  std::int64_t program_a = 0;
  std::int64_t program_b = 0;
  double weight = 0;
  std::uint32_t meetings = 0;
  std::uint32_t a_wins = 0;  // games won by program_a
};

// Reorders the rows by program_a, then program_b, ascending as signed ids (stable).
void sort_rivalry_rows(std::vector<RivalryHeatRow>& rows);

}  // namespace engine::history
