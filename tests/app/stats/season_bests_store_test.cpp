/*
 * Checks how the leaders of one season are picked from the player_seasons rows and stored, one row
 * per statistic. Each test adds lines to a fresh in-memory league, runs the store through write
 * and compares the whole season_bests table as text. Because the full table is compared, an extra
 * or missing statistic fails as surely as a wrong leader.
 */
#include "app/stats/season_bests_store.hpp"

#include <gtest/gtest.h>

#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

std::string bests(StatsLeague& s) {
  auto query = s.db.prepare(
      "SELECT year, stat, player_id, program_id, value FROM season_bests ORDER BY year, stat");
  std::string text;
  while (query.step())
    text += std::to_string(query.column_int(0)) + " " + query.column_text(1) + " " +
            std::to_string(query.column_int(2)) + "/" + std::to_string(query.column_int(3)) + " " +
            std::to_string(query.column_int(4)) + "\n";
  return text;
}

void write(StatsLeague& s) {
  db::Transaction transaction(s.db);
  write_season_bests(transaction, kStatsYear);
  transaction.commit();
}

// Players 3 and 5 both hit 20 home runs, so the row goes to 3. The 40 home runs and 30 saves
// belong to the year before and must not reach 2027.
TEST(SeasonBests, LeadersByStatisticWithTiesToTheLowerPlayerId) {
  StatsLeague s;
  s.builder.add({
      league::PlayerSeason{5, kStatsYear, 10, {{"hr", 20}, {"h", 90}, {"p_so", 0}}},
      league::PlayerSeason{3, kStatsYear, 20, {{"hr", 20}, {"h", 60}, {"p_w", 9}}},
      // One player's two programs compete as separate rows.
      league::PlayerSeason{7, kStatsYear, 10, {{"sb", 12}, {"doubles", 15}}},
      league::PlayerSeason{7, kStatsYear, 11, {{"sb", 14}, {"rbi", 2}, {"p_so", 80}}},
      league::PlayerSeason{9, kStatsYear - 1, 10, {{"hr", 40}, {"p_sv", 30}}},
  });
  write(s);
  EXPECT_EQ(bests(s),
            "2027 doubles 7/10 15\n"
            "2027 h 5/10 90\n"
            "2027 hr 3/20 20\n"
            "2027 p_so 7/11 80\n"
            "2027 p_w 3/20 9\n"
            "2027 rbi 7/11 2\n"
            "2027 sb 7/11 14\n");  // nobody saved a game: no p_sv row
}

TEST(SeasonBests, ASecondRunReplacesLeadersAndKeepsRowsOfAllZeroStatistics) {
  StatsLeague s;
  s.builder.add(league::PlayerSeason{5, kStatsYear, 10, {{"hr", 20}, {"p_sv", 4}}});
  write(s);
  // With no save left to lead, the second run writes no p_sv leader, and the earlier row for
  // player 5 stays.
  s.db.exec("UPDATE player_seasons SET p_sv = 0");
  s.builder.add(league::PlayerSeason{6, kStatsYear, 11, {{"hr", 25}}});
  write(s);
  EXPECT_EQ(bests(s), "2027 hr 6/11 25\n2027 p_sv 5/10 4\n");
}

}  // namespace
}  // namespace app::stats
