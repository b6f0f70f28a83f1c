#pragma once
// Invitations at the season's close: a program that won its conference may be asked up into a
// stronger one. Only for the player's program, only outside the tier format.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::promotion {

// Writes one open invitation per conference that ranks the program (strongest first), each with
// the same exit fee, for the game row's year. Nothing unless the rules allow invitations (no
// tiers, invites on), the program won its conference this season and it last changed conference
// at least five seasons ago. Runs inside the caller's transaction.
void make_conference_invites(db::Transaction& transaction, const save::GameRow& game,
                             std::int64_t program_id);

}  // namespace app::promotion
