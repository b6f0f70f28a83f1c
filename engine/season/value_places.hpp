#pragma once
// Places 1..n in the value order (see value_order.hpp): dense, never shared.
#include <cstdint>
#include <map>

#include "engine/season/value_order.hpp"

namespace engine::season {

// The place of every program of the map, 1 for the first.
std::map<std::int64_t, std::uint32_t> places_by_value(const ValueMap& values);

}  // namespace engine::season
