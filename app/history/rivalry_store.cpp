/*
 * Reads and writes the two rivalry tables. rivalry_heat is loaded whole into running totals and
 * written back only for the pairs a caller lists, while rivalries is brought into line with a
 * fresh set of picks by deleting first and upserting after. Both tables are keyed by the ordered
 * pair program_a, program_b, so a program's rivalries must be looked for in either column. The
 * writers take a transaction and leave committing to the caller.
 */
#include "app/history/rivalry_store.hpp"

#include <set>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/history/rivalry_rows.hpp"

namespace app::history {
namespace {

using engine::history::ProgramPair;

constexpr const char* kLoadHeatSql =
    "SELECT program_a, program_b, weight, meetings, a_wins FROM rivalry_heat";
// On conflict the stored totals are replaced, not added to, so the values bound must be the full
// running totals. Writing the same totals twice changes nothing.
constexpr const char* kUpsertHeatSql =
    "INSERT INTO rivalry_heat (program_a, program_b, weight, meetings, a_wins) "
    "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (program_a, program_b) DO UPDATE SET "
    "weight = excluded.weight, meetings = excluded.meetings, a_wins = excluded.a_wins";
constexpr const char* kRivalryPairsSql = "SELECT program_a, program_b FROM rivalries";
constexpr const char* kDeleteRivalrySql =
    "DELETE FROM rivalries WHERE program_a = ?1 AND program_b = ?2";
// since is left out of the update on purpose: a continuing rivalry keeps the year it began, and
// only its heat changes.
constexpr const char* kUpsertRivalrySql =
    "INSERT INTO rivalries (program_a, program_b, since, heat) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (program_a, program_b) DO UPDATE SET heat = excluded.heat";

// Checks the range before the cast, which would otherwise turn -1 into 4294967295 meetings.
std::uint32_t strict_u32(const db::Statement& row, int column) {
  const std::int64_t value = db::strict_int(row, column);
  if (value < 0 || value > static_cast<std::int64_t>(UINT32_MAX))
    throw AppError::db("rivalry_heat column " + std::to_string(column) +
                       " does not fit an unsigned 32-bit count");
  return static_cast<std::uint32_t>(value);
}

}  // namespace

engine::history::Running load_rivalry_heat(db::Connection& connection) {
  std::vector<engine::history::RivalryHeatRow> rows;
  auto statement = connection.cached(kLoadHeatSql);
  while (statement->step()) {
    rows.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                    db::strict_real(*statement, 2), strict_u32(*statement, 3),
                    strict_u32(*statement, 4)});
  }
  // Sorting comes first because the loop below hints that each pair belongs at the end; the hint
  // saves a search only when pairs arrive in key order.
  engine::history::sort_rivalry_rows(rows);
  engine::history::Running running;
  for (const auto& row : rows)
    running.emplace_hint(running.end(), ProgramPair{row.program_a, row.program_b},
                         engine::history::RunningEntry{row.weight, row.meetings, row.a_wins});
  return running;
}

bool rivalry_heat_exists(db::Connection& connection) {
  // EXISTS gives 0 or 1, so there is a row to read even when the table is empty.
  return connection.query_int("SELECT EXISTS (SELECT 1 FROM rivalry_heat)") != 0;
}

bool rivalries_exist(db::Connection& connection) {
  return connection.query_int("SELECT EXISTS (SELECT 1 FROM rivalries)") != 0;
}

void write_rivalry_heat(db::Transaction& transaction, const engine::history::Running& running,
                        const std::vector<ProgramPair>& pairs) {
  auto statement = transaction.connection().cached(kUpsertHeatSql);
  for (const ProgramPair& pair : pairs) {
    // Every listed pair must already have an entry in running; at() does not create a missing one.
    const engine::history::RunningEntry& entry = running.at(pair);
    statement->reset();
    statement->bind_all(pair.program_a, pair.program_b, entry.weight,
                        static_cast<std::int64_t>(entry.meetings),
                        static_cast<std::int64_t>(entry.a_wins));
    statement->run();
  }
}

// With (1,2) stored since 2020 and picks (1,2) and (3,4) for 2025, (1,2) keeps 2020 and (3,4)
// starts in 2025. A stored pair that is not picked is deleted, so if it returns in a later year it
// begins again with that year. Empty picks clear the table.
void write_rivalries(db::Transaction& transaction, std::int64_t year,
                     const std::vector<engine::history::PairHeat>& picks) {
  db::Connection& connection = transaction.connection();
  // The stored pairs are copied out before any delete, so the table is not changed while it is
  // being read.
  std::set<ProgramPair> stored;
  {
    auto rows = connection.cached(kRivalryPairsSql);
    while (rows->step()) stored.insert({db::strict_int(*rows, 0), db::strict_int(*rows, 1)});
  }
  std::set<ProgramPair> picked;
  for (const auto& pick : picks) picked.insert({pick.program_a, pick.program_b});
  {
    auto statement = connection.cached(kDeleteRivalrySql);
    for (const ProgramPair& pair : stored) {
      if (picked.contains(pair)) continue;
      statement->reset();
      statement->bind_all(pair.program_a, pair.program_b);
      statement->run();
    }
  }
  auto statement = connection.cached(kUpsertRivalrySql);
  for (const auto& pick : picks) {
    statement->reset();
    // year reaches the table only for a pair that is not stored yet.
    statement->bind_all(pick.program_a, pick.program_b, year, pick.heat);
    statement->run();
  }
}

// The CASE returns whichever side is not the given program, so the caller need not know which
// column holds it.
std::vector<RivalOf> load_rivals(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT CASE WHEN program_a = ?1 THEN program_b ELSE program_a END, since, heat "
      "FROM rivalries WHERE program_a = ?1 OR program_b = ?1 "
      "ORDER BY heat DESC, program_a, program_b");
  statement->bind(1, program_id);
  std::vector<RivalOf> rivals;
  while (statement->step())
    rivals.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                      db::strict_real(*statement, 2)});
  return rivals;
}

double max_rivalry_heat(db::Connection& connection) {
  auto statement = connection.cached("SELECT MAX(heat) FROM rivalries");
  // MAX over an empty table still returns one row, holding null, so the null test is what catches
  // a save without rivalries.
  if (!statement->step() || statement->is_null(0)) return 0.0;
  return db::strict_real(*statement, 0);
}

}  // namespace app::history
