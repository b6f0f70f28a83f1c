/*
 * Turns staff rows into the JSON list the interface gets, copying the fields as they stand and
 * deriving nothing.
 */
#include "app/budget/staff_json.hpp"

namespace app::budget {

// What salary and dev_change mean depends on who loaded the rows: load_free_coaches puts in asking
// salaries, and dev_change is 0 unless load_staff_with_changes filled it.
Json staff_rows_json(std::span<const StaffRow> rows) {
  Json out = Json::array();
  for (const auto& row : rows)
    out.push_back(Json{{"id", row.id},
                       {"name", row.name},
                       {"role", row.role},
                       {"recruiting", row.recruiting},
                       {"scouting", row.scouting},
                       {"development", row.development},
                       {"salary", row.salary},
                       {"pitches", row.pitches},
                       {"scouts", row.scouts},
                       {"picks", row.picks},
                       {"dev_change", row.dev_change}});
  return out;
}

}  // namespace app::budget
