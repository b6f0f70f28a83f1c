/*
 * Orders board entries, cuts them to a limit, numbers them and formats year spans. shared_ranks
 * compares neighbours only, so it needs the output of rank_entries.
 */
#include "engine/stats/leader_ranking.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/numeric.hpp"

namespace engine::stats {

bool ranks_before(const RankedEntry& a, const RankedEntry& b, bool lower_is_better) {
  // Swapping the arguments reverses the value order only; ties still go to the lower id and
  // earlier year.
  const auto order =
      lower_is_better ? total_order(a.value, b.value) : total_order(b.value, a.value);
  if (order != 0) return order < 0;
  if (a.player_id != b.player_id) return a.player_id < b.player_id;
  return a.first_year < b.first_year;
}

void rank_entries(std::vector<RankedEntry>& entries, bool lower_is_better, std::size_t limit) {
  const auto before = [lower_is_better](const RankedEntry& a, const RankedEntry& b) {
    return ranks_before(a, b, lower_is_better);
  };
  if (limit < entries.size()) {
    const auto cut = entries.begin() + static_cast<std::ptrdiff_t>(limit);
    // Moves the best `limit` entries to the front, unsorted, so the rest can be dropped cheaply.
    // With a limit of 0 there is no entry before the cut to select.
    if (limit > 0) std::nth_element(entries.begin(), cut - 1, entries.end(), before);
    entries.erase(cut, entries.end());
  }
  std::stable_sort(entries.begin(), entries.end(), before);
}

std::vector<std::uint64_t> shared_ranks(const std::vector<RankedEntry>& sorted) {
  std::vector<std::uint64_t> ranks;
  ranks.reserve(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const bool tied = i > 0 && total_order(sorted[i].value, sorted[i - 1].value) == 0;
    ranks.push_back(tied ? ranks.back() : i + 1);
  }
  return ranks;
}

std::string years_text(std::int64_t first_year, std::int64_t last_year) {
  if (first_year == last_year) return std::to_string(first_year);
  char two_digits[8];
  std::snprintf(two_digits, sizeof two_digits, "%02d",
                static_cast<int>(floor_mod(last_year, std::int64_t{100})));
  return std::to_string(first_year) + "\u2013" + two_digits;
}

}  // namespace engine::stats
