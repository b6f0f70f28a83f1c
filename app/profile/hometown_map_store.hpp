#pragma once
// Where a program's players come from: its campus, and every player rostered there now or who
// played a season for it, with his hometown and his years with the program. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::profile {

struct Campus {
  std::string city, state;
  double lat = 0.0, lon = 0.0;
};

struct HometownPlayer {
  std::int64_t id = 0;
  std::string first_name, last_name;
  std::string position;  // as stored
  std::string hometown, home_state;
  double lat = 0.0, lon = 0.0;
  std::uint32_t miles = 0;                            // from the campus, rounded
  std::optional<std::int64_t> first_year, last_year;  // of his seasons with this program
  bool current = false;                               // rostered at the program now
};

// Any failure to read the campus is AppError::damaged("no program {id}").
Campus load_campus(db::Connection& connection, std::int64_t program_id);

// By player id; a failure of the query or of a row is AppError::db.
std::vector<HometownPlayer> load_hometown_players(db::Connection& connection,
                                                  std::int64_t program_id, const Campus& campus);

}  // namespace app::profile
