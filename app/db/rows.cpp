/*
 * Tests a column's storage class before asking for its value, because SQLite's getters convert
 * silently: the text "12abc" would read as the integer 12. The row readers step the statement
 * themselves and pass its columns to those strict checks, so a bad value in a late row throws and
 * the rows gathered before it are lost. They begin wherever the statement stands and neither bind
 * nor reset it, which is left to the caller.
 */
#include "app/db/rows.hpp"

#include "app/error.hpp"

namespace app::db {
namespace {

[[noreturn]] void wrong_type(const Statement& statement, int column, const char* expected) {
  // SQLite gives a null name when it runs out of memory, and a null pointer must not be added to a
  // string, hence the "?".
  const char* name = sqlite3_column_name(statement.handle(), column);
  throw AppError::damaged("column " + std::to_string(column) + " (" + (name ? name : "?") +
                          ") is not " + expected);
}

}  // namespace

std::int64_t strict_int(const Statement& statement, int column) {
  if (sqlite3_column_type(statement.handle(), column) != SQLITE_INTEGER)
    wrong_type(statement, column, "an integer");
  return statement.column_int(column);
}

double strict_real(const Statement& statement, int column) {
  const int type = sqlite3_column_type(statement.handle(), column);
  // Integers pass too, since a whole number such as 3 may be stored as an integer; it then reads
  // as 3.0.
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) wrong_type(statement, column, "a number");
  return statement.column_double(column);
}

std::uint8_t strict_byte(const Statement& statement, int column) {
  const std::int64_t value = strict_int(statement, column);
  // The range is tested on the 64-bit value, because after the cast 256 would already have become
  // 0.
  if (value < 0 || value > 255) wrong_type(statement, column, "a byte (0-255)");
  return static_cast<std::uint8_t>(value);
}

std::string strict_text(const Statement& statement, int column) {
  if (sqlite3_column_type(statement.handle(), column) != SQLITE_TEXT)
    wrong_type(statement, column, "text");
  return statement.column_text(column);
}

std::optional<std::int64_t> strict_optional_int(const Statement& statement, int column) {
  // NULL has to be caught first: strict_int would reject it as damaged.
  if (statement.is_null(column)) return std::nullopt;
  return strict_int(statement, column);
}

std::vector<std::int64_t> collect_i64_rows(Statement& statement) {
  std::vector<std::int64_t> values;
  while (statement.step()) values.push_back(strict_int(statement, 0));
  return values;
}

std::vector<std::string> collect_text_rows(Statement& statement) {
  std::vector<std::string> values;
  while (statement.step()) values.push_back(strict_text(statement, 0));
  return values;
}

std::optional<std::array<std::int64_t, 3>> next_int_triple(Statement& statement) {
  if (!statement.step()) return std::nullopt;
  // Braced values are evaluated left to right, so with several bad columns the error names the
  // leftmost.
  return std::array<std::int64_t, 3>{strict_int(statement, 0), strict_int(statement, 1),
                                     strict_int(statement, 2)};
}

std::vector<std::array<std::int64_t, 3>> query_int_triples(Statement& statement) {
  std::vector<std::array<std::int64_t, 3>> rows;
  while (auto row = next_int_triple(statement)) rows.push_back(*row);
  return rows;
}

std::optional<std::pair<std::int64_t, std::int64_t>> next_id_pair_row(Statement& statement) {
  if (!statement.step()) return std::nullopt;
  return std::pair{strict_int(statement, 0), strict_int(statement, 1)};
}

std::map<std::int64_t, std::string> load_id_text_map(Statement& statement) {
  std::map<std::int64_t, std::string> map;
  while (statement.step())
    map.insert_or_assign(strict_int(statement, 0), strict_text(statement, 1));
  return map;
}

}  // namespace app::db
