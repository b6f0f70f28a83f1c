#pragma once
// The step of advance that enters the postseason: each conference's tournament pods from the
// final regular-season standings, then the bracket progression that schedules their first games
// (or, without tournaments, draws the national field at once). Runs inside advance's
// transaction, after the phase is set to "postseason".
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::season {

// Pods are brackets "conference" numbered conference id x 10 + pod, double elimination, from
// day 99. Throws AppError.
void open_postseason(db::Transaction& transaction, std::int64_t year);

}  // namespace app::season
