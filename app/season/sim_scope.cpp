/*
 * Reads the JSON scope of a simulation request and works out the last day it covers. Parsing
 * splits the one form that carries a number from the plain names, and scope_last_day branches on
 * which variant alternative came out.
 */
#include "app/season/sim_scope.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/day_number.hpp"
#include "engine/numeric.hpp"

namespace app::season {
namespace {

// The first four names stand in SimSpan's order, because the index found here is cast straight to
// that enum; "to_week" must stay last, at kToWeek.
constexpr std::array<std::string_view, 5> kScopes = {"day", "week", "round", "phase", "to_week"};
constexpr std::size_t kToWeek = 4;

}  // namespace

SimScope read_sim_scope(const engine::JsonValue& value) {
  if (value.is_object() && value.members().size() == 1 &&
      value.members().front().key == kScopes[kToWeek])
    return ToWeek{engine::read_json_integer<std::int32_t>(value.members().front().value)};
  const std::size_t index = engine::read_json_variant(value, kScopes);
  // A bare "to_week" matches a name but brings no week number, so it is refused before the cast,
  // which has no enumerator for 4.
  if (index == kToWeek) engine::json_invalid_type(value, "newtype variant");
  return static_cast<SimSpan>(index);
}

std::int32_t scope_last_day(const SimScope& scope, std::int64_t next_day, bool regular_season) {
  if (const auto* to_week = std::get_if<ToWeek>(&scope))
    return engine::day_number(std::int64_t{7} * to_week->week - 8);
  switch (std::get<SimSpan>(scope)) {
    case SimSpan::Day:
      return engine::day_number(next_day);
    case SimSpan::Week:
      // Regular season from day 9: floor 9 / 7 = 1, so 1 * 7 + 6 = 13; in the postseason day 9
      // gives 15.
      return engine::day_number(
          regular_season ? engine::floor_div<std::int64_t>(next_day, 7) * 7 + 6 : next_day + 6);
    case SimSpan::Round:
    case SimSpan::Phase:
      break;
  }
  return std::numeric_limits<std::int32_t>::max();
}

}  // namespace app::season
