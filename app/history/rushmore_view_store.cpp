/*
 * Runs one query per view and turns the rows into plain structs, with names joined in by SQL. A
 * left join that finds no row yields a null name, which optional_text passes on as an empty
 * optional, so an arrival can outlive the player or coach it refers to. The scope always takes two
 * neighbouring parameters, bound by bind_scope.
 */
#include "app/history/rushmore_view_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::history {
namespace {

using engine::history::Scope;

// The null test comes first so that strict_text is asked just for columns that hold a value.
std::optional<std::string> optional_text(const db::Statement& row, int column) {
  if (row.is_null(column)) return std::nullopt;
  return db::strict_text(row, column);
}

// Fills parameters first and first + 1, so a query must number its scope and scope_id in that
// order.
template <class Statement>
void bind_scope(Statement& statement, int first, const Scope& scope) {
  statement->bind(first, engine::history::scope_text(scope.kind))
      .bind(first + 1, engine::history::scope_stored_id(scope));
}

}  // namespace

std::unordered_map<std::int64_t, FaceRow> load_scope_faces(db::Connection& connection,
                                                           const Scope& scope) {
  auto rows = connection.cached(
      "SELECT player_id, year, picked_by FROM rushmore_faces WHERE scope = ?1 AND scope_id = ?2");
  bind_scope(rows, 1, scope);
  std::unordered_map<std::int64_t, FaceRow> faces;
  while (rows->step())
    faces[db::strict_int(*rows, 0)] = {db::strict_int(*rows, 1), db::strict_optional_int(*rows, 2)};
  return faces;
}

// The inner join on players drops arrivals without a player row, while the left joins keep those
// whose replaced player or coach is missing: joining text to null with || gives null. The subquery
// takes the school of the latest season, and the higher program id when one year has several.
std::vector<MountainEvent> load_mountain_events(db::Connection& connection, const Scope& scope) {
  auto rows = connection.cached(
      "SELECT e.year, e.player_id, p.first_name || ' ' || p.last_name, "
      "(SELECT g.school FROM player_seasons s JOIN programs g ON g.id = s.program_id "
      "WHERE s.player_id = e.player_id ORDER BY s.year DESC, s.program_id DESC LIMIT 1), "
      "e.replaced_id, "
      "r.first_name || ' ' || r.last_name, c.first_name || ' ' || c.last_name "
      "FROM rushmore_events e JOIN players p ON p.id = e.player_id "
      "LEFT JOIN players r ON r.id = e.replaced_id LEFT JOIN coaches c ON c.id = e.picked_by "
      "WHERE e.scope = ?1 AND e.scope_id = ?2 ORDER BY e.year DESC, e.rowid DESC");
  bind_scope(rows, 1, scope);
  std::vector<MountainEvent> events;
  while (rows->step())
    events.push_back({db::strict_int(*rows, 0), db::strict_int(*rows, 1), db::strict_text(*rows, 2),
                      optional_text(*rows, 3).value_or(""), db::strict_optional_int(*rows, 4),
                      optional_text(*rows, 5), optional_text(*rows, 6)});
  return events;
}

// Picks are left out by the null test on picked_by. The year is parameter 1, so the scope starts
// at 2 and fills 2 and 3.
std::vector<Carving> load_year_carvings(db::Connection& connection, std::int64_t year,
                                        const Scope& scope) {
  auto rows = connection.cached(
      "SELECT e.player_id, e.replaced_id, r.first_name || ' ' || r.last_name "
      "FROM rushmore_events e LEFT JOIN players r ON r.id = e.replaced_id "
      "WHERE e.year = ?1 AND e.scope = ?2 AND e.scope_id = ?3 AND e.picked_by IS NULL "
      "ORDER BY e.rowid");
  rows->bind(1, year);
  bind_scope(rows, 2, scope);
  std::vector<Carving> carvings;
  while (rows->step())
    carvings.push_back(
        {db::strict_int(*rows, 0), db::strict_optional_int(*rows, 1), optional_text(*rows, 2)});
  return carvings;
}

// The inner join gives no row when either the program or its conference is missing, so both cases
// end in the same error.
ProgramHome load_program_home(db::Connection& connection, std::int64_t program_id) {
  auto row = connection.cached(
      "SELECT c.id, c.name, p.school FROM programs p JOIN conferences c ON c.id = p.conference_id "
      "WHERE p.id = ?1");
  row->bind(1, program_id);
  if (!row->step()) throw AppError::no_rows();
  return {db::strict_int(*row, 0), db::strict_text(*row, 1), db::strict_text(*row, 2)};
}

}  // namespace app::history
