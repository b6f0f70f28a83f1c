#pragma once
// Rows changed per table through a connection, counted by SQLite's pre-update hook from its
// opening: for a value shaped by a few tables that should outlive writes to the others. Every
// row is seen (WITHOUT ROWID tables, rows an INSERT OR REPLACE removes; with the hook set SQLite
// deletes a whole table row by row rather than truncating it); rows rolled back still count.
// Schema changes are not rows: read PRAGMA schema_version for those.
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
