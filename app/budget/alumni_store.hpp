#pragma once
// What a former player's booster line is made of: his name and position, his seasons at a
// program and the awards he won there. Failures are AppError::db: a missing player row, or a
// player without a season at the program (his years read as NULL).
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/alumni.hpp"

namespace app::budget {

struct AlumniRecord {
  std::string first_name;
  std::string last_name;
  std::string position;  // the stored position text, not yet parsed
  std::int64_t first_year = 0;
  std::int64_t last_year = 0;
  std::vector<engine::finance::AlumniAward> awards;  // stored order; unknown kinds skipped
};

AlumniRecord load_alumni_record(db::Connection& connection, std::int64_t player_id,
                                std::int64_t program_id);

}  // namespace app::budget
