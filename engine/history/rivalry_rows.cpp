/*
 * Puts stored rivalry rows into pair order in place, leaving rows of the same pair in their given
 * order.
 */
#include "engine/history/rivalry_rows.hpp"

#include <algorithm>

namespace engine::history {

void sort_rivalry_rows(std::vector<RivalryHeatRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const RivalryHeatRow& a, const RivalryHeatRow& b) {
    if (a.program_a != b.program_a) return a.program_a < b.program_a;
    return a.program_b < b.program_b;
  });
}

}  // namespace engine::history
