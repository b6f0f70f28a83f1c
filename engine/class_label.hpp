#pragma once
// A player's class in a season, as his season lines and rating history show it.
#include <cstdint>
#include <string_view>

namespace engine {

// "FR", "SO", "JR", "SR" for the first to fourth season after his high-school class, "--" for
// any other year (his signing year included).
std::string_view class_label(std::int64_t year, std::int64_t hs_class);

}  // namespace engine
