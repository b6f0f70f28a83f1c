#include "app/world/seed_rosters.hpp"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "app/budget/ensure_facilities.hpp"
#include "app/db/kept_value.hpp"
#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "app/recruiting/player_store.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/save/game_row_store.hpp"

namespace app::world {
namespace {

constexpr std::int64_t kPitchingWeeks = 4;
constexpr std::int64_t kSigningWeek = 5;

// A column value of any SQLite type, taken over unchanged.
using Value = std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)>;

struct Rows {
  std::vector<std::string> columns;
  std::vector<std::vector<Value>> values;
};

// The save's main database into the copy's, 256 pages a step; busy and locked steps are retried
// at once (nothing else writes the save meanwhile).
void copy_database(db::Connection& from, db::Connection& to) {
  sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
  if (backup == nullptr) db::throw_db_error(to.handle());
  int rc;
  do {
    rc = sqlite3_backup_step(backup, 256);
  } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
  sqlite3_backup_finish(backup);
  db::forget_kept_values(to.handle());  // the copy's rows changed uncounted
  if (rc != SQLITE_DONE) throw AppError::db(sqlite3_errstr(rc));
}

// The signed players of the class, every column of each, in id order.
Rows signed_class(db::Connection& copy, std::int64_t class_year) {
  auto statement =
      copy.prepare("SELECT * FROM players WHERE status='rostered' AND hs_class=?1 ORDER BY id");
  statement.bind(1, class_year);
  Rows rows;
  const int count = sqlite3_column_count(statement.handle());
  for (int i = 0; i < count; ++i)
    rows.columns.emplace_back(sqlite3_column_name(statement.handle(), i));
  while (statement.step()) {
    std::vector<Value> row;
    row.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      row.emplace_back(sqlite3_value_dup(sqlite3_column_value(statement.handle(), i)),
                       &sqlite3_value_free);
      if (!row.back()) throw AppError::db(sqlite3_errstr(SQLITE_NOMEM));
    }
    rows.values.push_back(std::move(row));
  }
  return rows;
}

// The column names are the players table's own, read back from the copy's schema; they are
// quoted as identifiers all the same.
std::string insert_sql(const std::vector<std::string>& columns) {
  std::string names;
  std::string marks;
  for (const auto& column : columns) {
    if (!names.empty()) names += ",", marks += ",";
    names += '"';
    for (char c : column) names += c == '"' ? std::string("\"\"") : std::string(1, c);
    names += '"';
    marks += "?";
  }
  return "INSERT INTO players (" + names + ") VALUES (" + marks + ")";
}

void replace_freshmen(db::Connection& connection, std::int64_t class_year, const Rows& rows) {
  db::Transaction transaction(connection);
  recruiting::delete_class(transaction, class_year);
  auto insert = connection.cached(insert_sql(rows.columns));
  for (const auto& row : rows.values) {
    insert->reset();
    for (std::size_t i = 0; i < row.size(); ++i)
      if (sqlite3_bind_value(insert->handle(), static_cast<int>(i + 1), row[i].get()) != SQLITE_OK)
        db::throw_db_error(connection.handle());
    insert->run();
  }
  transaction.commit();
}

// Last year's recruiting in the copy, every program choosing for itself.
void recruit_last_year(db::Connection& copy, std::uint64_t seed, std::int64_t class_year) {
  copy.exec("PRAGMA foreign_keys = 1");
  {
    db::Transaction transaction(copy);
    recruiting::delete_class(transaction, class_year);
    save::rewind_to_recruiting(transaction, class_year);
    recruiting::generate_recruit_class(transaction, seed, class_year);
    transaction.commit();
  }
  for (std::int64_t week = 1; week <= kPitchingWeeks; ++week)
    recruiting::resolve_recruiting_week(copy);
  if (save::load_recruiting_week(copy) == kSigningWeek)
    recruiting::run_signing_waves(copy, std::nullopt, recruiting::PlayerSigning::Automatic);
}

}  // namespace

void seed_rosters(db::Connection& connection, std::uint64_t seed, std::int32_t start_year) {
  budget::ensure_facilities(connection);
  const std::int64_t class_year = std::int64_t{start_year} - 1;

  db::Connection copy = db::open_memory_save();
  copy_database(connection, copy);
  recruit_last_year(copy, seed, class_year);
  const Rows rows = signed_class(copy, class_year);
  replace_freshmen(connection, class_year, rows);
}

}  // namespace app::world
