#pragma once
// Promotion and relegation across the tier boundaries of a season's final standings. Pure.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace engine::promotion {

struct TierMove {
  std::int64_t program_id = 0;
  std::size_t from = 0;  // index of the tier it leaves, 0 the top
  std::size_t to = 0;    // index of the tier it joins

  friend bool operator==(const TierMove&, const TierMove&) = default;
};

// One finisher of a conference: its final place (1 first) and program.
struct Finisher {
  std::int64_t conf_rank = 0;
  std::int64_t program_id = 0;
};

// One list per tier conference of `ladder` (top first), each best first: by conference place,
// equal places by the lower program id. A tier without finishers has an empty list; finishers
// of conferences outside the ladder are left out.
std::vector<std::vector<std::int64_t>> tier_lists(
    std::span<const std::int64_t> ladder,
    const std::map<std::int64_t, std::vector<Finisher>>& by_conference);

// At each boundary from the top down, k = min(half the upper tier, half the lower, count)
// programs trade places: the upper tier's last k go down (in list order), then the lower tier's
// first k go up. k never exceeds half a tier, so no program moves twice.
std::vector<TierMove> promotion_moves(const std::vector<std::vector<std::int64_t>>& tiers,
                                      std::size_t count);

}  // namespace engine::promotion
