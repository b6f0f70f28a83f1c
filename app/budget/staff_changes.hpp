#pragma once
// A program's staff with what each assistant's leaving would do to the staff's development
// value. Only reads; failures are AppError::db.
#include <cstdint>
#include <vector>

#include "app/budget/staff_store.hpp"
#include "app/db/connection.hpp"

namespace app::budget {

struct StaffWithChanges {
  std::vector<StaffRow> rows;          // head coach first, then by id
  std::int32_t staff_development = 0;  // top_four_mean of every row's development rating
};

// Each assistant's dev_change is the staff value without him less the value with him (0 or
// less); the head coach's stays 0.
StaffWithChanges load_staff_with_changes(db::Connection& connection, std::int64_t program_id);

}  // namespace app::budget
