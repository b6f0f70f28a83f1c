#pragma once
// The player's class among all programs' classes during signing.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/json.hpp"

namespace app::recruiting {

struct ClassStanding {
  std::uint64_t rank = 0;   // 1 = best class; 0 without a player's program
  std::int32_t points = 0;  // the class score rounded
};

// The program's class through wave `wave` of `year`: every ranked signing scores
// 100 x 0.997^(national rank - 1); classes rank by score, equal scores by school name
// (bytewise). Without a program: {0, 0} and nothing is read. Failures: AppError::db.
ClassStanding class_ranks_after_wave(db::Connection& connection, std::int64_t year,
                                     std::optional<std::int64_t> program_id, std::int64_t wave);

// {"rank", "points"}.
Json write_rank_points(const ClassStanding& standing);
void write_rank_points_field(Json& object, const char* key, const ClassStanding& standing);

}  // namespace app::recruiting
