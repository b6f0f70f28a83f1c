#pragma once
// A year's preseason poll read back with each program's school, conference of that year,
// today's prestige, power and units, and last season's record and finish. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/history/finish.hpp"
#include "engine/projection/team_units.hpp"

namespace app::projection {

struct PollLastSeason {
  std::uint32_t w = 0;
  std::uint32_t l = 0;
  std::optional<std::uint32_t> rpi_rank;
  engine::history::Finish finish = engine::history::Finish::None;
};

struct PollRow {
  std::uint32_t rank = 0;
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // abbreviation, of the season row of that year when there is one
  std::int64_t prestige = 0;
  double power = 0;                     // points (stored tenths / 10)
  engine::projection::TeamUnits units;  // points
  std::optional<PollLastSeason> last;   // the season row of the year before
};

// The poll of `year` in rank order; a year without rows gives an empty list. A last season
// with wins but no losses, like any database failure, is AppError::db.
std::vector<PollRow> load_preseason_poll(db::Connection& connection, std::int64_t year);

Json poll_row_json(const PollRow& row);

}  // namespace app::projection
