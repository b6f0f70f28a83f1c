#pragma once
// The regular-season games of a year, in day order and then by id, as the projection, the
// standings odds and the season preview read them: loaded once and kept until the next write
// (app/db/kept_value.hpp), so one call reads the year's games once however many of them use it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"

namespace app::projection {

struct RegularGame {
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  bool conference = false;
  std::optional<std::int64_t> home_runs;
  std::optional<std::int64_t> away_runs;
  std::int64_t day = 0;
};

// Every "regular" game of `year`, played or not. Failures: AppError::db.
std::shared_ptr<const std::vector<RegularGame>> kept_regular_games(db::Connection& connection,
                                                                   std::int64_t year);

}  // namespace app::projection
