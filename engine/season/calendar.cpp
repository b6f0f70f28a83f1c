/*
 * Looks the weekday up in a table; the floored remainder keeps the index in 0 to 6, so day -1
 * gives 6, "Sun".
 */
#include "engine/season/calendar.hpp"

#include <array>

#include "engine/numeric.hpp"

namespace engine::season {

std::string_view weekday_name(std::int32_t day) {
  static constexpr std::array<std::string_view, 7> kNames = {"Mon", "Tue", "Wed", "Thu",
                                                             "Fri", "Sat", "Sun"};
  return kNames[static_cast<std::size_t>(floor_mod<std::int32_t>(day, 7))];
}

}  // namespace engine::season
