#pragma once
// What a connection has seen of its file's writes, for a cache kept in memory beside an open
// save: two equal stamps mean nothing was written in between.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::db {

struct WriteStamp {
  std::int64_t own_changes = 0;
  std::int64_t data_version = 0;

  bool operator==(const WriteStamp&) const = default;
};

// Differs from an earlier stamp once a row has been inserted, updated or deleted through
// `connection` (a change rolled back later included) or another connection has committed to
// the file, so what was read under an equal stamp still stands. Failures AppError::db.
WriteStamp write_stamp(Connection& connection);

}  // namespace app::db
