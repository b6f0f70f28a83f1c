// The boards of the year in play, whose rows are valued once until the next write: on a save
// whose year is played part of the way, every board of every scope read again is the board a
// fresh valuing gives, and the next game day's rows are on the boards read after it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/db/kept_value.hpp"
#include "app/season/day_loop.hpp"
#include "app/stats/record_book.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::stats {
namespace {

using engine::history::Scope;
using lineup::testing::four_programs_three_days;
using lineup::testing::LineupSave;
constexpr std::int64_t kYearInPlay = 2027;

// Every ranked row of every board of the year in play, for each scope, then the top-ten book
// of the nation; values in hexadecimal so a last bit counts.
std::vector<std::string> season_boards(db::Connection& connection) {
  const engine::stats::Span span = engine::stats::Span::season(kYearInPlay);
  std::vector<std::string> text;
  const auto add = [&](const char* label, const RecordBook& book) {
    for (const auto* side : {&book.batting, &book.pitching})
      for (const Leaderboard& board : *side)
        for (const LeaderRow& row : board.rows) {
          std::ostringstream line;
          line << label << ' ' << board.stat->key << board.stat->pitching << ' ' << row.rank << ' '
               << row.player_id << ' ' << row.name << ' ' << row.program_id << ' ' << row.school
               << ' ' << row.years << ' ' << row.pa << ' ' << row.outs << ' ' << std::hexfloat
               << row.value;
          text.push_back(line.str());
        }
  };
  for (const Scope& scope : {Scope::national(), Scope::conference(1), Scope::program(2)})
    for (const engine::stats::StatDef& stat : engine::stats::kStatDefs)
      add("board", build_leaders(connection, span, scope, kYearInPlay,
                                 StatFilter{std::string(stat.key), stat.pitching}));
  add("top", build_leaders(connection, span, Scope::national(), kYearInPlay, std::nullopt));
  return text;
}

std::vector<std::string> fresh_boards(db::Connection& connection) {
  db::forget_kept_values(connection.handle());
  return season_boards(connection);
}

TEST(InPlayBoards, ReadAgainAndAfterTheNextDayAsAFreshValuingGives) {
  LineupSave save;
  four_programs_three_days(save, kYearInPlay);
  season::simulate_through_day(save.connection, 2, std::nullopt);

  const std::vector<std::string> first = season_boards(save.connection);
  ASSERT_GT(first.size(), 200u);
  EXPECT_EQ(season_boards(save.connection), first);  // from the kept rows
  EXPECT_EQ(fresh_boards(save.connection), first);

  season::simulate_through_day(save.connection, 4, std::nullopt);
  const std::vector<std::string> after_day = season_boards(save.connection);
  EXPECT_NE(after_day, first);
  EXPECT_EQ(fresh_boards(save.connection), after_day);
}

}  // namespace
}  // namespace app::stats
