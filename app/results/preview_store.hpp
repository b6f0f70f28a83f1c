#pragma once
// The reads of the game preview: a hitter's batting line of the season, the season's earlier
// meetings of two programs and whether they are rivals. Only reads; failures are AppError::db.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::results {

struct HitterLine {
  std::int64_t player_id = 0;
  std::string name;  // first name, a space, last name
  std::string bats;
  std::uint32_t pa = 0, hr = 0;
  double avg = 0;  // 0 without at-bats
  double ops = 0;  // on-base plus slugging, each 0 without its denominator
};

// A missing player is AppError::db.
HitterLine load_hitter_line(db::Connection& connection, std::int64_t player_id, std::int64_t year);

struct Meeting {
  std::int64_t game_id = 0;
  std::int32_t day = 0;
  std::string stage;
  std::int64_t home_id = 0;
  std::uint32_t home_runs = 0, away_runs = 0;
};

// The year's played games between the two programs, either at home, every stage, by day and id.
std::vector<Meeting> load_meetings(db::Connection& connection, std::int64_t year, std::int64_t home,
                                   std::int64_t away);

// Whether the two programs form a rivalry, in either order.
bool is_rivalry(db::Connection& connection, std::int64_t a, std::int64_t b);

}  // namespace app::results
