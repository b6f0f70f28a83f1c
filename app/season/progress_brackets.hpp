#pragma once
// Carrying the postseason as far as the played games allow: champions of decided brackets, the
// next games of open ones, the finals of two-pod conference tournaments, the national field,
// each next national round and the final series. Runs after results are stored, inside the
// caller's transaction; does nothing outside the postseason phase.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::season {

// Repeats passes until one changes nothing. Throws AppError: db for a failing statement,
// damaged for a bracket whose teams or games no play produces or a decided round whose
// bracket numbers are not 1 to n.
void progress_brackets(db::Transaction& transaction, const save::GameRow& row);

}  // namespace app::season
