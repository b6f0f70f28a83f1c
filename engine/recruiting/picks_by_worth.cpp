#include "engine/recruiting/picks_by_worth.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine::recruiting {
namespace {

using Counts = std::array<std::int64_t, kPositionCount>;

struct Pooled {
  double value;
  std::int64_t id;
  std::size_t entry;
};

// Heap order: the entry that ranks first on top.
bool below(const Pooled& a, const Pooled& b) { return ranks_before(b.value, b.id, a.value, a.id); }

double decay_factor(double decay, std::int64_t picks) {
  return std::pow(decay, static_cast<double>(picks));
}

// Whether scaling every worth by every factor the picks can reach is exact: the decay is a power
// of two and no scaled worth leaves the normal range. Exact scaling keeps the order and the ties
// within a position, so each position's entries can be ordered once.
bool scaling_is_exact(std::span<const WorthEntry> entries, const Counts& counted, double decay,
                      std::size_t count) {
  int exponent = 0;
  if (!(decay > 0 && decay <= 1)) return false;
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0;
  for (const WorthEntry& entry : entries) {
    if (!std::isfinite(entry.worth)) return false;
    if (entry.worth == 0) continue;
    smallest = std::min(smallest, std::abs(entry.worth));
    largest = std::max(largest, std::abs(entry.worth));
  }
  if (largest == 0) return true;
  const auto [fewest, most] = std::minmax_element(counted.begin(), counted.end());
  const std::int64_t last = *most + static_cast<std::int64_t>(count);
  for (std::int64_t picks = *fewest; picks <= last; ++picks)
    if (std::frexp(decay_factor(decay, picks), &exponent) != 0.5) return false;
  return std::isnormal(smallest * decay_factor(decay, last)) &&
         std::isfinite(largest * decay_factor(decay, *fewest));
}

// An entry with its worth as an integer key of the same order, so the many comparisons of a
// position's entries are integer ones.
struct Keyed {
  std::int64_t key;
  std::int64_t id;
  std::size_t entry;
};

bool ranks_first(const Keyed& a, const Keyed& b) {
  return a.key > b.key || (a.key == b.key && a.id < b.id);
}

// The entries of one position that can still be picked: no position gives more than `reach`
// picks, so once twice that many are held the best `reach` are kept, and an entry that does not
// rank before the last of them is passed over at once.
class PositionPool {
 public:
  explicit PositionPool(std::size_t reach) : reach_(reach) {}

  void offer(const Keyed& entry) {
    if (cut_ && !ranks_first(entry, *cut_)) return;
    held_.push_back(entry);
    if (held_.size() < 2 * reach_) return;
    keep_best();
    cut_ = held_.back();
  }

  // The held entries that can be picked, in pick order.
  std::vector<Keyed> in_order() {
    keep_best();
    std::sort(held_.begin(), held_.end(), ranks_first);
    return std::move(held_);
  }

 private:
  void keep_best() {
    if (held_.size() <= reach_) return;
    const auto last = held_.begin() + static_cast<std::ptrdiff_t>(reach_ - 1);
    std::nth_element(held_.begin(), last, held_.end(), ranks_first);
    held_.resize(reach_);
  }

  std::size_t reach_;
  std::vector<Keyed> held_;
  std::optional<Keyed> cut_;  // the last of the best `reach_` once that many were held
};

// Every position's reachable entries in pick order; each pick compares the positions' next under
// their current factors.
std::vector<std::size_t> picks_by_position(std::span<const WorthEntry> entries, Counts counted,
                                           double decay, std::size_t count) {
  const std::size_t reach = std::min(count, entries.size());
  std::vector<PositionPool> offered(kPositionCount, PositionPool(reach));
  for (std::size_t i = 0; i < entries.size(); ++i)
    offered[entries[i].position].offer({total_order_key(entries[i].worth), entries[i].id, i});
  std::array<std::vector<Keyed>, kPositionCount> pools;
  std::array<std::size_t, kPositionCount> next{};
  std::array<double, kPositionCount> factor{};
  for (std::size_t p = 0; p < kPositionCount; ++p) {
    pools[p] = offered[p].in_order();
    factor[p] = decay_factor(decay, counted[p]);
  }
  std::vector<std::size_t> picks;
  while (picks.size() < count) {
    std::size_t best = kPositionCount;
    double best_value = 0;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
      if (next[p] == pools[p].size()) continue;
      const Keyed& top = pools[p][next[p]];
      const double value = entries[top.entry].worth * factor[p];
      if (best == kPositionCount ||
          ranks_before(value, top.id, best_value, pools[best][next[best]].id))
        best = p, best_value = value;
    }
    if (best == kPositionCount) break;
    picks.push_back(pools[best][next[best]++].entry);
    factor[best] = decay_factor(decay, ++counted[best]);
  }
  return picks;
}

// Any decay: one heap of values stored when last computed. Values only fall as counts rise, so
// the best stored value is computed again and taken when it still beats every other stored one.
std::vector<std::size_t> picks_by_rechecking(std::span<const WorthEntry> entries, Counts counted,
                                             double decay, std::size_t count) {
  auto value_of = [&](const WorthEntry& entry) {
    return entry.worth * decay_factor(decay, counted[entry.position]);
  };
  std::vector<Pooled> pool;
  pool.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    pool.push_back({value_of(entries[i]), entries[i].id, i});
  std::make_heap(pool.begin(), pool.end(), below);
  std::vector<std::size_t> picks;
  while (picks.size() < count && !pool.empty()) {
    std::pop_heap(pool.begin(), pool.end(), below);
    Pooled& best = pool.back();
    const WorthEntry& entry = entries[best.entry];
    best.value = value_of(entry);
    if (pool.size() > 1 &&
        !ranks_before(best.value, best.id, pool.front().value, pool.front().id)) {
      std::push_heap(pool.begin(), pool.end(), below);
      continue;
    }
    picks.push_back(best.entry);
    counted[entry.position] += 1;
    pool.pop_back();
  }
  return picks;
}

}  // namespace

std::vector<std::size_t> picks_by_worth(std::span<const WorthEntry> entries, Counts counted,
                                        double decay, std::size_t count) {
  if (count == 0 || entries.empty()) return {};
  if (scaling_is_exact(entries, counted, decay, count))
    return picks_by_position(entries, counted, decay, count);
  return picks_by_rechecking(entries, counted, decay, count);
}

}  // namespace engine::recruiting
