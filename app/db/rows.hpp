#pragma once
// Collecting a query's rows into plain values. Every reader is strict about column types:
// a column that is not an integer where one is read (NULL included), or not text where text is
// read, is stored data the game cannot use (AppError::damaged), so damaged rows never pass as
// zero.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"

namespace app::db {

// The column's value when it holds an integer; otherwise AppError::damaged naming the column.
std::int64_t strict_int(const Statement& statement, int column);
// The column's value when it holds a number (a real, or an integer read as one); otherwise
// AppError::damaged naming the column.
double strict_real(const Statement& statement, int column);
// The column's value when it holds an integer of 0-255 (an unsigned byte); otherwise
// AppError::damaged naming the column.
std::uint8_t strict_byte(const Statement& statement, int column);
// The column's value when it holds text; otherwise AppError::damaged naming the column.
std::string strict_text(const Statement& statement, int column);
// None for NULL, else strict_int's value.
std::optional<std::int64_t> strict_optional_int(const Statement& statement, int column);

// The first column of every remaining row, in row order.
std::vector<std::int64_t> collect_i64_rows(Statement& statement);

// The first column of every remaining row as text, in row order.
std::vector<std::string> collect_text_rows(Statement& statement);

// The next row's first three columns, or none at the end of the rows.
std::optional<std::array<std::int64_t, 3>> next_int_triple(Statement& statement);

// Every remaining row's first three columns, in row order.
std::vector<std::array<std::int64_t, 3>> query_int_triples(Statement& statement);

// The next row's first two columns, or none at the end of the rows.
std::optional<std::pair<std::int64_t, std::int64_t>> next_id_pair_row(Statement& statement);

// Rows of (integer id, text) as a map; a later row with the same id replaces an earlier one.
std::map<std::int64_t, std::string> load_id_text_map(Statement& statement);

}  // namespace app::db
