#pragma once
// Where the player's program stands in the national postseason.
#include <optional>

#include "db/connection.hpp"
#include "save/game_row.hpp"

namespace app {

enum class Standing { Alive, Out, Champion };

const char* standing_text(Standing standing);

// None outside the postseason phase or without a chosen program.
std::optional<Standing> postseason_standing(db::Connection& connection, const GameRow& row);

}  // namespace app
