#pragma once
// Rows changed per table through a connection, counted by SQLite's update hook from its opening:
// for a value shaped by a few tables that should outlive writes to the others. Rows rolled back
// still count. Not seen (so never to be relied on for such tables): WITHOUT ROWID tables, rows
// removed by a DELETE without WHERE that SQLite truncates, and schema changes (read
// PRAGMA schema_version for those).
#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace app::db {

// Starts counting for `handle` (called once as a connection opens).
void count_table_writes(sqlite3* handle);

// Stops counting and forgets the counts (called as it closes).
void stop_counting_table_writes(sqlite3* handle);

// Rows of `tables` inserted, updated or deleted through `handle` since it opened, summed; 0 for
// a handle not counted.
std::int64_t table_writes(sqlite3* handle, std::span<const std::string_view> tables);

}  // namespace app::db
