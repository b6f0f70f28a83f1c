/*
 * Sorts the map's keys into value order and numbers them from 1: with 3: 0.5, 8: 0.5 and 9: 0.7,
 * program 9 gets 1, 3 gets 2 and 8 gets 3.
 */
#include "engine/season/value_places.hpp"

#include <vector>

namespace engine::season {

std::map<std::int64_t, std::uint32_t> places_by_value(const ValueMap& values) {
  std::vector<std::int64_t> ids;
  ids.reserve(values.size());
  for (const auto& entry : values) ids.push_back(entry.first);
  sort_by_value(ids, values);
  std::map<std::int64_t, std::uint32_t> places;
  for (std::size_t i = 0; i < ids.size(); ++i)
    places.emplace(ids[i], static_cast<std::uint32_t>(i + 1));
  return places;
}

}  // namespace engine::season
