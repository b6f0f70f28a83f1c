/*
 * Gathers the inputs for the staff's weekly allowances and leaves the formulas to the engine.
 * Ratings come from the caller or the staff rows, money from program_budget_split, and the head
 * coach's share is added on top of the rating's share.
 */
#include "app/recruiting/staff_capacity.hpp"

#include <algorithm>

#include "app/budget/budget_store.hpp"
#include "app/budget/staff_store.hpp"
#include "app/recruiting/scouting_store.hpp"
#include "engine/finance/coach_ratings.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {

// With rating 80 and 250,000 of recruiting money a head coach gets 2 + 3 + 2 = 7 pitches; any
// other role stops at 5 without reading the budget.
std::uint32_t coach_weekly_pitches(db::Connection& connection, std::int64_t program_id,
                                   std::uint8_t rating, std::string_view role) {
  const std::uint32_t base = engine::finance::weekly_pitches(rating);
  if (role != "head") return base;
  return base + engine::recruiting::head_coach_bonus(
                    budget::program_budget_split(connection, program_id).recruiting);
}

std::vector<engine::recruiting::ScoutingSlot> scouting_capacity(
    db::Connection& connection, std::optional<std::int64_t> program_id, std::int64_t year,
    std::int64_t week) {
  // Worked out once before the loop and added to head rows alone.
  const std::uint32_t bonus =
      program_id ? engine::finance::head_coach_scouting_bonus(
                       budget::program_budget_split(connection, *program_id).recruiting)
                 : 0;
  std::vector<engine::recruiting::ScoutingSlot> slots;
  for (const ScoutRow& row : load_scout_rows(connection, program_id, year, week)) {
    // Clamped while still 64 bits wide, so the narrowing cannot wrap.
    const auto scouting = static_cast<std::int32_t>(std::clamp<std::int64_t>(row.scouting, 0, 100));
    slots.push_back({row.coach_id, row.used,
                     engine::finance::weekly_scouts(scouting) + (row.head ? bonus : 0)});
  }
  return slots;
}

std::uint64_t scouting_coverage(db::Connection& connection, std::int64_t program_id) {
  const std::int64_t summed = budget::staff_scouting_sum(connection, program_id);
  const std::int64_t money = budget::program_budget_split(connection, program_id).recruiting;
  // A negative sum counts as zero, since casting it to unsigned would give a huge coverage.
  return engine::finance::money_scouting_coverage(money) +
         static_cast<std::uint64_t>(std::max<std::int64_t>(summed, 0));
}

}  // namespace app::recruiting
