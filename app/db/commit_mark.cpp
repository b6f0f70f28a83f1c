#include "app/db/commit_mark.hpp"

#include "app/db/kept_value.hpp"
#include "app/db/memo_write.hpp"

namespace app::db {
namespace {

struct Keeping {
  bool on = false;
};

}  // namespace

void keep_commit_mark(Connection& connection) { kept_slot_of<Keeping>(connection).on = true; }

std::int64_t commit_mark(Connection& connection) {
  auto table = connection.cached(
      "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'commit_mark'");
  if (!table->step()) return 0;
  auto mark = connection.cached("SELECT commits FROM commit_mark WHERE id = 1");
  return mark->step() ? mark->column_int(0) : 0;
}

namespace detail {

void raise_commit_mark(Connection& connection, std::int64_t changes_at_begin) {
  if (sqlite3_total_changes64(connection.handle()) == changes_at_begin ||
      !kept_slot_of<Keeping>(connection).on)
    return;
  write_keeping_values(connection, [&] {
    connection.cached("UPDATE commit_mark SET commits = commits + 1 WHERE id = 1")->run();
  });
}

}  // namespace detail
}  // namespace app::db
