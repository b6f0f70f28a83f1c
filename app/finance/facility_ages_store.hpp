#pragma once
// Every program's facilities with their age in a given year, as recruiting (clubhouse
// interest) and the yearly books read them. Only reads.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/facility_kind.hpp"

namespace app::finance {

struct FacilityAge {
  std::int64_t age = 0;  // the year asked for minus the opening year
  std::uint8_t level = 0;
  engine::finance::FacilityKind kind = engine::finance::FacilityKind::Stadium;
};

// Program id -> its facilities ordered by kind text; rows of an unknown kind are skipped.
// Failures: AppError::db.
std::unordered_map<std::int64_t, std::vector<FacilityAge>> load_all_facilities(
    db::Connection& connection, std::int64_t year);

}  // namespace app::finance
