#include "app/db/kept_value.hpp"

#include <mutex>
#include <unordered_map>

#include "app/db/memo_write.hpp"
#include "app/db/table_writes.hpp"

namespace app::db {
namespace {

using Slots = std::unordered_map<std::type_index, std::shared_ptr<void>>;

// Connections of other threads (a save being created) may come and go meanwhile.
std::mutex kept_mutex;
std::unordered_map<sqlite3*, Slots> kept_by_connection;

}  // namespace

void forget_kept_values(sqlite3* handle) {
  Slots dropped;
  {
    std::lock_guard lock(kept_mutex);
    const auto found = kept_by_connection.find(handle);
    if (found == kept_by_connection.end()) return;
    dropped = std::move(found->second);
    kept_by_connection.erase(found);
  }  // the values are freed outside the lock
}

namespace detail {

namespace {
struct UncountedChanges {
  std::int64_t rows = 0;
};
}  // namespace

std::int64_t& uncounted_changes(Connection& connection) {
  return kept_slot_of<UncountedChanges>(connection).rows;
}

Stamp change_count(Connection& connection) {
  auto version = connection.cached("PRAGMA data_version");
  if (!version->step()) throw_db_error(connection.handle());
  return {sqlite3_total_changes64(connection.handle()) - uncounted_changes(connection),
          version->column_int(0)};
}

TablesStamp tables_stamp(Connection& connection, std::span<const std::string_view> tables) {
  auto schema = connection.cached("PRAGMA schema_version");
  if (!schema->step()) throw_db_error(connection.handle());
  return {table_writes(connection.handle(), tables), change_count(connection).second,
          schema->column_int(0)};
}

std::shared_ptr<void>& kept_slot(sqlite3* handle, std::type_index kind) {
  std::lock_guard lock(kept_mutex);
  // Map nodes stay put when others are added or removed, so the reference outlives the lock.
  return kept_by_connection[handle][kind];
}

}  // namespace detail
}  // namespace app::db
