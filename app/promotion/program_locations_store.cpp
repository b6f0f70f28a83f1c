/*
 * Answers where programs play, when one last changed conference and whether it won its title, from
 * the programs and seasons tables. The change is looked for in two steps: the given year's season
 * against the current conference, then, if that shows none, pairs of consecutive seasons.
 */
#include "app/promotion/program_locations_store.hpp"

#include "app/db/rows.hpp"

namespace app::promotion {

std::vector<engine::finance::ProgramLocation> load_program_locations(db::Connection& connection) {
  auto statement =
      connection.cached("SELECT id, conference_id, prestige, lat, lon FROM programs ORDER BY id");
  std::vector<engine::finance::ProgramLocation> locations;
  while (statement->step())
    locations.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                         db::strict_int(*statement, 2), db::strict_real(*statement, 3),
                         db::strict_real(*statement, 4)});
  return locations;
}

std::optional<std::int64_t> conference_change_info(db::Connection& connection,
                                                   std::int64_t program_id, std::int64_t year) {
  {
    // The IS NOT NULL test turns a season without a conference into 0; the comparison alone would
    // give NULL.
    auto moved = connection.cached(
        "SELECT s.conference_id IS NOT NULL AND s.conference_id != p.conference_id "
        "FROM seasons s JOIN programs p ON p.id = s.program_id "
        "WHERE s.program_id = ?1 AND s.year = ?2");
    moved->bind_all(program_id, year);
    if (moved->step() && db::strict_int(*moved, 0) != 0) return year;
  }
  // Seasons in conference 3 in years 5 and 6 and in conference 8 in year 7 give 6, the last year
  // before the change.
  auto last = connection.cached(
      "SELECT MAX(a.year) FROM seasons a JOIN seasons b ON b.program_id = a.program_id AND "
      "b.year = a.year + 1 WHERE a.program_id = ?1 AND a.conference_id != b.conference_id");
  last->bind(1, program_id);
  // MAX returns a row even when no pair matches, holding NULL, hence the null check rather than a
  // test of step.
  last->step();
  if (last->is_null(0)) return std::nullopt;
  return db::strict_int(*last, 0);
}

bool won_conference_title(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
  auto statement =
      connection.cached("SELECT conf_rank = 1 FROM seasons WHERE program_id = ?1 AND year = ?2");
  statement->bind_all(program_id, year);
  return statement->step() && db::strict_int(*statement, 0) != 0;
}

}  // namespace app::promotion
