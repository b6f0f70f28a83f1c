#pragma once
// The scouting_reports table: which recruits a program has scouted, and each coach's reports
// of a week. Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/db/connection.hpp"

namespace app::recruiting {

// One coach of a staff with his reports filed in one week.
struct ScoutRow {
  std::int64_t coach_id = 0;
  std::int64_t scouting = 0;  // as stored
  std::uint32_t used = 0;
  bool head = false;  // role is exactly "head"
};

// The program's coaches in ascending id with their reports of `week` in `year`; none for no
// program.
std::vector<ScoutRow> load_scout_rows(db::Connection& connection,
                                      std::optional<std::int64_t> program_id, std::int64_t year,
                                      std::int64_t week);

// Recruits the program holds a report on, of every year.
std::unordered_set<std::int64_t> scouted_recruit_ids(db::Connection& connection,
                                                     std::int64_t program_id);

bool has_scouting_report(db::Connection& connection, std::int64_t recruit_id,
                         std::int64_t program_id);

struct ScoutingReport {
  std::int64_t recruit_id = 0;
  std::int64_t program_id = 0;
  std::int64_t coach_id = 0;
  std::int64_t year = 0;
  std::int64_t week = 0;
};

// Inside the caller's transaction; an id that is no player fails through the foreign key.
void insert_scouting_report(db::Transaction& transaction, const ScoutingReport& report);

}  // namespace app::recruiting
