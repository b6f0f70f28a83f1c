#pragma once
// The game view as the game-day commands answer it: keys in the record's documented order,
// players in the view's own order, so the same game gives the same reply byte for byte.
#include "app/gameday/game_view.hpp"
#include "app/json.hpp"

namespace app::gameday {

Json serialize_game_view(const GameView& view);

}  // namespace app::gameday
