/*
 * Reads and changes coaches, whose place is told by program_id: a program's id while on a staff,
 * NULL while free. The three staff lists share one SELECT and one row reader and differ in their
 * condition alone. Moves come in two forms. hire_free_coach and release_assistant test the coach's
 * state inside the UPDATE and report whether a row changed, which suits ids that come from a
 * command. hire_assistant and release_coach test nothing but the id, so their caller must already
 * know where the coach is.
 */
#include "app/budget/staff_store.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/db/rows.hpp"
#include "engine/finance/coach_ratings.hpp"

namespace app::budget {
namespace {

// One condition per StaffList, each naming exactly the one parameter ?1.
constexpr std::array<std::string_view, 3> kConditions = {
    "program_id = ?1",
    "program_id = ?1 AND role = 'assistant'",
    "program_id IS NULL AND retired = 0 AND ?1 IS NULL",
};

// The enum value picks the condition, so kConditions must keep the order of StaffList. In the
// ORDER BY, role = 'assistant' is 0 or 1, which puts the head coach ahead of the assistants.
std::string staff_sql(StaffList list) {
  return "SELECT id, first_name || ' ' || last_name, role, recruiting, scouting, development,"
         " salary FROM coaches WHERE " +
         std::string(kConditions[static_cast<std::size_t>(list)]) +
         " ORDER BY role = 'assistant', id";
}

std::int32_t rating(const db::Statement& statement, int column) {
  return static_cast<std::int32_t>(db::strict_int(statement, column));
}

}  // namespace

std::vector<StaffRow> load_staff(db::Connection& connection, StaffList list,
                                 std::optional<std::int64_t> parameter) {
  auto statement = connection.cached(staff_sql(list));
  // Each condition mentions ?1, so this one bind serves all three lists. For the market it has to
  // be NULL: with a value, ?1 IS NULL is false and the list comes back empty.
  statement->bind(1, parameter);
  std::vector<StaffRow> rows;
  while (statement->step()) {
    StaffRow row;
    row.id = db::strict_int(*statement, 0);
    row.name = db::strict_text(*statement, 1);
    row.role = db::strict_text(*statement, 2);
    row.recruiting = rating(*statement, 3);
    row.scouting = rating(*statement, 4);
    row.development = rating(*statement, 5);
    row.salary = db::strict_int(*statement, 6);
    // These three are computed from the ratings at each read and aren't stored, so they can't fall
    // out of step with them.
    row.pitches = engine::finance::weekly_pitches(row.recruiting);
    row.scouts = engine::finance::weekly_scouts(row.scouting);
    row.picks = engine::finance::training_picks(row.development);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<StaffRow> load_free_coaches(db::Connection& connection) {
  std::vector<StaffRow> rows = load_staff(connection, StaffList::Market, std::nullopt);
  // Replaces the stored salary, which for a released coach is still the one from his last post.
  for (auto& row : rows)
    row.salary = engine::finance::asking_salary(row.recruiting, row.scouting, row.development);
  // Adds in 64 bits, as the first operand is widened before the others join.
  auto sum = [](const StaffRow& row) {
    return std::int64_t{row.recruiting} + row.scouting + row.development;
  };
  // Ratings 60, 50 and 40 sum to 150 and come before a sum of 149. Ties stay in the order
  // load_staff returned.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const StaffRow& a, const StaffRow& b) { return sum(a) > sum(b); });
  return rows;
}

// Repeats the market condition of kConditions, so the two must change together for the count to
// match the list. COUNT gives a row even when no coach fits, so the step needs no test.
std::int64_t count_free_coaches(db::Connection& connection) {
  auto statement =
      connection.cached("SELECT COUNT(*) FROM coaches WHERE program_id IS NULL AND retired = 0");
  statement->step();
  return db::strict_int(*statement, 0);
}

std::int64_t count_assistants(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT COUNT(*) FROM coaches WHERE program_id = ?1 AND role = 'assistant'");
  statement->bind(1, program_id);
  statement->step();
  return db::strict_int(*statement, 0);
}

// Dividing by 3.0 forces a real result; dividing by 3 would cut 181 / 3 down to 60. A coach is
// found whether he is free, employed or retired.
std::optional<double> coach_mean_rating(db::Connection& connection, std::int64_t coach_id) {
  auto statement = connection.cached(
      "SELECT (recruiting + scouting + development) / 3.0 FROM coaches WHERE id = ?1");
  statement->bind(1, coach_id);
  if (!statement->step()) return std::nullopt;
  return db::strict_real(*statement, 0);
}

// Test and change are one statement, so no separate read has to establish that the coach is free.
bool hire_free_coach(db::Transaction& transaction, std::int64_t coach_id, std::int64_t program_id,
                     std::int64_t salary) {
  db::Connection& connection = transaction.connection();
  auto statement = connection.cached(
      "UPDATE coaches SET program_id = ?2, role = 'assistant', salary = ?3 WHERE id = ?1 AND "
      "program_id IS NULL AND retired = 0");
  statement->bind_all(coach_id, program_id, salary);
  statement->run();
  // sqlite3_changes reports on the latest completed change of the connection, so it must be read
  // before another statement writes.
  return sqlite3_changes(connection.handle()) > 0;
}

// The program and the role are part of the condition, so neither another program's coach nor a
// head coach can be released this way.
bool release_assistant(db::Transaction& transaction, std::int64_t coach_id,
                       std::int64_t program_id) {
  db::Connection& connection = transaction.connection();
  auto statement = connection.cached(
      "UPDATE coaches SET program_id = NULL WHERE id = ?1 AND program_id = ?2 AND role = "
      "'assistant'");
  statement->bind_all(coach_id, program_id);
  statement->run();
  return sqlite3_changes(connection.handle()) > 0;
}

// Works for any role and any program. staff_market_step passes ids planned from the program's own
// assistants.
void release_coach(db::Transaction& transaction, std::int64_t coach_id) {
  auto statement =
      transaction.connection().cached("UPDATE coaches SET program_id = NULL WHERE id = ?1");
  statement->bind(1, coach_id);
  statement->run();
}

// Overwrites program, role and salary even if the coach is on another staff; use hire_free_coach
// where that isn't settled beforehand.
void hire_assistant(db::Transaction& transaction, std::int64_t coach_id, std::int64_t program_id,
                    std::int64_t salary) {
  auto statement = transaction.connection().cached(
      "UPDATE coaches SET program_id = ?2, role = 'assistant', salary = ?3 WHERE id = ?1");
  statement->bind_all(coach_id, program_id, salary);
  statement->run();
}

std::int64_t staff_scouting_sum(db::Connection& connection, std::int64_t program_id) {
  // SUM over no rows is NULL, which COALESCE turns into 0 so that the strict read gets an integer.
  auto sum =
      connection.cached("SELECT COALESCE(SUM(scouting), 0) FROM coaches WHERE program_id = ?1");
  sum->bind(1, program_id);
  sum->step();
  return db::strict_int(*sum, 0);
}

std::optional<CoachPost> load_coach_post(db::Connection& connection, std::int64_t coach_id) {
  auto row = connection.cached("SELECT program_id, recruiting, role FROM coaches WHERE id = ?1");
  row->bind(1, coach_id);
  if (!row->step()) return std::nullopt;
  // A free coach gives a post with an empty program_id, which differs from the empty result for an
  // unknown id.
  return CoachPost{row->column_optional_int(0), db::strict_int(*row, 1), db::strict_text(*row, 2)};
}

}  // namespace app::budget
