#pragma once
// When a new year begins, the ended year's box lines are kept only for the games of the program
// the player coached; every other game lives on in the season totals.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace app::offseason {

// Deletes the batting and pitching lines of `year`'s games the program did not play in; with
// no program, every box line of the year.
void prune_box_lines(db::Transaction& transaction, std::int64_t year,
                     std::optional<std::int64_t> program_id);

}  // namespace app::offseason
