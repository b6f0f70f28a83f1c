/*
 * Sorts each conference's pairs by place and reads only the first two; places 1, 1, 3 fail the
 * check at the second pair.
 */
#include "engine/season/conference_top_two.hpp"

#include <algorithm>

namespace engine::season {

std::vector<TopTwo> conference_top_two(ConferencePlaces places) {
  std::vector<TopTwo> result;
  for (auto& [key, pairs] : places) {
    if (pairs.size() < 2) continue;
    std::sort(pairs.begin(), pairs.end());
    if (pairs[0].first == 1 && pairs[1].first == 2)
      result.push_back({key.first, pairs[0].second, pairs[1].second});
  }
  return result;
}

}  // namespace engine::season
