#include "app/stats/season_bests_store.hpp"

#include <string>

namespace app::stats {
namespace {

// The column name goes into its three places; it comes only from kTrackedStats.
std::string best_sql(std::string_view column) {
  const std::string c(column);
  return "INSERT OR REPLACE INTO season_bests (year, stat, player_id, program_id, value) "
         "SELECT year, ?2, player_id, program_id, " +
         c + " FROM player_seasons WHERE year = ?1 AND " + c + " > 0 ORDER BY " + c +
         " DESC, player_id, program_id LIMIT 1";
}

}  // namespace

void write_season_bests(db::Transaction& transaction, std::int64_t year) {
  for (const TrackedStat& stat : kTrackedStats) {
    auto insert = transaction.connection().cached(best_sql(stat.column));
    insert->bind(1, year).bind(2, stat.column);
    insert->run();
  }
}

}  // namespace app::stats
