#pragma once
// Running the signing waves of the open class against the save.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"

namespace app::recruiting {

// How the player's program takes part in the waves of one call.
enum class PlayerSigning {
  Decides,    // the player's list for the call's first wave; stop when it leads someone again
  Automatic,  // choose like a computer program and run every remaining wave
};

// Resolves waves while recruits remain open, each computer program signing by the AI's choice
// within its open spots; with `Decides` the player's program signs `player_list` in the first
// wave (none: nobody) and the waves stop before a later wave in which it leads a recruit. When
// no line is left, signing closes in the same transaction. All waves of a call are one
// transaction. Refusals: "signing isn't open" (not the recruiting phase or not week 5), "more
// signings than open roster spots", "you can only sign recruits you lead"; a signing error
// (a recruit named twice, stored waves that break the rules) is the damaged-save error.
void run_signing_waves(db::Connection& connection,
                       const std::optional<std::vector<std::int64_t>>& player_list,
                       PlayerSigning player);

}  // namespace app::recruiting
