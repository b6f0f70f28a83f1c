// The year in play's kept sums, which the day loop adds each call's games to after its commit:
// after game days, with or without a read before them and with a write the loop does not know
// of between them, they are what a fresh read of the save gives and are found without reading
// the year's rows again; the year's rows valued from them are those of a fresh valuing.
#include "app/stats/in_play_sums.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/db/kept_value.hpp"
#include "app/season/day_loop.hpp"
#include "app/stats/in_play_rows.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::stats {
namespace {

using lineup::testing::four_programs_three_days;
using lineup::testing::LineupSave;
constexpr std::int64_t kYear = 2027;

std::vector<std::string> sums_text(const InPlaySums& sums) {
  std::vector<std::string> text;
  for (const auto& [key, values] : sums.players.batting) {
    std::ostringstream line;
    line << "bat " << std::get<0>(key) << ' ' << std::get<1>(key) << " '" << std::get<2>(key)
         << "'";
    for (const std::int64_t value : values) line << ' ' << value;
    text.push_back(line.str());
  }
  for (const auto& [key, values] : sums.players.pitching) {
    std::ostringstream line;
    line << "pit " << key.first << ' ' << key.second;
    for (const std::int64_t value : values) line << ' ' << value;
    text.push_back(line.str());
  }
  for (const auto& [player, position] : sums.positions)
    text.push_back("pos " + std::to_string(player) + ' ' + position);
  for (const auto& [key, games] : sums.games)
    text.push_back("games " + std::to_string(key.first) + ' ' + std::to_string(key.second) + ' ' +
                   std::to_string(games));
  return text;
}

std::vector<std::string> rows_text(db::Connection& connection) {
  std::vector<std::string> text;
  for (const engine::stats::StatRow& row : *load_in_play_rows(connection, kYear)) {
    std::ostringstream line;
    line << row.player_id << ' ' << row.program_id << ' ' << row.batting.pa << ' ' << row.batting.h
         << ' ' << row.pitching.outs << ' ' << std::hexfloat << row.war.war << ' '
         << row.war.fielding << ' ' << row.fip_constant_sum << ' ' << row.min_pa;
    text.push_back(line.str());
  }
  return text;
}

// Statements run on the connection that read the year's player rows.
int player_row_reads = 0;
int count_player_row_reads(unsigned, void*, void* statement, void*) {
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
  if (sql && std::string(sql).find("FROM player_year_") != std::string::npos) ++player_row_reads;
  return 0;
}

struct Case {
  const char* name;
  bool read_before;   // the sums were read before the first day
  bool moved_player;  // a player's listed position changes between the days
};

TEST(InPlaySums, AfterGameDaysTheyAreAFreshReadKeptWithoutReadingTheRowsAgain) {
  for (const Case& c :
       {Case{"kept and added to", true, false}, Case{"read by the day loop", false, false},
        Case{"dropped by a write the loop does not know", true, true}}) {
    SCOPED_TRACE(c.name);
    LineupSave save;
    four_programs_three_days(save, kYear);
    if (c.read_before) load_in_play_sums(save.connection, kYear);
    season::simulate_through_day(save.connection, 1, std::nullopt);
    // A player who has batted: his listed position changes what he is worth.
    const std::int64_t moved = save.connection.query_int(
        "SELECT MIN(player_id) FROM player_year_batting WHERE position <> ''");
    if (c.moved_player)
      save.connection.exec(
          "UPDATE players SET position = CASE position WHEN '1B' THEN 'SS' ELSE "
          "'1B' END WHERE id = " +
          std::to_string(moved));
    for (std::int32_t day : {2, 4}) {
      season::simulate_through_day(save.connection, day, std::nullopt);
      player_row_reads = 0;
      sqlite3_trace_v2(save.connection.handle(), SQLITE_TRACE_STMT, count_player_row_reads,
                       nullptr);
      const std::vector<std::string> kept = sums_text(*load_in_play_sums(save.connection, kYear));
      const std::vector<std::string> kept_rows = rows_text(save.connection);
      sqlite3_trace_v2(save.connection.handle(), 0, nullptr, nullptr);
      EXPECT_EQ(player_row_reads, 0) << "day " << day;

      db::forget_kept_values(save.connection.handle());
      const std::vector<std::string> fresh = sums_text(*load_in_play_sums(save.connection, kYear));
      ASSERT_GT(fresh.size(), 60u);
      EXPECT_EQ(kept, fresh) << "day " << day;
      EXPECT_EQ(kept_rows, rows_text(save.connection)) << "day " << day;
    }
    if (c.moved_player) {
      auto listed = save.connection.prepare("SELECT position FROM players WHERE id = ?1");
      listed.bind(1, moved);
      ASSERT_TRUE(listed.step());
      EXPECT_EQ(load_in_play_sums(save.connection, kYear)->positions.at(moved),
                listed.column_text(0));
    }
  }
}

}  // namespace
}  // namespace app::stats
