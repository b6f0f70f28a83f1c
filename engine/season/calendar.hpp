#pragma once
// The regular-season calendar. Day 0 is the Monday of week 0; the weekday is the day modulo 7
// taken non-negative and the week index the day divided by 7 rounded down. Weekend series fall
// on days 7w + 4 to 7w + 6, midweek games on 7w + 1, over 14 weeks (indexes 0 to 13).
#include <cstdint>
#include <string_view>

namespace engine::season {

inline constexpr std::int32_t kRegularSeasonWeeks = 14;

// "Mon" for day 0 and every multiple of 7, ..., "Sun" for day -1.
std::string_view weekday_name(std::int32_t day);

}  // namespace engine::season
