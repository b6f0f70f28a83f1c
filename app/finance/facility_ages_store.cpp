/*
 * Loads the facilities of every program in one query and groups them by program id, turning each
 * opening year into an age.
 */
#include "app/finance/facility_ages_store.hpp"

#include "app/db/rows.hpp"

namespace app::finance {

std::unordered_map<std::int64_t, std::vector<engine::finance::AgedFacility>> load_all_facilities(
    db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT program_id, kind, level, opened_year FROM facilities ORDER BY program_id, kind");
  std::unordered_map<std::int64_t, std::vector<engine::finance::AgedFacility>> facilities;
  while (statement->step()) {
    const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 1));
    if (!kind) continue;
    // Opened in 2020 and read for 2025 gives age 5; an opening year after `year` gives a negative
    // age.
    facilities[db::strict_int(*statement, 0)].push_back(
        {*kind, db::strict_byte(*statement, 2), year - db::strict_int(*statement, 3)});
  }
  return facilities;
}

}  // namespace app::finance
