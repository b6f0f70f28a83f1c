#pragma once
// The saved lineup cards (tables lineup_cards and depth_charts) as the simulation and the
// lineup screen read them, and the lineup commands replace or drop them. A program without
// lineup_cards rows has no saved card and plays with the staff's automatic card.
#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "app/lineup/roster_store.hpp"
#include "engine/sim/lineup_card.hpp"

namespace app::lineup {

// Program id -> its saved card as stored (of `program` only, when given): batting order and
// rotation by slot, closer, setup man, depth rows by position. A program with depth rows but
// no card rows gets a card with an empty order, which never passes the card checks. A stored
// position that is no code is a damaged save; other failures AppError::db.
std::map<std::int64_t, engine::sim::LineupCard> load_saved_card(
    db::Connection& connection, std::optional<std::int64_t> program);

// Program id -> resolved card, for every program of `rosters` whose saved card passes the
// card checks against its roster. A card that no longer fits is left out without a word.
std::map<std::int64_t, engine::sim::ResolvedCard> load_valid_cards(db::Connection& connection,
                                                                   const RosterMap& rosters);

// Replaces the program's stored card (both tables) by `card` exactly as given: order rows by
// batting place, rotation rows, then the closer and the setup man when set, then the depth rows
// in the card's order. Inside the caller's transaction; failures AppError::db.
void store_card(db::Transaction& transaction, std::int64_t program,
                const engine::sim::LineupCard& card);

// Deletes the program's card rows, then its depth rows, as two plain statements.
void delete_card(db::Connection& connection, std::int64_t program);

}  // namespace app::lineup
