#pragma once
// The Mount Rushmore close of a season: every finished career scored as of the year and every
// mountain carved with the year's faces. Runs inside advance's transaction, after the year's
// player seasons are closed; the scores go on to the booster step of the same transition.
#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/history/rushmore_types.hpp"

namespace app::history {

engine::history::ScopeCandidates rushmore_season_step(db::Transaction& transaction,
                                                      std::int64_t year);

}  // namespace app::history
