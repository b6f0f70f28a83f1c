/*
 * Reads and writes the money columns of `programs` and the rows of `budgets`. Readers take a
 * connection, while writers take a transaction, so their changes last only if the caller commits.
 * Whole books rows pass through one column list that is matched by position to
 * `kBudgetLineFields`, for reading and inserting alike. The updates do not look at how many rows
 * they touched, so a program or year without a row is left unchanged in silence.
 */
#include "app/budget/budget_store.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::budget {

BudgetSplit program_budget_split(db::Connection& connection, std::int64_t program_id) {
  // Sorting by year downwards and taking one row picks the latest books without knowing the game
  // year.
  auto statement = connection.cached(
      "SELECT development, recruiting FROM budgets WHERE program_id = ?1 ORDER BY year DESC "
      "LIMIT 1");
  statement->bind(1, program_id);
  if (!statement->step()) return {};
  return {db::strict_int(*statement, 0), db::strict_int(*statement, 1)};
}

std::map<std::int64_t, std::int64_t> load_recruiting_budgets(db::Connection& connection,
                                                             std::int64_t year) {
  auto rows = connection.cached("SELECT program_id, recruiting FROM budgets WHERE year = ?1");
  rows->bind(1, year);
  std::map<std::int64_t, std::int64_t> budgets;
  while (auto row = db::next_id_pair_row(*rows)) budgets[row->first] = row->second;
  return budgets;
}

std::int64_t load_reserves(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached("SELECT reserves FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::no_rows();
  return db::strict_int(*statement, 0);
}

void charge_project(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                    std::int64_t cost) {
  // Both updates run in the caller's transaction, so the reserves and the projects line change
  // together or not at all. With reserves of 500 and a cost of 120, the reserves become 380 and a
  // projects line of 30 becomes 150. The sum is applied as given: whether the program can afford
  // it has to be settled before the call.
  db::Connection& connection = transaction.connection();
  auto reserves = connection.cached("UPDATE programs SET reserves = reserves - ?2 WHERE id = ?1");
  reserves->bind_all(program_id, cost);
  reserves->run();
  auto books = connection.cached(
      "UPDATE budgets SET projects = projects + ?3 WHERE program_id = ?1 AND year = ?2");
  // The cost is the third parameter here but the second one above, so the bind order differs
  // between the two statements.
  books->bind_all(program_id, year, cost);
  books->run();
}

namespace {

// The books' columns in BudgetLines order, for both the reader and the writer.
constexpr const char* kLineColumns =
    "year, conference, tickets, postseason, boosters, donors, camps, university, salaries, "
    "scholarships, upkeep, travel, operations, exit_fee, development, recruiting, projects, "
    "home_games, demand, fans, ticket_price";

}  // namespace

std::vector<engine::finance::BudgetLines> load_budget_history(db::Connection& connection,
                                                              std::int64_t program_id) {
  // Sorting by year gives callers the newest books at the back, which the budget view relies on.
  auto rows = connection.cached(std::string("SELECT ") + kLineColumns +
                                " FROM budgets WHERE program_id = ?1 ORDER BY year");
  rows->bind(1, program_id);
  std::vector<engine::finance::BudgetLines> history;
  while (rows->step()) {
    engine::finance::BudgetLines& lines = history.emplace_back();
    // Column i is stored through the member pointer of field i, so `kLineColumns` and
    // `kBudgetLineFields` must list the same lines in the same order. Swapping two names in only
    // one of them would put the amounts into the wrong lines without an error.
    for (std::size_t i = 0; i < engine::finance::kBudgetLineFields.size(); ++i)
      lines.*engine::finance::kBudgetLineFields[i].member =
          db::strict_int(*rows, static_cast<int>(i));
  }
  return history;
}

std::optional<BudgetSplit> load_allocation(db::Connection& connection, std::int64_t program_id,
                                           std::int64_t year) {
  auto statement = connection.cached(
      "SELECT development, recruiting FROM budgets WHERE program_id = ?1 AND year = ?2");
  statement->bind_all(program_id, year);
  // An empty result tells "no books for this year" apart from books whose two lines are both 0,
  // which `program_budget_split` does not.
  if (!statement->step()) return std::nullopt;
  return BudgetSplit{db::strict_int(*statement, 0), db::strict_int(*statement, 1)};
}

void store_allocation(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                      const BudgetSplit& split) {
  // This only updates: it never opens books, so the row has to exist already, as `load_allocation`
  // can tell.
  auto statement = transaction.connection().cached(
      "UPDATE budgets SET development = ?3, recruiting = ?4 WHERE program_id = ?1 AND year = ?2");
  statement->bind_all(program_id, year, split.development, split.recruiting);
  statement->run();
}

void store_reserves(db::Transaction& transaction, std::int64_t program_id, std::int64_t reserves) {
  // The new value replaces the old one outright, unlike the subtraction in `charge_project`, so it
  // must be worked out from the reserves as they stand in this transaction.
  auto statement =
      transaction.connection().cached("UPDATE programs SET reserves = ?2 WHERE id = ?1");
  statement->bind_all(program_id, reserves);
  statement->run();
}

void store_program_money(db::Transaction& transaction, std::int64_t program_id,
                         std::int64_t reserves, std::int64_t grant) {
  auto statement = transaction.connection().cached(
      "UPDATE programs SET reserves = ?2, university_grant = ?3 WHERE id = ?1");
  statement->bind_all(program_id, reserves, grant);
  statement->run();
}

std::optional<std::int64_t> load_university_grant(db::Connection& connection,
                                                  std::int64_t program_id) {
  auto statement = connection.cached("SELECT university_grant FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::no_rows();
  // NULL is tested before the strict read, which accepts integers only. A missing program is an
  // error, but a program without a grant is a normal state.
  if (statement->is_null(0)) return std::nullopt;
  return db::strict_int(*statement, 0);
}

void insert_books(db::Transaction& transaction, std::int64_t program_id,
                  const engine::finance::BudgetLines& lines) {
  // There are 22 placeholders: the program id and the 21 columns of `kLineColumns`. A new line
  // needs a column, a field and a placeholder.
  auto statement = transaction.connection().cached(
      std::string("INSERT INTO budgets (program_id, ") + kLineColumns +
      ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, "
      "?18, ?19, ?20, ?21, ?22)");
  statement->bind(1, program_id);
  const auto& fields = engine::finance::kBudgetLineFields;
  // Parameters count from 1 and the first is the program id, so field 0, the year, goes to ?2 and
  // field 20 to ?22.
  for (std::size_t i = 0; i < fields.size(); ++i)
    statement->bind(static_cast<int>(i) + 2, lines.*fields[i].member);
  statement->run();
}

}  // namespace app::budget
