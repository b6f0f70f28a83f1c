/*
 * Orders programs by value and then by id, and builds the sorts and the filled selection on that
 * one rule. value_before looks both values up in the map, while sort_scores_desc takes them from
 * the pairs; both end in score_before, so they rank equal data alike.
 */
#include "engine/season/value_order.hpp"

#include <algorithm>

#include "engine/numeric.hpp"

namespace engine::season {
namespace {

double value_of(const ValueMap& values, std::int64_t id) {
  auto found = values.find(id);
  return found == values.end() ? 0.0 : found->second;
}

// Greater value first, then smaller id.
bool score_before(double value_a, std::int64_t a, double value_b, std::int64_t b) {
  if (auto by_value = total_order(value_b, value_a); by_value != 0) return by_value < 0;
  return a < b;
}

}  // namespace

bool value_before(const ValueMap& values, std::int64_t a, std::int64_t b) {
  return score_before(value_of(values, a), a, value_of(values, b), b);
}

void sort_by_value(std::vector<std::int64_t>& ids, const ValueMap& values) {
  std::stable_sort(ids.begin(), ids.end(),
                   [&](std::int64_t a, std::int64_t b) { return value_before(values, a, b); });
}

// With ids {5}, values 5: 0.1, 7: 0.9, 8: 0.4 and n = 2, program 5 is kept, 7 fills the second
// place and the result is {7, 5}.
std::vector<std::int64_t> sort_ids_by_value(const std::vector<std::int64_t>& ids,
                                            const ValueMap& values, std::size_t n) {
  std::vector<std::int64_t> kept = ids;
  sort_by_value(kept, values);
  if (kept.size() > n) kept.resize(n);
  if (!values.empty() && kept.size() < n) {
    std::vector<std::int64_t> others;
    others.reserve(values.size());
    for (const auto& entry : values) others.push_back(entry.first);
    sort_by_value(others, values);
    for (std::int64_t id : others) {
      if (kept.size() >= n) break;
      // A given id that has a value is also a key of the map, so without this check it could be
      // added twice.
      if (std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
    }
  }
  // The programs filled in can outrank the given ids, so the whole list is sorted again.
  sort_by_value(kept, values);
  return kept;
}

void sort_scores_desc(std::vector<std::pair<std::int64_t, double>>& scores) {
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
    return score_before(a.second, a.first, b.second, b.first);
  });
}

}  // namespace engine::season
