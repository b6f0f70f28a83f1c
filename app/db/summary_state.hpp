#pragma once
// The one-row state of a summary stored year by year: the last year it covers, and whether any
// input of a covered year changed since (triggers count the changes).
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace app::db {

struct SummaryState {
  std::optional<std::int64_t> through;  // none: no year covered yet
  bool current = false;                 // no input of a covered year changed since
};

// `sql` selects the covered-through year and whether the change count still equals the one the
// summary was written at. No row reads as nothing covered.
SummaryState load_summary_state(Connection& connection, const char* sql);

}  // namespace app::db
