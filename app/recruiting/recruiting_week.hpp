#pragma once
// Closing a recruiting week: every computer program plans and makes its pitches of the week,
// the week moves on, and after week 4 the signing waves start at once.
#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/pitch_gain.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {

// Program id -> the head coach's extra pitches from the year's recruiting budget.
std::map<std::int64_t, std::uint32_t> load_head_coach_bonus(db::Connection& connection,
                                                            std::int64_t year);

// The computer programs' pitches of `week`, planned from `snapshot` as closing that week plans
// them (the week before's pitches and the head coaches' bonuses read from the save). Writes
// nothing. Failures: AppError::db.
std::vector<engine::recruiting::ComputerPitch> plan_computer_week(
    db::Connection& connection, const save::GameRow& game, std::int64_t week,
    const engine::recruiting::RecruitingSnapshot& snapshot,
    const engine::recruiting::ExpectedGainTable& gains);

// Outside the recruiting phase or weeks 1 to 4: "recruiting weeks are over", nothing written.
// The week's pitches and the week counter are one transaction; after week 4 the signing waves
// run (the player's program, if any, decides its own signings) and their failure is this
// call's, while the week stays closed. Failures: AppError::db, damaged-save errors.
void resolve_recruiting_week(db::Connection& connection);

}  // namespace app::recruiting
