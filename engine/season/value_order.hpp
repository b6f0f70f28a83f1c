#pragma once
// The value order: programs by a real value, greater first in the IEEE total order (so -0.0
// sorts below +0.0), equal values by ascending id. A program missing from the value map has
// the value 0. Over distinct ids the order is total. Used for the RPI ranking, the national
// field and the recruiting class ranking.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::season {

using ValueMap = std::map<std::int64_t, double>;

// True when program a comes before program b.
bool value_before(const ValueMap& values, std::int64_t a, std::int64_t b);

// The given ids first (the best n of them when there are more than n), the remaining places
// filled with the best-valued programs of the map not yet taken, the whole in value order.
// Fewer than n when ids and map together hold fewer programs.
std::vector<std::int64_t> sort_ids_by_value(const std::vector<std::int64_t>& ids,
                                            const ValueMap& values, std::size_t n);

// RPI order: higher RPI first, then lower id. The comparator is value_before over the RPI map.
inline bool compare_rpi(const ValueMap& rpi, std::int64_t a, std::int64_t b) {
  return value_before(rpi, a, b);
}
// Reorders ids in value order (stable).
void sort_by_value(std::vector<std::int64_t>& ids, const ValueMap& values);
inline void sort_by_rpi(std::vector<std::int64_t>& ids, const ValueMap& rpi) {
  sort_by_value(ids, rpi);
}

// (program id, score) pairs by score descending in the total order, then id ascending.
void sort_scores_desc(std::vector<std::pair<std::int64_t, double>>& scores);

}  // namespace engine::season
