#pragma once
// The reads that frame a week report: how far the regular season has been played, and the
// player's conference. Only reads; failures are AppError::db.
#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"

namespace app::results {

struct RegularSeasonDays {
  std::optional<std::int64_t> latest_played;  // none before the first result
  std::optional<std::int64_t> last;           // the last scheduled day
};

RegularSeasonDays load_regular_season_days(db::Connection& connection, std::int64_t year);

struct ProgramConference {
  std::int64_t id = 0;
  std::string abbrev;
};

// The program's current conference; a program or conference without a row is AppError::db.
ProgramConference load_program_conference(db::Connection& connection, std::int64_t program);

}  // namespace app::results
