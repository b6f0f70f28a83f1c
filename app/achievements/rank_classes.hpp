#pragma once
// The ranking of one year's recruiting classes, shared by the achievements, the coaching
// evaluation and the program history pages.
#include <cstdint>
#include <map>

#include "app/db/connection.hpp"

namespace app::achievements {

// Program id -> rank of its class in `year` (1 = best) for every program, or empty when no
// signing of that year has a national rank. A class scores 100 * 0.997^(rank - 1) summed over
// its ranked signings; equal scores rank the lower program id first. Throws AppError::db.
std::map<std::int64_t, int> rank_classes(db::Connection& connection, std::int64_t year);

// 100 * 0.997^(national_rank - 1), the exponent never below 0, the power by repeated
// squaring so that every platform sums the same bits.
double class_points(std::int64_t national_rank);

}  // namespace app::achievements
