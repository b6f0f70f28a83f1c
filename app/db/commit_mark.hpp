#pragma once
// The save's commit mark (table commit_mark): a count that each Transaction changing rows raises
// just before it commits, on a connection that keeps the mark. It only grows, so every round of
// the save's log that holds a commit also holds the mark's page, and a replay reads a mark at
// least the file's own unless the log is older than the file's last commits. The same write names
// the state the commit makes with a random token and keeps the token of the state it was written
// over, so each commit's image of the mark's page in a log tells which state it continues.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::db {

// Makes each later Transaction on `connection` that changes rows raise the mark in that
// transaction. The schema must hold the mark (open_save_db calls it once migrations are done).
void keep_commit_mark(Connection& connection);

// The mark as `connection` reads the save; 0 for a save older than the mark. AppError::db.
std::int64_t commit_mark(Connection& connection);

// The token naming the state `connection` reads: 0 for a state no commit has named (a save older
// than the tokens, or one no counted commit has changed). AppError::db.
std::int64_t commit_token(Connection& connection);

namespace detail {

// Raises the mark when `connection` keeps it and rows changed since the transaction began (at
// `changes_at_begin`, sqlite3_total_changes64). A memo write (memo_write.hpp): the values kept
// for the connection stay. AppError::db, and the transaction stays open to be rolled back.
void raise_commit_mark(Connection& connection, std::int64_t changes_at_begin);

}  // namespace detail
}  // namespace app::db
