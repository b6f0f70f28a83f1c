/*
 * Collects strengths rows into a map by program id; should an id repeat, its last row wins.
 */
#include "app/projection/strengths_rows.hpp"

#include "app/db/rows.hpp"

namespace app::projection {

std::optional<StrengthsMap> read_strengths_rows(db::Statement& statement) {
  StrengthsMap strengths;
  while (statement.step())
    strengths[db::strict_int(statement, 0)] = {
        db::strict_real(statement, 1), db::strict_real(statement, 2), db::strict_real(statement, 3),
        db::strict_real(statement, 4)};
  // No rows means no kept set, which callers can tell apart from a set that was read.
  if (strengths.empty()) return std::nullopt;
  return strengths;
}

}  // namespace app::projection
