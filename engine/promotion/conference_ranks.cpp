/*
 * Turns each tally into a mean, sorts the conferences that have programs and numbers them by their
 * place in that order.
 */
#include "engine/promotion/conference_ranks.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine::promotion {

std::map<std::int64_t, std::uint32_t> rank_conferences(
    const std::map<std::int64_t, PrestigeTally>& tallies,
    const std::map<std::int64_t, ConferenceName>& names) {
  static const ConferenceName unnamed;
  struct Entry {
    std::int64_t id;
    double mean;
    const ConferenceName* name;
  };
  std::vector<Entry> entries;
  for (const auto& [id, tally] : tallies) {
    // Skipping empty tallies also keeps the division below from dividing by zero.
    if (tally.count <= 0) continue;
    const auto name = names.find(id);
    entries.push_back({id, tally.sum / static_cast<double>(tally.count),
                       name == names.end() ? &unnamed : &name->second});
  }
  // Entries arrive from the map in ascending id, so the stable sort leaves conferences with equal
  // means and texts in id order. Means of 60, 55 and 55 get ranks 1, 2 and 3.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.mean != b.mean) return a.mean > b.mean;
    return std::tie(a.name->abbrev, a.name->name) < std::tie(b.name->abbrev, b.name->name);
  });
  std::map<std::int64_t, std::uint32_t> ranks;
  std::uint32_t rank = 0;
  for (const Entry& entry : entries) ranks[entry.id] = ++rank;
  return ranks;
}

}  // namespace engine::promotion
