#pragma once
// Reading programs' rostered players from the players table, as every game, preview and
// lineup screen takes them. One query for all programs (or one); read-only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/sim/roster.hpp"

namespace app::lineup {

// Program id -> its rostered players; a program without one is absent.
using RosterMap = std::map<std::int64_t, engine::sim::Roster>;

// Every rostered player (of `program` only, when given): a player listed SP or RP is a
// pitcher with his five ratings, anyone else a hitter with his eight, each rating the stored
// tenths / 10; bats and throws "L" and "S" as such, any other text R. Only the rating set of
// the player's kind is read. A position that is no code is a damaged save; a NULL or
// non-integer rating, or any SQLite failure, AppError::db.
RosterMap load_rostered_players(db::Connection& connection, std::optional<std::int64_t> program);

// The program's rostered players; none at all is refused with "no roster".
engine::sim::Roster load_program_roster(db::Connection& connection, std::int64_t program);

// Player id -> "first last" of the program's rostered players; a player whose name is missing
// (NULL) gets an empty text. Failures AppError::db.
std::map<std::int64_t, std::string> load_rostered_names(db::Connection& connection,
                                                        std::int64_t program);

// The integer columns [first, end) of the current row, in order; a NULL or any other value
// that is not an integer is AppError::db.
std::vector<std::int64_t> read_player_ratings_row(const db::Statement& row, int first, int end);

}  // namespace app::lineup
