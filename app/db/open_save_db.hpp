#pragma once
// Opening a save file: the connection settings every command relies on, and the
// schema migrations that bring an older file up to the current version.
#include <string>

#include "app/db/connection.hpp"

namespace app::db {

// The schema version a fully migrated save reads in PRAGMA user_version.
inline constexpr int kSaveSchemaVersion = 60;

// Opens the save file at `path` (created when missing) with the save connection
// settings and applies every migration it has not had; the connection then keeps the commit
// mark (commit_mark.hpp). A file already at or above kSaveSchemaVersion is returned without
// change. Throws AppError::db with SQLite's message; migrations that committed before a failure
// stay committed.
Connection open_save_db(const std::string& path);

// Opens the file at `path` with the save connection settings only: read-write,
// created when missing, URI names, no connection mutex, extended result codes, a
// 5000 ms busy timeout, WAL journal, synchronous NORMAL and foreign keys enforced.
// Throws AppError::db (a file that is not a database fails here).
Connection open_save_connection(const std::string& path);

// An in-memory database (":memory:") opened with a save file's open flags, for a throwaway
// copy of a save. Throws AppError::db.
Connection open_memory_save();

// Applies the migrations after the file's version up to `up_to` (clamped to
// kSaveSchemaVersion), each in its own transaction together with its user_version.
// On failure the failing migration is rolled back and AppError::db is thrown; the
// file stays at the version before it. Returns how many migrations ran.
int apply_migrations(Connection& connection, int up_to = kSaveSchemaVersion);

// The schema version the file reads now.
int schema_version(Connection& connection);

}  // namespace app::db
