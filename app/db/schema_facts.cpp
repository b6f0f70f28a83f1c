/*
 * Asks SQLite's own catalogue and takes the presence of a row as the answer, so an unknown table
 * gives false or none without a separate check.
 */
#include "app/db/schema_facts.hpp"

#include <string>

namespace app::db {

bool column_exists(Connection& connection, std::string_view table, std::string_view column) {
  auto statement = connection.prepare("SELECT 1 FROM pragma_table_info('" + std::string(table) +
                                      "') WHERE name = ?1");
  // The comparison is case-sensitive: "ID" does not match a column declared as "id".
  statement.bind(1, column);
  return statement.step();
}

std::optional<std::uint32_t> table_root_page(Connection& connection, std::string_view table) {
  auto statement =
      connection.prepare("SELECT rootpage FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  statement.bind(1, table);
  if (!statement.step()) return std::nullopt;
  return static_cast<std::uint32_t>(statement.column_int(0));
}

}  // namespace app::db
