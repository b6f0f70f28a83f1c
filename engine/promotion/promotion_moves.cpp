/*
 * Orders each tier's finishers, then pairs neighbouring tiers and lists the swaps between them.
 * Positions in the result of tier_lists are the tier indices that promotion_moves writes into its
 * moves.
 */
#include "engine/promotion/promotion_moves.hpp"

#include <algorithm>

namespace engine::promotion {

std::vector<std::vector<std::int64_t>> tier_lists(
    std::span<const std::int64_t> ladder,
    const std::map<std::int64_t, std::vector<Finisher>>& by_conference) {
  std::vector<std::vector<std::int64_t>> tiers;
  for (const std::int64_t conference : ladder) {
    std::vector<Finisher> group;
    if (const auto found = by_conference.find(conference); found != by_conference.end())
      group = found->second;
    std::stable_sort(group.begin(), group.end(), [](const Finisher& a, const Finisher& b) {
      if (a.conf_rank != b.conf_rank) return a.conf_rank < b.conf_rank;
      return a.program_id < b.program_id;
    });
    // The list is added even when the conference has no finishers, so that tier positions keep
    // matching the ladder.
    std::vector<std::int64_t>& ids = tiers.emplace_back();
    for (const Finisher& finisher : group) ids.push_back(finisher.program_id);
  }
  return tiers;
}

std::vector<TierMove> promotion_moves(const std::vector<std::vector<std::int64_t>>& tiers,
                                      std::size_t count) {
  std::vector<TierMove> moves;
  for (std::size_t r = 0; r + 1 < tiers.size(); ++r) {
    const auto& upper = tiers[r];
    const auto& lower = tiers[r + 1];
    // Tiers of 10 and 9 with a count of 3 give min(5, 4, 3) = 3: places 8 to 10 go down and 1 to 3
    // come up. An empty tier gives 0 and no moves.
    const std::size_t k = std::min({upper.size() / 2, lower.size() / 2, count});
    for (std::size_t i = upper.size() - k; i < upper.size(); ++i)
      moves.push_back({upper[i], r, r + 1});
    for (std::size_t i = 0; i < k; ++i) moves.push_back({lower[i], r + 1, r});
  }
  return moves;
}

}  // namespace engine::promotion
