#pragma once
// The player's class among all programs' classes during signing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"

namespace app::recruiting {

struct ClassStanding {
  std::uint64_t rank = 0;   // 1 = best class; 0 without a player's program
  std::int32_t points = 0;  // the class score rounded
};

// One program's class as the class tables order it.
struct ClassRankRow {
  std::string school;
  double points = 0.0;  // unrounded
  std::int64_t program_id = 0;
};

// The order of every class table: points highest first (IEEE total order), then school
// bytewise ascending (a prefix first); rows equal on both keep their order.
void sort_class_rows(std::vector<ClassRankRow>& rows);

// The program's class through wave `wave` of `year`: every ranked signing scores
// 100 x 0.997^(national rank - 1); classes rank by score, equal scores by school name
// (bytewise). Without a program: {0, 0} and nothing is read. Failures: AppError::db.
ClassStanding class_ranks_after_wave(db::Connection& connection, std::int64_t year,
                                     std::optional<std::int64_t> program_id, std::int64_t wave);

// {"rank", "points"}.
Json write_rank_points(const ClassStanding& standing);
void write_rank_points_field(Json& object, const char* key, const ClassStanding& standing);

}  // namespace app::recruiting
