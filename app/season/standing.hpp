#pragma once
// Where the player's program stands in the national postseason.
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::season {

enum class Standing { Alive, Out, Champion };

const char* standing_text(Standing standing);

// None before the postseason or without a chosen program; after it, the standing the run ended
// with.
std::optional<Standing> postseason_standing(db::Connection& connection, const save::GameRow& row);

}  // namespace app::season
