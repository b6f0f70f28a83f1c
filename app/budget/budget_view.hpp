#pragma once
// The money view of the player's program, the reply of `budget` and of every command that
// changes the program's money: reserves and grant, the current and previous books, every year's
// books with the reserves after them, what the allocation buys, the five facilities, the
// boosters (current and those who left at the last season close) and the staff. Only reads.
#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/save/game_row_store.hpp"

namespace app::budget {

// "choose a program first" without a program; a database failure is AppError::db.
Json budget_view(db::Connection& connection, const save::GameRow& game);

}  // namespace app::budget
