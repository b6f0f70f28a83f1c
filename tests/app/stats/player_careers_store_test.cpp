// The stored careers of the closed years: on a save with three closed years and a year in play,
// every career board read through them is the board that summing every season gives, the sums
// each close adds are those a full sum gives, and a changed season takes them out of use.
#include "app/stats/player_careers_store.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/stats/record_book.hpp"
#include "tests/app/stats/played_years.hpp"

namespace app::stats {
namespace {

using lineup::testing::LineupSave;
constexpr std::int64_t kFirstYear = 2027;
constexpr std::int64_t kYearInPlay = 2030;

// Every ranked row of every career board, its value in hexadecimal so a last bit counts.
std::vector<std::string> career_boards(db::Connection& connection,
                                       const engine::history::Scope& scope) {
  std::vector<std::string> text;
  for (const engine::stats::StatDef& stat : engine::stats::kStatDefs) {
    const RecordBook book =
        build_leaders(connection, engine::stats::Span::career(), scope, kYearInPlay,
                      StatFilter{std::string(stat.key), stat.pitching});
    for (const Leaderboard& board : stat.pitching ? book.pitching : book.batting)
      for (const LeaderRow& row : board.rows) {
        std::ostringstream line;
        line << stat.key << stat.pitching << ' ' << row.rank << ' ' << row.player_id << ' '
             << row.program_id << ' ' << row.years << ' ' << row.pa << ' ' << row.outs << ' '
             << std::hexfloat << row.value;
        text.push_back(line.str());
      }
  }
  return text;
}

// The stored careers, every field, the decimals in hexadecimal.
std::vector<std::string> stored_careers(db::Connection& connection) {
  std::vector<std::string> text;
  const auto careers = load_closed_careers(connection);
  if (!careers) return text;
  for (const engine::stats::StatRow& r : *careers) {
    std::ostringstream line;
    const auto& b = r.batting;
    const auto& p = r.pitching;
    line << r.player_id << ' ' << r.program_id << ' ' << r.first_year << ' ' << r.last_year;
    for (auto count : {b.g,    b.pa,  b.ab, b.r,  b.h,  b.doubles, b.triples, b.hr, b.rbi, b.bb,
                       b.so,   b.hbp, b.sb, b.cs, b.sf, p.g,       p.gs,      p.w,  p.l,   p.sv,
                       p.outs, p.h,   p.r,  p.er, p.bb, p.so,      p.hr,      p.hbp})
      line << ' ' << count;
    line << std::hexfloat;
    for (double decimal :
         {p.def, r.war.batting, r.war.fielding, r.war.positional, r.war.pitching, r.war.replacement,
          r.war.war, r.war.arm, r.war.framing, r.fip_constant_sum, r.min_pa, r.min_outs})
      line << ' ' << decimal;
    text.push_back(line.str());
  }
  return text;
}

void set_stale(db::Connection& connection) {
  connection.exec("UPDATE career_sums_state SET changes = changes + 1");
}

TEST(PlayerCareers, StoredCareersRankAsSummingEverySeasonDoes) {
  LineupSave save;
  testing::play_years(save, kFirstYear, kYearInPlay);
  db::Connection& connection = save.connection;
  // The careers of a new save were never summed: the first close sums every one, the later
  // closes those of their own players.
  ASSERT_TRUE(careers_current(connection));
  const std::vector<std::string> closed = stored_careers(connection);
  ASSERT_GE(closed.size(), 6u * 10);

  const engine::history::Scope nation{engine::history::ScopeKind::National, 0};
  const std::vector<std::string> from_sums = career_boards(connection, nation);
  EXPECT_GE(from_sums.size(), 30u);
  set_stale(connection);
  ASSERT_EQ(load_closed_careers(connection), nullptr);
  EXPECT_EQ(career_boards(connection, nation), from_sums);

  // Summed in full again, the careers are those the closes kept.
  ensure_player_careers(connection);
  ASSERT_TRUE(careers_current(connection));
  EXPECT_EQ(stored_careers(connection), closed);

  // A season changed by hand takes the sums out of use until they are summed again.
  connection.exec(
      "UPDATE player_seasons SET h = h + 1 WHERE (player_id, year) = "
      "(SELECT player_id, year FROM player_seasons WHERE pa > 0 LIMIT 1)");
  EXPECT_FALSE(careers_current(connection));
  const std::vector<std::string> changed = career_boards(connection, nation);
  EXPECT_NE(changed, from_sums);
  ensure_player_careers(connection);
  EXPECT_EQ(career_boards(connection, nation), changed);
}

}  // namespace
}  // namespace app::stats
