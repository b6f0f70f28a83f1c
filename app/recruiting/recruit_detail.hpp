#pragma once
// The detail of one recruit of the current class: his board row, how he bats and throws, his
// rating windows once scouted, the programs he favours most with the parts of their interest,
// the player's pitches at him and the effect a pitch of the player's program would have.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

// {"program_id", "school", "rank", "parts", "pitches", "total"} of the program at `program`.
Json program_interest(const engine::recruiting::RecruitingSnapshot& snapshot, std::size_t program,
                      std::size_t recruit, std::uint32_t rank);

// The reply of `recruit`; "not a recruit in this class" for an id that is not on the board
// (another class, no stars, no player, or no program chosen). Reads only.
Json recruit_detail(db::Connection& connection, std::int64_t recruit_id);

}  // namespace app::recruiting
