#pragma once
// The head coach shaping his own program's mountain by hand: picking a face (in a free place
// or in place of one) and taking a pick back, which re-carves the mountain at once. Each runs
// its checks first and writes in one transaction of its own.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace app::history {

// "choose a program first", "only your current school's mountain can be edited", "he didn't
// finish a career here", "he's already on the mountain", "that player isn't on the mountain",
// "choose a face to replace", in that order; a refusal writes nothing.
void pick_rushmore_face(db::Connection& connection, std::int64_t player_id,
                        std::optional<std::int64_t> replace_id);

// The first two refusals of a pick, then "that face wasn't picked".
void unpick_rushmore_face(db::Connection& connection, std::int64_t player_id);

}  // namespace app::history
