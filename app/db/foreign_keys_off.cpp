/*
 * Remembers whether enforcement was on, so that with nested scopes only the outermost one switches
 * it.
 */
#include "app/db/foreign_keys_off.hpp"

namespace app::db {

ForeignKeysOff::ForeignKeysOff(Connection& connection)
    : connection_(connection), was_on_(connection.query_int("PRAGMA foreign_keys") != 0) {
  if (was_on_) connection_.exec("PRAGMA foreign_keys = 0");
}

ForeignKeysOff::~ForeignKeysOff() {
  // The raw call reports failure through its return code; an exception leaving a destructor would
  // end the program.
  if (was_on_)
    sqlite3_exec(connection_.handle(), "PRAGMA foreign_keys = 1", nullptr, nullptr, nullptr);
}

}  // namespace app::db
