#include "app/db/write_stamp.hpp"

namespace app::db {

WriteStamp write_stamp(Connection& connection) {
  return {sqlite3_total_changes64(connection.handle()),
          connection.query_int("PRAGMA data_version")};
}

}  // namespace app::db
