/*
 * Adds up the exit fee shares due in one books year.
 */
#include "app/budget/exit_fee.hpp"

#include "app/db/rows.hpp"
#include "engine/saturating.hpp"

namespace app::budget {

std::int64_t exit_fee_instalment(db::Connection& connection, std::int64_t program_id,
                                 std::int64_t books_year) {
  auto rows = connection.cached(
      "SELECT year, exit_fee FROM conference_invites WHERE program_id = ?1 AND status = "
      "'accepted'");
  rows->bind(1, program_id);
  std::int64_t total = 0;
  while (rows->step()) {
    const std::int64_t since = engine::saturating_sum({books_year}, {db::strict_int(*rows, 0)});
    // An invite of 2030 is charged in the books of 2030 to 2034.
    if (since < 0 || since > 4) continue;
    // Each fee is truncated before adding: 1003 gives 200 a year, 1000 in all.
    total = engine::saturating_sum({total, db::strict_int(*rows, 1) / 5});
  }
  return total;
}

}  // namespace app::budget
