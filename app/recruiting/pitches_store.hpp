#pragma once
// The computer programs' side of recruit_pitches: what each program pitched last week and the
// rows of this week's computer pitches.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {

// Program id -> the recruits it pitched in `week` of `year`, ascending (week 0: nobody).
std::map<std::int64_t, std::vector<std::int64_t>> load_week_pitches(db::Connection& connection,
                                                                    std::int64_t year,
                                                                    std::int64_t week);

// One row per pitch, inside the caller's transaction; computer pitches never bust.
void write_computer_pitches(db::Transaction& transaction, std::int64_t year, std::int64_t week,
                            std::span<const engine::recruiting::ComputerPitch> pitches);

}  // namespace app::recruiting
