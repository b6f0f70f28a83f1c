#pragma once
// The year in play's single-season rows of every program, its WAR computed from its running
// sums, valued once until the next write: every span and scope of the record book reads the same
// rows between game days.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/span.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// The rows by player id then program id; null once the year is closed (its lines are stored).
std::shared_ptr<const std::vector<engine::stats::StatRow>> load_in_play_rows(
    db::Connection& connection, std::int64_t year_in_play);

// The rows a span of many years takes in. Among the best seasons their rates qualify on a whole
// season's minimum, not on the games played so far, so a few weeks' lines stand there only once
// they reach it; careers take the rows as they are. Null once the year is closed.
std::shared_ptr<const std::vector<engine::stats::StatRow>> load_in_play_rows_for(
    db::Connection& connection, engine::stats::SpanKind span, std::int64_t year_in_play);

}  // namespace app::stats
