#include "app/db/open_save_db.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/db/commit_mark.hpp"
#include "app/db/migration_files.hpp"
#include "app/error.hpp"
#include "engine/internal_error.hpp"

namespace app::db {
namespace {

constexpr int kOpenFlags =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyTimeoutMs = 5000;
constexpr int kWorkingCacheKib = 65536;
constexpr int kKeptCacheKib = 16384;

// Migration N is the file whose name starts with N as three digits; the embedded
// list is in file-name order, so its N-th entry must carry that number.
std::string_view migration_sql(int number) {
  const auto& files = migration_files();
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%03d", number);
  if (number < 1 || static_cast<std::size_t>(number) > files.size() ||
      files[static_cast<std::size_t>(number - 1)].name.substr(0, 3) != prefix)
    engine::internal_error("embedded migration " + std::string(prefix) + " is missing");
  return files[static_cast<std::size_t>(number - 1)].sql;
}

}  // namespace

Connection open_save_connection(const std::string& path) {
  Connection connection = Connection::open(path, kOpenFlags);
  sqlite3_extended_result_codes(connection.handle(), 1);
  sqlite3_busy_timeout(connection.handle(), kBusyTimeoutMs);
  connection.exec("PRAGMA journal_mode = WAL");
  connection.exec("PRAGMA synchronous = NORMAL");
  connection.exec("PRAGMA foreign_keys = 1");
  // A season's games are one transaction of about 20 MB: with the default 2 MB page cache it
  // spills to the log and reads its own pages back (pages are only taken as they are used).
  // A many-row insert keeps a statement journal, which belongs in memory, not a temp file.
  // When a command ends its cache is cut back to the 16 MiB it used last (trim_cached_pages): a
  // screen read again finds all its rows in memory and one read after a week of games most of
  // them, and what a long sitting holds stays bounded however large the save grows.
  connection.size_page_cache(kWorkingCacheKib, kKeptCacheKib);
  connection.exec("PRAGMA temp_store = MEMORY");
  // A game day rewrites most of the same index pages as the day before; copying the log back
  // every 1,000 pages (the default) wrote those pages into the file on nearly every day.
  connection.exec("PRAGMA wal_autocheckpoint = 8192");
  return connection;
}

Connection open_memory_save() { return Connection::open(":memory:", kOpenFlags); }

int schema_version(Connection& connection) {
  return static_cast<int>(connection.query_int("PRAGMA user_version"));
}

int apply_migrations(Connection& connection, int up_to) {
  const int target = std::min(up_to, kSaveSchemaVersion);
  int applied = 0;
  for (int number = schema_version(connection) + 1; number <= target; ++number) {
    const std::string_view sql = migration_sql(number);
    Transaction transaction(connection);
    connection.exec(sql);
    // The version is a number from this loop, never outside input.
    connection.exec("PRAGMA user_version = " + std::to_string(number));
    transaction.commit();
    ++applied;
  }
  return applied;
}

Connection open_save_db(const std::string& path) {
  Connection connection = open_save_connection(path);
  apply_migrations(connection);
  keep_commit_mark(connection);
  return connection;
}

}  // namespace app::db
