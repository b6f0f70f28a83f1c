#include "app/offseason/prune_box_lines_step.hpp"

#include <string>

namespace app::offseason {
namespace {

// The player index of each box-line table, as its migration made it. Most of the year's lines
// go, so building the index again over what stays costs far less than taking every deleted line
// out of it one by one.
struct LinesTable {
  const char* remove;
  const char* index;
  const char* create;
};
constexpr LinesTable kTables[] = {
    {"DELETE FROM batting_lines WHERE game_id IN (SELECT id FROM games WHERE year = ?1 "
     "AND home_id IS NOT ?2 AND away_id IS NOT ?2)",
     "batting_lines_player", "CREATE INDEX batting_lines_player ON batting_lines (player_id)"},
    {"DELETE FROM pitching_lines WHERE game_id IN (SELECT id FROM games WHERE year = ?1 "
     "AND home_id IS NOT ?2 AND away_id IS NOT ?2)",
     "pitching_lines_player", "CREATE INDEX pitching_lines_player ON pitching_lines (player_id)"},
};

}  // namespace

void prune_box_lines(db::Transaction& transaction, std::int64_t year,
                     std::optional<std::int64_t> program_id) {
  db::Connection& connection = transaction.connection();
  // IS NOT, so a NULL program matches no side and every game of the year goes.
  for (const LinesTable& table : kTables) {
    connection.exec(std::string("DROP INDEX ") + table.index);
    {
      auto statement = connection.prepare(table.remove);
      statement.bind_all(year, program_id);
      statement.run();
    }
    connection.exec(table.create);
  }
}

}  // namespace app::offseason
