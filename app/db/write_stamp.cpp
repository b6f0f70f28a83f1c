/*
 * Repackages the connection's change counts as a stamp that callers compare for equality.
 */
#include "app/db/write_stamp.hpp"

#include "app/db/kept_value.hpp"

namespace app::db {

WriteStamp write_stamp(Connection& connection) {
  const auto [own_changes, data_version] = detail::change_count(connection);
  return {own_changes, data_version};
}

}  // namespace app::db
