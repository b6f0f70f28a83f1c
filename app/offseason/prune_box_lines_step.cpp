#include "app/offseason/prune_box_lines_step.hpp"

namespace app::offseason {

void prune_box_lines(db::Transaction& transaction, std::int64_t year,
                     std::optional<std::int64_t> program_id) {
  // IS NOT, so a NULL program matches no side and every game of the year goes.
  static constexpr const char* kStatements[] = {
      "DELETE FROM batting_lines WHERE game_id IN (SELECT id FROM games WHERE year = ?1 "
      "AND home_id IS NOT ?2 AND away_id IS NOT ?2)",
      "DELETE FROM pitching_lines WHERE game_id IN (SELECT id FROM games WHERE year = ?1 "
      "AND home_id IS NOT ?2 AND away_id IS NOT ?2)",
  };
  for (const char* sql : kStatements) {
    auto statement = transaction.connection().cached(sql);
    statement->bind_all(year, program_id);
    statement->run();
  }
}

}  // namespace app::offseason
