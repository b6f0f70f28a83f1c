/*
 * Writes numbered placeholders into the SQL text, so both halves share one bound program and one
 * bound year.
 */
#include "app/stats/program_games.hpp"

#include "app/db/sql_text.hpp"

namespace app::stats {

std::string program_games_subquery(int program_parameter, int year_parameter) {
  const std::string program = db::join_sql("?", std::to_string(program_parameter));
  const std::string year = db::join_sql("?", std::to_string(year_parameter));
  // UNION ALL drops no duplicates: a game with equal home_id and away_id would come twice.
  return db::join_sql("(SELECT id FROM games WHERE home_id = ", program, " AND year = ", year,
                      " UNION ALL SELECT id FROM games WHERE away_id = ", program,
                      " AND year = ", year, ")");
}

}  // namespace app::stats
