/*
 * Reads a program's staff once and then, for each assistant, recomputes the development value from
 * the ratings of everyone else.
 */
#include "app/budget/staff_changes.hpp"

#include "engine/ratings.hpp"

namespace app::budget {

StaffWithChanges load_staff_with_changes(db::Connection& connection, std::int64_t program_id) {
  StaffWithChanges staff{load_staff(connection, StaffList::Staff, program_id), 0};
  std::vector<std::int32_t> development;
  for (const StaffRow& row : staff.rows) development.push_back(row.development);
  staff.staff_development = engine::top_four_mean(development);
  for (std::size_t i = 0; i < staff.rows.size(); ++i) {
    if (staff.rows[i].role != "assistant") continue;
    // The ratings were collected in row order, so index i is this coach's own entry. Erasing from
    // a copy leaves the full list intact for the next assistant.
    std::vector<std::int32_t> others = development;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    staff.rows[i].dev_change = engine::top_four_mean(others) - staff.staff_development;
  }
  return staff;
}

}  // namespace app::budget
