#pragma once
// Every program's facilities with their age in a given year, as recruiting (clubhouse
// interest) and the yearly books read them. Only reads.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/facility.hpp"

namespace app::finance {

// Program id -> its facilities ordered by kind text, aged in `year`; rows of an unknown kind are
// skipped. Failures: AppError::db (a level outside 0-255 too).
std::unordered_map<std::int64_t, std::vector<engine::finance::AgedFacility>> load_all_facilities(
    db::Connection& connection, std::int64_t year);

}  // namespace app::finance
