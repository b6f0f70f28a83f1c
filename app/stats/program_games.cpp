#include "app/stats/program_games.hpp"

namespace app::stats {

std::string program_games_subquery(int program_parameter, int year_parameter) {
  const std::string program = "?" + std::to_string(program_parameter);
  const std::string year = "?" + std::to_string(year_parameter);
  return "(SELECT id FROM games WHERE home_id = " + program + " AND year = " + year +
         " UNION ALL SELECT id FROM games WHERE away_id = " + program + " AND year = " + year + ")";
}

}  // namespace app::stats
