/*
 * Reads and writes the facilities and projects tables for one program or for the whole save. A
 * facility row holds its level and the year it opened, and its age is derived from that year when
 * needed. Projects are inserted as open, and finish_ready_projects later moves their target level
 * into the facility row and marks them done. Decay works on the same rows and passes over
 * facilities that still have an open project, so both yearly updates rely on the done flag.
 */
#include "app/budget/facility_store.hpp"

#include "app/db/rows.hpp"
#include "engine/finance/facility_rules.hpp"

namespace app::budget {
namespace {

using engine::finance::FacilityKind;
using engine::finance::kFacilityKinds;

// The enum value serves as the array slot, so the kinds must number from 0 without gaps and stay
// within the five slots of the arrays.
std::size_t index_of(FacilityKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id) {
  FacilityLevels levels;
  // Each slot gets its own kind and level 0 up front, because the query returns nothing for a kind
  // that has no row.
  for (FacilityKind kind : kFacilityKinds) levels[index_of(kind)] = {kind, 0};
  auto statement = connection.cached("SELECT kind, level FROM facilities WHERE program_id = ?1");
  statement->bind(1, program_id);
  while (statement->step()) {
    const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 0));
    if (kind) levels[index_of(*kind)].level = db::strict_byte(*statement, 1);
  }
  return levels;
}

// Unlike load_facility_levels this adds no entry for a kind without a row, and the order is that
// of the stored text, not of the enum.
std::vector<engine::finance::FacilityLevel> load_facility_rows(db::Connection& connection,
                                                               std::int64_t program_id) {
  auto statement =
      connection.cached("SELECT kind, level FROM facilities WHERE program_id = ?1 ORDER BY kind");
  statement->bind(1, program_id);
  std::vector<engine::finance::FacilityLevel> rows;
  while (statement->step())
    if (const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 0)))
      rows.push_back({*kind, db::strict_byte(*statement, 1)});
  return rows;
}

std::unordered_map<std::int64_t, std::vector<engine::finance::FacilityLevel>>
load_facility_level_map(db::Connection& connection) {
  auto statement =
      connection.cached("SELECT program_id, kind, level FROM facilities ORDER BY program_id, kind");
  // An entry comes into being when the first row of a known kind is appended, so a program whose
  // rows are all of unknown kinds is absent too.
  std::unordered_map<std::int64_t, std::vector<engine::finance::FacilityLevel>> levels;
  while (statement->step())
    if (const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 1)))
      levels[db::strict_int(*statement, 0)].push_back({*kind, db::strict_byte(*statement, 2)});
  return levels;
}

AgedFacilities load_facilities(db::Connection& connection, std::int64_t program_id,
                               std::int64_t year) {
  AgedFacilities facilities;
  // Marks the kinds already filled from a row, since a slot at level 0 may be either untouched or
  // really stored as 0.
  std::array<bool, kFacilityKinds.size()> seen{};
  for (FacilityKind kind : kFacilityKinds) facilities[index_of(kind)] = {kind, 0, 0};
  auto statement =
      connection.cached("SELECT kind, level, opened_year FROM facilities WHERE program_id = ?1");
  statement->bind(1, program_id);
  while (statement->step()) {
    const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 0));
    // The first row of a kind counts and later ones are passed over.
    if (!kind || seen[index_of(*kind)]) continue;
    seen[index_of(*kind)] = true;
    // A facility opened in year 3 and seen from year 10 gets age 7. An opening year after `year`
    // would give a negative age.
    facilities[index_of(*kind)] = {*kind, db::strict_byte(*statement, 1),
                                   year - db::strict_int(*statement, 2)};
  }
  return facilities;
}

// A kind appears once for each open project on it. start_facility_project searches this list to
// refuse a second project on the same kind.
std::vector<FacilityKind> load_open_projects(db::Connection& connection, std::int64_t program_id) {
  auto statement =
      connection.cached("SELECT kind FROM projects WHERE program_id = ?1 AND done = 0");
  statement->bind(1, program_id);
  std::vector<FacilityKind> kinds;
  while (statement->step())
    if (const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 0)))
      kinds.push_back(*kind);
  return kinds;
}

// The renovation column holds 0 or 1, and any value other than 0 is read as true.
std::vector<engine::finance::OpenProject> load_open_project_rows(db::Connection& connection,
                                                                 std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT kind, to_level, ready_year, renovation FROM projects WHERE program_id = ?1 AND "
      "done = 0 ORDER BY id");
  statement->bind(1, program_id);
  std::vector<engine::finance::OpenProject> projects;
  while (statement->step())
    if (const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 0)))
      projects.push_back({*kind, db::strict_int(*statement, 1), db::strict_int(*statement, 2),
                          db::strict_int(*statement, 3) != 0});
  return projects;
}

// Renovations are filtered out in the query because their to_level is the level the facility
// already had, so they would look like another upgrade to it.
std::vector<engine::finance::FinishedUpgrade> load_finished_upgrades(db::Connection& connection,
                                                                     std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT kind, to_level, cost, ready_year FROM projects WHERE program_id = ?1 AND done = 1 "
      "AND renovation = 0 ORDER BY id");
  statement->bind(1, program_id);
  std::vector<engine::finance::FinishedUpgrade> upgrades;
  while (statement->step())
    if (const auto kind = engine::finance::parse_facility_kind(db::strict_text(*statement, 0)))
      upgrades.push_back({*kind, db::strict_int(*statement, 1), db::strict_int(*statement, 2),
                          db::strict_int(*statement, 3)});
  return upgrades;
}

bool has_facilities(db::Connection& connection) {
  // EXISTS yields 1 or 0 and can stop at the first row, so the table isn't counted.
  return connection.query_int("SELECT EXISTS (SELECT 1 FROM facilities)") != 0;
}

void insert_facility(db::Transaction& transaction, std::int64_t program_id,
                     engine::finance::FacilityKind kind, std::int64_t level,
                     std::int64_t opened_year) {
  auto statement = transaction.connection().cached(
      "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (?1, ?2, ?3, ?4)");
  statement->bind_all(program_id, engine::finance::facility_kind_text(kind), level, opened_year)
      .run();
}

// The insert names neither id nor done, so the table supplies both. The other queries find a new
// project by done = 0.
void insert_project(db::Transaction& transaction, const NewProject& project) {
  auto statement = transaction.connection().cached(
      "INSERT INTO projects (program_id, kind, to_level, cost, started_year, ready_year, "
      "renovation) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  statement->bind_all(project.program_id, engine::finance::facility_kind_text(project.kind),
                      project.to_level, project.cost, project.started_year, project.ready_year,
                      project.renovation ? 1 : 0);
  statement->run();
}

// Two updates that must run in this order, because the first one finds its projects by done = 0
// and would match none once they were marked. A facility at level 2 with a project to level 3
// ready in year 7 becomes level 3, opened in year 7, when year 7 or a later one is passed in;
// opened_year takes the year passed in, not ready_year. A renovation carries the current level as
// its target, so it normally changes just opened_year.
void finish_ready_projects(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  // The EXISTS repeats the conditions of the inner SELECT. Without it, a facility that has no due
  // project would get the NULL that MAX gives over no rows. Change both places together.
  auto finish = connection.cached(
      "UPDATE facilities SET level = (SELECT MAX(p.to_level) FROM projects p"
      " WHERE p.program_id = facilities.program_id AND p.kind = facilities.kind"
      " AND p.done = 0 AND p.ready_year <= ?1), opened_year = ?1"
      " WHERE EXISTS (SELECT 1 FROM projects p WHERE p.program_id = facilities.program_id"
      " AND p.kind = facilities.kind AND p.done = 0 AND p.ready_year <= ?1)");
  finish->bind(1, year);
  finish->run();
  // Uses the same year limit as the update above, so projects that are ready later stay open.
  auto mark = connection.cached("UPDATE projects SET done = 1 WHERE done = 0 AND ready_year <= ?1");
  mark->bind(1, year);
  mark->run();
}

// Setting opened_year to `year` minus kDecayAge is what spaces the losses: the age drops back to
// kDecayAge, and another kYearsBetweenDecays years must pass before the condition holds again. One
// call takes at most one level, however old the facility is. The level > 0 test keeps the level
// from going negative, and an open project holds off the loss until it is done.
void decay_neglected_facilities(db::Transaction& transaction, std::int64_t year) {
  auto statement = transaction.connection().cached(
      "UPDATE facilities SET level = level - 1, opened_year = ?1 - ?2"
      " WHERE level > 0 AND ?1 - opened_year >= ?2 + ?3"
      " AND NOT EXISTS (SELECT 1 FROM projects p WHERE p.program_id = facilities.program_id"
      " AND p.kind = facilities.kind AND p.done = 0)");
  statement->bind_all(year, engine::finance::kDecayAge, engine::finance::kYearsBetweenDecays);
  statement->run();
}

}  // namespace app::budget
