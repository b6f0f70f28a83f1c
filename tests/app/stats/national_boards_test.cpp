// The national boards of careers and best seasons, every row of every board, on a save of four
// closed years and a fifth part played. Read from the stored careers, the stored lines and the
// year in play's kept rows, they are the boards of the save's one conference, which holds every
// program; read again, and with the kept rows dropped, they stay the same; the leaders are the
// head of each board. The best seasons are the rows of every year's own board, ranked.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/db/kept_value.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/record_book.hpp"
#include "engine/stats/leader_ranking.hpp"
#include "tests/app/stats/played_years.hpp"

namespace app::stats {
namespace {

using engine::history::Scope;
using engine::stats::Span;
using engine::stats::SpanKind;
constexpr std::int64_t kFirstYear = 2027;
constexpr std::int64_t kYearInPlay = 2031;

// Every row of the book, its value in hexadecimal so a last bit counts; a full board's rows only
// as far as `shown`.
std::vector<std::string> book_text(const RecordBook& book, std::size_t shown) {
  std::vector<std::string> text;
  for (const auto* side : {&book.batting, &book.pitching})
    for (const Leaderboard& board : *side)
      for (std::size_t i = 0; i < board.rows.size() && i < shown; ++i) {
        const LeaderRow& row = board.rows[i];
        std::ostringstream line;
        line << board.stat->key << board.stat->pitching << ' ' << row.rank << ' ' << row.player_id
             << ' ' << row.name << ' ' << static_cast<int>(row.position) << ' ' << row.program_id
             << ' ' << row.school << ' ' << row.years << ' ' << row.pa << ' ' << row.outs << ' '
             << std::hexfloat << row.value;
        text.push_back(line.str());
      }
  return text;
}

// Every board with every row, one statistic at a time.
std::vector<std::string> full_boards(db::Connection& connection, SpanKind span,
                                     const Scope& scope) {
  std::vector<std::string> text;
  for (const engine::stats::StatDef& stat : engine::stats::kStatDefs)
    for (std::string& line :
         book_text(build_leaders(connection, Span{span, 0}, scope, kYearInPlay,
                                 StatFilter{std::string(stat.key), stat.pitching}),
                   SIZE_MAX))
      text.push_back(std::move(line));
  return text;
}

TEST(NationalBoards, EveryRowIsTheBoardSummedFromEverySeasonLine) {
  lineup::testing::LineupSave save;
  testing::play_years(save, kFirstYear, kYearInPlay);
  db::Connection& connection = save.connection;
  ASSERT_TRUE(careers_current(connection));

  for (const SpanKind span : {SpanKind::Career, SpanKind::BestSeasons}) {
    SCOPED_TRACE(span == SpanKind::Career ? "careers" : "best seasons");
    const std::vector<std::string> summed = full_boards(connection, span, Scope::conference(1));
    ASSERT_GT(summed.size(), 30u * 20);  // most boards have many rows

    const std::vector<std::string> national = full_boards(connection, span, Scope::national());
    EXPECT_EQ(national, summed);
    EXPECT_EQ(full_boards(connection, span, Scope::national()), national);  // the kept rows
    db::forget_kept_values(connection.handle());
    EXPECT_EQ(full_boards(connection, span, Scope::national()), national);

    // The leaders: each board's first ten rows.
    const RecordBook leaders =
        build_leaders(connection, Span{span, 0}, Scope::national(), kYearInPlay, std::nullopt);
    const RecordBook conference =
        build_leaders(connection, Span{span, 0}, Scope::conference(1), kYearInPlay, std::nullopt);
    EXPECT_EQ(book_text(leaders, 10), book_text(conference, 10));
  }
}

std::string row_text(const LeaderRow& row) {
  std::ostringstream line;
  line << row.player_id << ' ' << row.name << ' ' << static_cast<int>(row.position) << ' '
       << row.program_id << ' ' << row.school << ' ' << row.years << ' ' << row.pa << ' '
       << row.outs << ' ' << std::hexfloat << row.value;
  return line.str();
}

// The best-seasons board of each statistic holds the rows of every year's own board, each year
// summed from its own lines (the year in play from its running sums), in ranking order.
TEST(NationalBoards, BestSeasonsRankTheRowsOfEveryYearsBoard) {
  lineup::testing::LineupSave save;
  testing::play_years(save, kFirstYear, kYearInPlay);
  db::Connection& connection = save.connection;

  std::size_t compared = 0;
  for (const engine::stats::StatDef& stat : engine::stats::kStatDefs) {
    SCOPED_TRACE(std::string(stat.key) + (stat.pitching ? " pitching" : " batting"));
    const StatFilter filter{std::string(stat.key), stat.pitching};
    const auto board = [&](const Span& span) {
      const RecordBook book =
          build_leaders(connection, span, Scope::national(), kYearInPlay, filter);
      return (stat.pitching ? book.pitching : book.batting).at(0).rows;
    };
    std::vector<LeaderRow> years;
    for (std::int64_t year = kFirstYear; year <= kYearInPlay; ++year)
      for (LeaderRow& row : board(Span::season(year))) years.push_back(std::move(row));
    const auto entry = [](const LeaderRow& row) {
      return engine::stats::RankedEntry{row.value, row.player_id, std::stoll(row.years), 0};
    };
    std::stable_sort(years.begin(), years.end(), [&](const LeaderRow& a, const LeaderRow& b) {
      return engine::stats::ranks_before(entry(a), entry(b), stat.lower_is_better);
    });
    std::vector<std::string> expected;
    for (const LeaderRow& row : years) expected.push_back(row_text(row));
    std::vector<std::string> best;
    for (const LeaderRow& row : board(Span{SpanKind::BestSeasons, 0}))
      best.push_back(row_text(row));
    EXPECT_EQ(best, expected);
    compared += best.size();
  }
  EXPECT_GT(compared, 30u * 20);
}

}  // namespace
}  // namespace app::stats
