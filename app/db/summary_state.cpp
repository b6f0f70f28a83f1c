/*
 * Reads a summary's state from the first row of a cached query.
 */
#include "app/db/summary_state.hpp"

#include "app/db/rows.hpp"

namespace app::db {

SummaryState load_summary_state(Connection& connection, const char* sql) {
  auto query = connection.cached(sql);
  SummaryState state;
  if (!query->step()) return state;
  // NULL leaves `through` empty; column 1 is still read.
  if (!query->is_null(0)) state.through = strict_int(*query, 0);
  state.current = strict_int(*query, 1) != 0;
  return state;
}

}  // namespace app::db
