#pragma once
// The player's changes to his roster: relisting a player at another position (with the
// position_changes record of where he stood before his first move of the year) and releasing
// him. Failures AppError::db.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "engine/position.hpp"

namespace app::roster {

struct RosteredPlayer {
  std::string position;  // as stored
  std::int64_t hs_class = 0;
};

// The player when he is rostered at `program`; none otherwise.
std::optional<RosteredPlayer> find_rostered_player(db::Connection& connection,
                                                   std::int64_t player_id, std::int64_t program);

// Where the player was listed before his first move of `year`, as stored; none without a move.
std::optional<std::string> original_position(db::Connection& connection, std::int64_t player_id,
                                             std::int64_t year);

// Player id -> that position, for every player moved in `year`.
std::map<std::int64_t, std::string> load_position_changes(db::Connection& connection,
                                                          std::int64_t year);

// Lists the player at `to` from `from`: the year's first move records `from`, a move back to
// the recorded position drops the record, any other move keeps it; then the listing changes.
// Inside the caller's transaction.
void relist(db::Transaction& transaction, std::int64_t player_id, std::int64_t year,
            engine::Position from, engine::Position to);

// Marks the player departed when he is rostered at `program` (none matches nobody); false when
// no player was changed.
bool release_rostered_player(db::Connection& connection, std::int64_t player_id,
                             std::optional<std::int64_t> program);

}  // namespace app::roster
