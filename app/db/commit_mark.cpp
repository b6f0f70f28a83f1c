/*
 * Keeps a per-connection switch and, when it is on, updates the commit_mark row inside a
 * transaction that changed rows. The readers check for their column first, so a save lacking it
 * reads as 0, like one lacking the row.
 */
#include "app/db/commit_mark.hpp"

#include "app/db/kept_value.hpp"
#include "app/db/memo_write.hpp"
#include "app/db/schema_facts.hpp"

namespace app::db {
namespace {

struct Keeping {
  bool on = false;
};

}  // namespace

void keep_commit_mark(Connection& connection) { kept_slot_of<Keeping>(connection).on = true; }

std::int64_t commit_mark(Connection& connection) {
  if (!column_exists(connection, "commit_mark", "commits")) return 0;
  return connection.query_optional_int("SELECT commits FROM commit_mark WHERE id = 1").value_or(0);
}

std::int64_t commit_token(Connection& connection) {
  if (!column_exists(connection, "commit_mark", "token")) return 0;
  return connection.query_optional_int("SELECT token FROM commit_mark WHERE id = 1").value_or(0);
}

namespace detail {

void raise_commit_mark(Connection& connection, std::int64_t changes_at_begin) {
  if (sqlite3_total_changes64(connection.handle()) == changes_at_begin ||
      !kept_slot_of<Keeping>(connection).on)
    return;
  // Not cached: the connection's statement cache stays the commands' own.
  write_keeping_values(connection, [&] {
    // SQLite evaluates every right-hand side against the old row, so previous receives the token
    // being replaced, not the new random one.
    connection.exec(
        "UPDATE commit_mark SET commits = commits + 1, previous = token, token = random() "
        "WHERE id = 1");
  });
}

}  // namespace detail
}  // namespace app::db
