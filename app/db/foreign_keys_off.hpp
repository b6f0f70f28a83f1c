#pragma once
// Foreign-key checks off for a scope, for a writer whose rows reference only ids it read from
// the save itself.
#include "app/db/connection.hpp"

namespace app::db {

// Switches the checks off when made and back on when it goes, failures included. Made outside
// any transaction (SQLite ignores the switch inside one); when the checks were off already it
// changes nothing.
class ForeignKeysOff {
 public:
  explicit ForeignKeysOff(Connection& connection);
  ForeignKeysOff(const ForeignKeysOff&) = delete;
  ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;
  ~ForeignKeysOff();

 private:
  Connection& connection_;
  bool was_on_;
};

}  // namespace app::db
