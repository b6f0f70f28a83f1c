#pragma once
// A staff's weekly allowances in the pitching weeks: pitches per coach, scouting reports per
// coach, and how many recruits the staff sees without a report. Each comes from the coach's
// rating and, for the head coach, the recruiting money of the program's latest books. Reads
// only; use is counted from the week's rows each time. Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/scouting_slots.hpp"

namespace app::recruiting {

// 2 + min(rating, 100) / 25, plus for the role "head" one per 100,000 of recruiting money (at
// most 10).
std::uint32_t coach_weekly_pitches(db::Connection& connection, std::int64_t program_id,
                                   std::uint8_t rating, std::string_view role);

// One slot per coach of the program in ascending id: reports filed in the week and
// 1 + clamp(scouting, 0, 100) / 34, the head coach with one more per 150,000 of recruiting
// money (at most 6). No program: none.
std::vector<engine::recruiting::ScoutingSlot> scouting_capacity(
    db::Connection& connection, std::optional<std::int64_t> program_id, std::int64_t year,
    std::int64_t week);

// The staff's summed scouting ratings plus one per 5,000 of recruiting money.
std::uint64_t scouting_coverage(db::Connection& connection, std::int64_t program_id);

}  // namespace app::recruiting
