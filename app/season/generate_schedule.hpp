#pragma once
// Drawing the regular season of the save's current year, wherever a year opens (save creation,
// save opening, the move into a new year).
#include "app/db/connection.hpp"

namespace app::season {

// Draws the current year's regular season from the save seed and the year (derive_stream with
// the schedule tag), the programs and the rules' conference_weekends and midweek_games, and
// stores it as unplayed games. Does nothing when the year already has a regular-season game, so
// every caller may call it. Call it outside any transaction: it opens and commits its own, and
// a failure leaves no game of the draw behind. Throws AppError.
void generate_schedule(db::Connection& connection);

}  // namespace app::season
