#pragma once
// How a record-book board ranks its rows: by value (descending, or ascending when lower is
// better) in the IEEE total order, then by player id, then by first year; equal values share a
// rank and the next value takes its position (1, 2, 2, 4).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::stats {

struct RankedEntry {
  double value = 0.0;
  std::int64_t player_id = 0;
  std::int64_t first_year = 0;
  std::size_t row = 0;  // the caller's index of the entry's row
};

// Whether `a` comes before `b` in ranking order.
bool ranks_before(const RankedEntry& a, const RankedEntry& b, bool lower_is_better);

// Sorts the entries in ranking order, keeping only the first `limit` when given (the top is
// selected before it is sorted).
void rank_entries(std::vector<RankedEntry>& entries, bool lower_is_better,
                  std::size_t limit = SIZE_MAX);

// The rank of each entry of a sorted list.
std::vector<std::uint64_t> shared_ranks(const std::vector<RankedEntry>& sorted);

// "2027" for one year; "2027–30" (an en dash, the last year's two digits) for several.
std::string years_text(std::int64_t first_year, std::int64_t last_year);

}  // namespace engine::stats
