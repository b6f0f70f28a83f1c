// Every book and every full board of every span and scope, built and kept as the commands read
// them, is the book recomputed the plain way: every season line loaded and valued, careers summed
// by player, every candidate sorted, each shown row's details queried one by one. Checked while a
// year is in play and again once it is closed and the players renamed (writes, so nothing kept
// before may answer), on a save of five played years whose programs sit in two conferences; the
// year in play has games still to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/db/rows.hpp"
#include "app/stats/career_row.hpp"
#include "app/stats/kept_record_books.hpp"
#include "app/stats/line_valuer.hpp"
#include "app/stats/record_book.hpp"
#include "app/stats/season_rows.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "engine/stats/leader_ranking.hpp"
#include "tests/app/stats/played_years.hpp"
#include "tests/support/numbered_conference.hpp"

namespace app::stats {
namespace {

using engine::history::Scope;
using engine::history::ScopeKind;
using engine::stats::Span;
using engine::stats::SpanKind;
using engine::stats::StatDef;
using engine::stats::StatRow;
constexpr std::int64_t kFirstYear = 2027;
constexpr std::int64_t kYearInPlay = 2031;

bool in_scope(db::Connection& connection, const Scope& scope, std::int64_t program) {
  if (scope.kind == ScopeKind::National) return true;
  if (scope.kind == ScopeKind::Program) return program == scope.id;
  auto query = connection.prepare("SELECT conference_id FROM programs WHERE id = ?1");
  query.bind(1, program);
  return query.step() && db::strict_int(query, 0) == scope.id;
}

std::vector<StatRow> recomputed_rows(db::Connection& connection, const Span& span,
                                     const Scope& scope) {
  const auto year = span.kind == SpanKind::Season ? std::optional(span.year) : std::nullopt;
  std::vector<engine::stats::SeasonStatLine> lines =
      load_season_stat_lines(connection, year, kYearInPlay);
  std::erase_if(lines,
                [&](const auto& line) { return !in_scope(connection, scope, line.program_id); });
  const LineValuer valuer(connection, span, kYearInPlay);
  if (span.kind != SpanKind::Career)
    return season_rows(lines, valuer, load_games_map(connection, span, kYearInPlay));
  std::map<std::int64_t, StatRow> careers;
  for (const auto& line : lines) {
    auto [entry, added] = careers.try_emplace(line.player_id);
    add_career_line(entry->second, added, line, valuer);
  }
  std::vector<StatRow> rows;
  for (auto& [player, row] : careers) rows.push_back(row);
  return rows;
}

// "key side rank player name position program school years pa outs value" per shown row.
std::vector<std::string> recomputed_book(db::Connection& connection, const Span& span,
                                         const Scope& scope,
                                         const std::optional<StatFilter>& filter) {
  const std::vector<StatRow> rows = recomputed_rows(connection, span, scope);
  std::vector<std::string> text;
  for (const StatDef& stat : engine::stats::kStatDefs) {
    if (filter && (stat.key != filter->key || stat.pitching != filter->pitching)) continue;
    std::vector<engine::stats::RankedEntry> entries;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (const auto value = engine::stats::ranked_value(stat, rows[i]))
        entries.push_back({*value, rows[i].player_id, rows[i].first_year, i});
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
      return engine::stats::ranks_before(a, b, stat.lower_is_better);
    });
    if (!filter && entries.size() > 10) entries.resize(10);
    std::uint64_t rank = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i == 0 || entries[i].value != entries[i - 1].value) rank = i + 1;
      const StatRow& row = rows[entries[i].row];
      auto query = connection.prepare(
          "SELECT p.first_name, p.last_name, p.position, g.school FROM players p, programs g "
          "WHERE p.id = ?1 AND g.id = ?2");
      query.bind_all(row.player_id, row.program_id);
      if (!query.step()) continue;
      std::ostringstream line;
      line << stat.key << stat.pitching << ' ' << rank << ' ' << row.player_id << ' '
           << db::strict_text(query, 0) << ' ' << db::strict_text(query, 1) << ' '
           << db::strict_text(query, 2) << ' ' << row.program_id << ' ' << db::strict_text(query, 3)
           << ' ' << engine::stats::years_text(row.first_year, row.last_year) << ' '
           << row.batting.pa << ' ' << row.pitching.outs << ' ' << std::hexfloat
           << entries[i].value;
      text.push_back(line.str());
    }
  }
  return text;
}

std::vector<std::string> book_text(db::Connection& connection, const RecordBook& book) {
  std::vector<std::string> text;
  for (const auto* side : {&book.batting, &book.pitching})
    for (const Leaderboard& board : *side)
      for (const LeaderRow& row : board.rows) {
        auto position = connection.prepare("SELECT position FROM players WHERE id = ?1");
        position.bind(1, row.player_id);
        EXPECT_TRUE(position.step());
        std::ostringstream line;
        line << board.stat->key << board.stat->pitching << ' ' << row.rank << ' ' << row.player_id
             << ' ' << row.name << ' ' << db::strict_text(position, 0) << ' ' << row.program_id
             << ' ' << row.school << ' ' << row.years << ' ' << row.pa << ' ' << row.outs << ' '
             << std::hexfloat << row.value;
        text.push_back(line.str());
      }
  return text;
}

// Compares every book of every span and scope; the number of rows compared.
std::size_t expect_every_book_recomputed(db::Connection& connection) {
  std::vector<Span> spans;
  for (std::int64_t year = kFirstYear; year <= kYearInPlay; ++year)
    spans.push_back(Span::season(year));
  spans.push_back(Span{SpanKind::BestSeasons, 0});
  spans.push_back(Span{SpanKind::Career, 0});
  std::vector<std::optional<StatFilter>> filters{std::nullopt, StatFilter{"NONE", false}};
  for (const StatDef& stat : engine::stats::kStatDefs)
    filters.push_back(StatFilter{std::string(stat.key), stat.pitching});
  std::size_t compared = 0;
  for (const Span& span : spans)
    for (const Scope& scope : {Scope::program(99), Scope::national(), Scope::conference(1),
                               Scope::conference(2), Scope::program(2)})
      for (const auto& filter : filters) {
        SCOPED_TRACE(::testing::Message()
                     << "span " << static_cast<int>(span.kind) << ' ' << span.year << " scope "
                     << static_cast<int>(scope.kind) << ' ' << scope.id << " board "
                     << (filter ? filter->key + (filter->pitching ? " pitching" : "") : "none"));
        const std::vector<std::string> expected = recomputed_book(connection, span, scope, filter);
        EXPECT_EQ(
            book_text(connection, build_leaders(connection, span, scope, kYearInPlay, filter)),
            expected);
        for (int read = 0; read < 2; ++read)  // the second from the kept book
          EXPECT_EQ(
              book_text(connection, *kept_leaders(connection, span, scope, kYearInPlay, filter)),
              expected);
        compared += expected.size();
      }
  return compared;
}

// Closes `year` as the year's end does: the season rows (each program's played games) first,
// then the statistics.
void close_year(lineup::testing::LineupSave& save, std::int64_t year) {
  auto query = save.connection.prepare(
      "SELECT team, COUNT(*) FROM (SELECT home_id AS team FROM games WHERE year = ?1 UNION ALL "
      "SELECT away_id FROM games WHERE year = ?1) GROUP BY team");
  query.bind(1, year);
  while (query.step())
    save.builder.add(test::league::Season{.program_id = db::strict_int(query, 0),
                                          .year = year,
                                          .w = db::strict_int(query, 1),
                                          .l = 0});
  testing::close_year(save.connection, year);
}

TEST(RecordBookRecomputed, EverySpanScopeAndBoardInPlayAndOnceTheYearIsClosed) {
  lineup::testing::LineupSave save;
  save.builder.add(test::league::numbered_conference(2));
  for (std::int64_t id = 1; id <= 6; ++id) lineup::testing::full_program(save, id);
  std::int64_t game_id = 0;
  for (std::int64_t year = kFirstYear; year <= kYearInPlay; ++year) {
    testing::play_year(save, year, game_id);
    if (year != kYearInPlay) close_year(save, year);
  }
  // The rest of the year in play is still to play: its rates stand among the best seasons only
  // on a whole season's minimum.
  for (const auto& [home, away] : {std::pair{1, 3}, {2, 4}, {5, 6}, {3, 1}, {4, 2}, {6, 5}})
    save.builder.add(test::league::Game{
        .id = ++game_id, .year = kYearInPlay, .day = 6, .home_id = home, .away_id = away});
  // Programs 5 and 6 now play in conference 2: it counts every season they played.
  save.connection.exec("UPDATE programs SET conference_id = 2 WHERE id IN (5, 6)");

  EXPECT_GT(expect_every_book_recomputed(save.connection), 30u * 200);
  // A book kept before a write is not read after it: its rows show the new names.
  const Span career = Span::career();
  const StatFilter war{"WAR", false};
  kept_leaders(save.connection, career, Scope::national(), kYearInPlay, war);
  save.connection.exec("UPDATE players SET last_name = 'Renamed'");
  EXPECT_EQ(book_text(save.connection,
                      *kept_leaders(save.connection, career, Scope::national(), kYearInPlay, war)),
            recomputed_book(save.connection, career, Scope::national(), war));
  // A conference's books kept before a program joins it count the newcomer's seasons after.
  save.connection.exec("UPDATE programs SET conference_id = 1 WHERE id = 5");
  for (const Span& span : {Span::career(), Span{SpanKind::BestSeasons, 0}})
    EXPECT_EQ(book_text(save.connection, *kept_leaders(save.connection, span, Scope::conference(1),
                                                       kYearInPlay, war)),
              recomputed_book(save.connection, span, Scope::conference(1), war));
  save.connection.exec("UPDATE programs SET conference_id = 2 WHERE id = 5");
  season::simulate_through_day(save.connection, std::numeric_limits<std::int32_t>::max(),
                               std::nullopt);
  close_year(save, kYearInPlay);
  EXPECT_GT(expect_every_book_recomputed(save.connection), 30u * 200);
}

}  // namespace
}  // namespace app::stats
