#pragma once
// What a save's schema holds, asked one way: whether a table has a column, and where a table's
// rows start. Table names are written into the SQL, so callers pass constants.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"

namespace app::db {

// Whether table has column; false when there is no such table. AppError::db.
bool column_exists(Connection& connection, std::string_view table, std::string_view column);

// The root page of table `table`; none when there is no such table. AppError::db.
std::optional<std::uint32_t> table_root_page(Connection& connection, std::string_view table);

}  // namespace app::db
