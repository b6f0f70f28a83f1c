/*
 * Drains the caller's statement into a map, with conference_first set for rank 1 alone.
 */
#include "app/stats/finish_map.hpp"

#include "app/db/rows.hpp"

namespace app::stats {

FinishMap collect_finish_map(db::Statement& rows) {
  FinishMap finishes;
  while (rows.step()) {
    const std::pair key{db::strict_int(rows, 0), db::strict_int(rows, 1)};
    // The values follow the field order of SeasonFinish, hence column 3 before column 2.
    finishes[key] = {db::strict_int(rows, 3) == 1,
                     engine::history::read_stored_finish(db::strict_text(rows, 2)),
                     db::strict_int(rows, 4)};
  }
  return finishes;
}

}  // namespace app::stats
