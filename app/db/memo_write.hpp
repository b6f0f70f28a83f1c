#pragma once
// Writes of a memo: rows that only store what is worked out from the save (a cache whose rows are
// the same whenever they are worked out), so the values kept for the connection
// (app/db/kept_value.hpp) and its write stamps (app/db/write_stamp.hpp) don't see them.
#include <sqlite3.h>

#include <cstdint>
#include <utility>

#include "app/db/connection.hpp"

namespace app::db {

namespace detail {

// Rows changed through the connection by write_keeping_values, left out of its change count.
std::int64_t& uncounted_changes(Connection& connection);

}  // namespace detail

// Runs write(), a memo write: the values kept before it stay kept, since its rows don't count as
// changes. A write that fails counts, which drops them.
template <class Write>
void write_keeping_values(Connection& connection, Write&& write) {
  const std::int64_t before = sqlite3_total_changes64(connection.handle());
  std::forward<Write>(write)();
  detail::uncounted_changes(connection) += sqlite3_total_changes64(connection.handle()) - before;
}

}  // namespace app::db
