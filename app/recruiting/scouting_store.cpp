/*
 * Reads and writes scouting reports from two sides: by program, to tell which recruits are known,
 * and by coach and week, to tell how much of the staff's work is used up. A new report therefore
 * counts in both at once.
 */
#include "app/recruiting/scouting_store.hpp"

#include "app/db/rows.hpp"

namespace app::recruiting {

// The subquery counts per coach, so one without reports that week is still listed, with 0 used. An
// absent program id binds as NULL, which equals nothing in SQL and so gives an empty list.
std::vector<ScoutRow> load_scout_rows(db::Connection& connection,
                                      std::optional<std::int64_t> program_id, std::int64_t year,
                                      std::int64_t week) {
  auto rows = connection.cached(
      "SELECT c.id, c.scouting, (SELECT COUNT(*) FROM scouting_reports s WHERE s.coach_id = c.id "
      "AND s.year = ?2 AND s.week = ?3), c.role = 'head' FROM coaches c WHERE c.program_id = ?1 "
      "ORDER BY c.id");
  rows->bind_all(program_id, year, week);
  std::vector<ScoutRow> scouts;
  while (rows->step()) {
    scouts.push_back({db::strict_int(*rows, 0), db::strict_int(*rows, 1),
                      static_cast<std::uint32_t>(db::strict_int(*rows, 2)),
                      db::strict_int(*rows, 3) != 0});
  }
  return scouts;
}

std::unordered_set<std::int64_t> scouted_recruit_ids(db::Connection& connection,
                                                     std::int64_t program_id) {
  auto rows = connection.cached("SELECT recruit_id FROM scouting_reports WHERE program_id = ?1");
  rows->bind(1, program_id);
  std::unordered_set<std::int64_t> ids;
  while (rows->step()) ids.insert(db::strict_int(*rows, 0));
  return ids;
}

// EXISTS yields one row holding 0 or 1 whether or not a report is found, so the step needs no
// test.
bool has_scouting_report(db::Connection& connection, std::int64_t recruit_id,
                         std::int64_t program_id) {
  auto exists = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM scouting_reports WHERE recruit_id = ?1 AND program_id = ?2)");
  exists->bind_all(recruit_id, program_id);
  exists->step();
  return db::strict_int(*exists, 0) != 0;
}

// A plain INSERT, so a constraint violation is raised as an error instead of being skipped;
// callers check for an existing report first.
void insert_scouting_report(db::Transaction& transaction, const ScoutingReport& report) {
  auto insert = transaction.connection().cached(
      "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  insert->bind_all(report.recruit_id, report.program_id, report.coach_id, report.year, report.week);
  insert->run();
}

}  // namespace app::recruiting
