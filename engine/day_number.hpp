#pragma once
// Day numbers are signed 32-bit; wider values (stored columns, computed last days) saturate.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

constexpr std::int32_t day_number(std::int64_t day) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      day, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace engine
