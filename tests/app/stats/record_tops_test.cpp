// The stored heads of the national boards over the closed years: on a save of four closed years,
// the heads each close merges in are the heads of ranking every row, bit for bit on every board
// of both spans; with a year in play, the national leaders read through them are the leaders
// that ranking every row gives.
#include "app/stats/record_tops.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/stats/line_valuer.hpp"
#include "app/stats/national_top_rows.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/record_book.hpp"
#include "tests/app/stats/played_years.hpp"

namespace app::stats {
namespace {

using engine::stats::Span;
using engine::stats::SpanKind;
using lineup::testing::LineupSave;
constexpr std::int64_t kFirstYear = 2027;
constexpr std::int64_t kLastClosed = 2030;
constexpr std::int64_t kYearInPlay = 2031;
const engine::history::Scope kNation{engine::history::ScopeKind::National, 0};

std::string hex(double value) {
  std::ostringstream text;
  text << std::hexfloat << value;
  return text.str();
}

// A head's rows as the boards show them: player, program, first year, value in hexadecimal.
std::vector<std::string> head_text(const TopList& list) {
  std::vector<std::string> text;
  for (const TopEntry& entry : list.entries)
    text.push_back(std::to_string(entry.player_id) + ' ' + std::to_string(entry.program_id) + ' ' +
                   std::to_string(entry.year) + ' ' + hex(entry.value));
  return text;
}

// A full board's first `count` rows in the same form.
std::vector<std::string> board_head(db::Connection& connection, SpanKind span,
                                    const engine::stats::StatDef& stat, std::size_t count) {
  const RecordBook book = build_leaders(connection, Span{span, 0}, kNation, kYearInPlay,
                                        StatFilter{std::string(stat.key), stat.pitching});
  std::vector<std::string> text;
  for (const Leaderboard& board : stat.pitching ? book.pitching : book.batting)
    for (const LeaderRow& row : board.rows) {
      if (text.size() == count) break;
      text.push_back(std::to_string(row.player_id) + ' ' + std::to_string(row.program_id) + ' ' +
                     row.years.substr(0, 4) + ' ' + hex(row.value));
    }
  return text;
}

// Every row of every board of `leaders`, its value in hexadecimal.
std::vector<std::string> leaders_text(db::Connection& connection, SpanKind span) {
  const RecordBook book =
      build_leaders(connection, Span{span, 0}, kNation, kYearInPlay, std::nullopt);
  std::vector<std::string> text;
  for (const auto* side : {&book.batting, &book.pitching})
    for (const Leaderboard& board : *side)
      for (const LeaderRow& row : board.rows)
        text.push_back(std::string(board.stat->key) + ' ' + std::to_string(row.rank) + ' ' +
                       std::to_string(row.player_id) + ' ' + std::to_string(row.program_id) + ' ' +
                       row.years + ' ' + std::to_string(row.pa) + ' ' + std::to_string(row.outs) +
                       ' ' + hex(row.value));
  return text;
}

void set_stale(db::Connection& connection) {
  connection.exec("UPDATE career_sums_state SET changes = changes + 1");
}

TEST(RecordTops, HeadsMergedAtEachCloseAreTheHeadsOfEveryRow) {
  LineupSave save;
  testing::play_years(save, kFirstYear, kLastClosed);
  testing::close_year(save.connection, kLastClosed);
  save.connection.exec("UPDATE game SET year = " + std::to_string(kYearInPlay));
  db::Connection& connection = save.connection;
  ASSERT_TRUE(careers_current(connection));

  for (const auto& [span, top_span] :
       {std::pair{SpanKind::Career, TopSpan::Career}, {SpanKind::BestSeasons, TopSpan::Season}}) {
    SCOPED_TRACE(top_span == TopSpan::Career ? "careers" : "best seasons");
    const auto merged = load_record_tops(connection, top_span);
    ASSERT_TRUE(merged);
    std::size_t incomplete = 0;
    for (std::size_t board = 0; board < merged->size(); ++board) {
      const engine::stats::StatDef& stat = engine::stats::kStatDefs[board];
      SCOPED_TRACE(std::string(stat.key) + (stat.pitching ? " pitching" : " batting"));
      const TopList& list = (*merged)[board];
      const std::vector<std::string> full = board_head(connection, span, stat, SIZE_MAX);
      // A merged head is the first rows of the full board, all of them when it says so, and
      // never shorter than the floor unless the board is.
      const std::vector<std::string> head = head_text(list);
      ASSERT_LE(head.size(), full.size());
      EXPECT_EQ(head, std::vector(full.begin(), full.begin() + head.size()));
      EXPECT_EQ(list.complete, head.size() == full.size());
      EXPECT_GE(head.size(), std::min(full.size(), kTopsFloor));
      incomplete += list.complete ? 0 : 1;
    }
    // Four years of seasons outgrow a head, so the merges cut what they cannot know.
    if (span == SpanKind::BestSeasons) {
      EXPECT_GT(incomplete, 0u);
    }
  }
}

TEST(RecordTops, LeadersFromTheHeadsAreTheLeadersOfEveryRow) {
  LineupSave save;
  testing::play_years(save, kFirstYear, kYearInPlay);
  db::Connection& connection = save.connection;
  ASSERT_TRUE(careers_current(connection));
  for (const SpanKind span : {SpanKind::Career, SpanKind::BestSeasons}) {
    SCOPED_TRACE(span == SpanKind::Career ? "careers" : "best seasons");
    ASSERT_TRUE(national_top_rows(connection, span, kYearInPlay, 10));
    const std::vector<std::string> from_heads = leaders_text(connection, span);
    EXPECT_GE(from_heads.size(), 30u * 4);  // most boards have their ten

    set_stale(connection);
    ASSERT_FALSE(national_top_rows(connection, span, kYearInPlay, 10));
    EXPECT_EQ(leaders_text(connection, span), from_heads);
    ensure_player_careers(connection);
  }
}

// Rows of one hitter each, ranked on the home-run board by their home runs.
engine::stats::StatRow hitter(std::int64_t player, std::uint32_t hr) {
  engine::stats::StatRow row;
  row.player_id = player;
  row.program_id = 1;
  row.first_year = row.last_year = 2027;
  row.batting.pa = 400;
  row.batting.ab = 350;
  row.batting.h = 100;
  row.batting.hr = hr;
  row.min_pa = row.min_outs = 300.0;
  return row;
}

std::size_t home_run_board() {
  return static_cast<std::size_t>(engine::stats::find_stat_def("HR", false) -
                                  engine::stats::kStatDefs.data());
}

// Merging the rows a close replaced into an incomplete head gives the first rows of ranking
// every row afresh, or asks for that ranking when too little of the head is left to know.
TEST(RecordTops, MergeKeepsOnlyTheHeadItCanKnow) {
  std::vector<engine::stats::StatRow> rows;
  for (std::int64_t player = 1; player <= 250; ++player)
    rows.push_back(hitter(player, static_cast<std::uint32_t>(1 + player * 37 % 101)));
  const TopLists before = rank_tops(rows);

  struct Case {
    const char* name;
    std::vector<std::int64_t> players;  // whose rows the close replaces
    std::uint32_t hr;                   // their new home runs
    bool ranked_afresh;
  };
  const std::vector<Case> cases = {
      {"a few rise to the top", {3, 50, 77}, 500, false},
      {"a few fall out of the head", {1, 2, 3, 4, 5, 6, 7, 8}, 1, false},
      {"new players land in the middle", {301, 302, 303}, 60, false},
      {"most of the head falls out", {}, 0, true},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    if (c.ranked_afresh)
      for (const TopEntry& entry : before[home_run_board()].entries)
        c.players.push_back(entry.player_id);
    std::vector<engine::stats::StatRow> after = rows;
    std::vector<engine::stats::StatRow> replaced_rows;
    std::set<std::int64_t> replaced;
    for (const std::int64_t player : c.players) {
      replaced.insert(player);
      replaced_rows.push_back(hitter(player, c.hr));
      std::erase_if(after, [&](const auto& row) { return row.player_id == player; });
      after.push_back(replaced_rows.back());
    }
    const auto merged = merge_tops(before, replaced, replaced_rows);
    ASSERT_EQ(!merged, c.ranked_afresh);
    if (!merged) continue;
    const std::vector<std::string> head = head_text((*merged)[home_run_board()]);
    const std::vector<std::string> afresh = head_text(rank_tops(after)[home_run_board()]);
    ASSERT_GE(head.size(), kTopsFloor);
    ASSERT_LE(head.size(), afresh.size());
    EXPECT_EQ(head, std::vector(afresh.begin(), afresh.begin() + head.size()));
  }
}

}  // namespace
}  // namespace app::stats
