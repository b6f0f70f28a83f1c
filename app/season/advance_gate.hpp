#pragma once
// Whether the season may leave its current phase, and the refusal when it may not.
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::season {

// The refusal text of the current phase when the advance must wait ("finish signing first", …),
// or none when it may run.
std::optional<const char*> advance_refusal(db::Connection& connection, const save::GameRow& row);

inline bool advance_allowed(db::Connection& connection, const save::GameRow& row) {
  return !advance_refusal(connection, row);
}

}  // namespace app::season
