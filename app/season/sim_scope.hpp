#pragma once
// What one `sim` call plays: a day, the rest of the week, the current postseason round, the
// rest of the phase, or up to a chosen week.
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/json_read.hpp"

namespace app::season {

enum class SimSpan { Day, Week, Round, Phase };
struct ToWeek {
  std::int32_t week = 0;
  bool operator==(const ToWeek&) const = default;
};
using SimScope = std::variant<SimSpan, ToWeek>;

// "day", "week", "round", "phase" (or {"day": null}, ...) or {"to_week": n} with n a signed
// 32-bit integer. Throws engine::JsonReadError.
SimScope read_sim_scope(const engine::JsonValue& value);

// The last day the scope plays from the year's next unplayed day: the day itself; the end of
// its calendar week in the regular season, six days on in the postseason; 7n - 8 for week n,
// clamped to 32 bits; no limit (the largest day) for the round and the phase.
std::int32_t scope_last_day(const SimScope& scope, std::int64_t next_day, bool regular_season);

}  // namespace app::season
