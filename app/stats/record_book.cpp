#include "app/stats/record_book.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"
#include "app/stats/career_row.hpp"
#include "app/stats/in_play_rows.hpp"
#include "app/stats/leader_details.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/line_valuer.hpp"
#include "app/stats/national_top_rows.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/season_rows.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "engine/stats/leader_ranking.hpp"

namespace app::stats {
namespace {

using engine::history::ScopeKind;
using engine::stats::SeasonStatLine;
using engine::stats::Span;
using engine::stats::SpanKind;
using engine::stats::StatDef;
using engine::stats::StatRow;

constexpr std::size_t kLeadersShown = 10;

// The rows of a book: one list read after another, so kept lists are ranked without a copy.
class BookRows {
 public:
  explicit BookRows(const std::vector<StatRow>& first, const std::vector<StatRow>* second = nullptr)
      : first_(first), second_(second) {}

  std::size_t size() const { return first_.size() + (second_ ? second_->size() : 0); }
  const StatRow& operator[](std::size_t i) const {
    return i < first_.size() ? first_[i] : (*second_)[i - first_.size()];
  }

 private:
  const std::vector<StatRow>& first_;
  const std::vector<StatRow>* second_;
};

struct StoredRowsTag {};
struct NationalCareersTag {};

// Every table the valued stored lines read. Their games come from the season rows, or for a
// closed year in play without them, from its played games: only then do game days reach them.
constexpr std::string_view kStoredRowsTables[] = {"player_seasons", "player_fielding", "seasons",
                                                  "league_years"};
constexpr std::string_view kClosedInPlayRowsTables[] = {"player_seasons", "player_fielding",
                                                        "seasons", "league_years", "games"};

// Rows built from the stored lines (a Tag of their own), kept under `key` while none of the
// tables they read changes.
template <class Tag, class Key, class Build>
std::shared_ptr<const std::vector<StatRow>> kept_from_stored_lines(db::Connection& connection,
                                                                   std::int64_t year_in_play,
                                                                   const Key& key, Build&& build) {
  struct ClosedInPlay {};
  if (player_seasons_exist(connection, year_in_play))
    return db::kept_value_of_tables<std::pair<Tag, ClosedInPlay>, std::vector<StatRow>>(
        connection, kClosedInPlayRowsTables, key, build);
  return db::kept_value_of_tables<Tag, std::vector<StatRow>>(connection, kStoredRowsTables, key,
                                                             build);
}

// Every closed year's stored lines valued, in the order they are read, kept while none of their
// tables changes: a game day or a recruiting week leaves them as they are.
std::shared_ptr<const std::vector<StatRow>> kept_stored_rows(db::Connection& connection,
                                                             std::int64_t year_in_play) {
  return kept_from_stored_lines<StoredRowsTag>(connection, year_in_play, year_in_play, [&] {
    // Valued as they are read: the lines of every season would double what is held.
    const LineValuer valuer = LineValuer::for_stored_lines(connection, year_in_play);
    const GamesMap games = load_games_map(connection, Span::best_seasons(), year_in_play);
    std::vector<StatRow> rows;
    rows.reserve(static_cast<std::size_t>(stored_line_count(connection)));
    visit_stored_lines(connection, [&](const SeasonStatLine& line) {
      rows.push_back(season_row(line, valuer, games));
    });
    return rows;
  });
}

std::map<std::int64_t, std::int64_t> load_conference_map(db::Connection& connection) {
  auto query = connection.cached("SELECT id, conference_id FROM programs");
  std::map<std::int64_t, std::int64_t> map;
  while (auto row = db::next_id_pair_row(*query)) map[row->first] = row->second;
  return map;
}

bool in_scope(const engine::history::Scope& scope,
              const std::map<std::int64_t, std::int64_t>& conferences, std::int64_t program_id) {
  switch (scope.kind) {
    case ScopeKind::National:
      return true;
    case ScopeKind::Conference: {
      const auto found = conferences.find(program_id);
      return found != conferences.end() && found->second == scope.id;
    }
    case ScopeKind::Program:
      return program_id == scope.id;
  }
  return false;
}

// The programs of a conference or program scope, so only their stored lines are read; none for
// the nation.
std::optional<std::vector<std::int64_t>> scope_programs(
    const engine::history::Scope& scope, const std::map<std::int64_t, std::int64_t>& conferences) {
  if (scope.kind == ScopeKind::National) return std::nullopt;
  if (scope.kind == ScopeKind::Program) return std::vector<std::int64_t>{scope.id};
  std::vector<std::int64_t> programs;
  for (const auto& [program, conference] : conferences)
    if (conference == scope.id) programs.push_back(program);
  return programs;
}

// Careers summed from the lines in order, then from the year in play's rows, whose lines come
// last.
std::vector<StatRow> career_rows(const std::vector<SeasonStatLine>& lines, const LineValuer& valuer,
                                 const std::vector<StatRow>& in_play) {
  std::map<std::int64_t, StatRow> careers;
  for (const SeasonStatLine& line : lines) {
    auto [entry, added] = careers.try_emplace(line.player_id);
    add_career_line(entry->second, added, line, valuer);
  }
  for (const StatRow& season : in_play) {
    auto [entry, added] = careers.try_emplace(season.player_id);
    add_career_season(entry->second, added, season);
  }
  std::vector<StatRow> rows;
  rows.reserve(careers.size());
  for (auto& [player, row] : careers) rows.push_back(std::move(row));
  return rows;
}

// The year in play's kept rows of the span in the scope; none once it is closed.
std::vector<StatRow> in_play_rows_in_scope(db::Connection& connection, SpanKind span,
                                           const engine::history::Scope& scope,
                                           const std::map<std::int64_t, std::int64_t>& conferences,
                                           std::int64_t year_in_play) {
  std::vector<StatRow> rows;
  if (const auto kept = load_in_play_rows_for(connection, span, year_in_play))
    for (const StatRow& row : *kept)
      if (in_scope(scope, conferences, row.program_id)) rows.push_back(row);
  return rows;
}

// The careers or best seasons of a scope: its stored lines valued afresh, then the year in
// play's kept rows in the scope, as the lines of every season would give them.
std::vector<StatRow> scope_rows(db::Connection& connection, SpanKind span,
                                const engine::history::Scope& scope,
                                const std::map<std::int64_t, std::int64_t>& conferences,
                                std::int64_t year_in_play) {
  std::vector<SeasonStatLine> lines =
      load_stored_season_lines(connection, std::nullopt, scope_programs(scope, conferences));
  std::erase_if(lines, [&](const SeasonStatLine& line) {
    return !in_scope(scope, conferences, line.program_id);
  });
  const std::vector<StatRow> in_play =
      in_play_rows_in_scope(connection, span, scope, conferences, year_in_play);
  const LineValuer valuer = LineValuer::for_stored_lines(connection, year_in_play);
  if (span == SpanKind::Career) return career_rows(lines, valuer, in_play);
  std::vector<StatRow> rows =
      season_rows(lines, valuer, load_games_map(connection, Span{span, 0}, year_in_play));
  rows.insert(rows.end(), in_play.begin(), in_play.end());
  return rows;
}

struct ScopeStoredRowsTag {};

// A conference's or program's careers (by player) or season rows from its stored lines only,
// kept by its programs while their tables stand: a game day leaves them as they are.
std::shared_ptr<const std::vector<StatRow>> kept_scope_stored_rows(
    db::Connection& connection, SpanKind span, const engine::history::Scope& scope,
    const std::map<std::int64_t, std::int64_t>& conferences, std::int64_t year_in_play) {
  const std::optional<std::vector<std::int64_t>> programs = scope_programs(scope, conferences);
  const std::tuple key{year_in_play, static_cast<int>(span), *programs};
  const auto build = [&] {
    std::vector<SeasonStatLine> lines =
        load_stored_season_lines(connection, std::nullopt, programs);
    const LineValuer valuer = LineValuer::for_stored_lines(connection, year_in_play);
    if (span == SpanKind::Career) return career_rows(lines, valuer, {});
    return season_rows(lines, valuer, load_games_map(connection, Span{span, 0}, year_in_play));
  };
  return kept_from_stored_lines<ScopeStoredRowsTag>(connection, year_in_play, key, build);
}

struct RankedBoard {
  const StatDef* stat = nullptr;
  std::vector<engine::stats::RankedEntry> entries;
};

RankedBoard rank_board(const StatDef& stat, const BookRows& rows, std::size_t limit) {
  RankedBoard board{&stat, {}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (const auto value = engine::stats::ranked_value(stat, rows[i]))
      board.entries.push_back({*value, rows[i].player_id, rows[i].first_year, i});
  }
  engine::stats::rank_entries(board.entries, stat.lower_is_better, limit);
  return board;
}

Leaderboard board_rows(const RankedBoard& ranked, const BookRows& rows,
                       const LeaderDetails& details) {
  const std::vector<std::uint64_t> ranks = engine::stats::shared_ranks(ranked.entries);
  Leaderboard board{ranked.stat, {}};
  board.rows.reserve(ranked.entries.size());
  for (std::size_t i = 0; i < ranked.entries.size(); ++i) {
    const StatRow& row = rows[ranked.entries[i].row];
    const LeaderPlayer* player = details.player(row.player_id);
    const std::string* school = details.school(row.program_id);
    if (!player || !school) continue;  // a player or program that is gone keeps its place
    board.rows.push_back({ranks[i], row.batting.pa, row.pitching.outs, row.player_id, player->name,
                          player->position, row.program_id, *school,
                          engine::stats::years_text(row.first_year, row.last_year),
                          ranked.entries[i].value});
  }
  return board;
}

RecordBook book_of(db::Connection& connection, const BookRows& rows,
                   const std::optional<StatFilter>& filter) {
  const std::size_t limit = filter ? SIZE_MAX : kLeadersShown;
  std::vector<RankedBoard> ranked;
  for (const StatDef& stat : engine::stats::kStatDefs) {
    if (filter && (stat.key != filter->key || stat.pitching != filter->pitching)) continue;
    ranked.push_back(rank_board(stat, rows, limit));
  }
  std::vector<std::int64_t> players;
  std::vector<std::int64_t> programs;
  for (const RankedBoard& board : ranked)
    for (const engine::stats::RankedEntry& entry : board.entries) {
      players.push_back(rows[entry.row].player_id);
      programs.push_back(rows[entry.row].program_id);
    }
  const LeaderDetails details(connection, players, programs);
  RecordBook book;
  for (const RankedBoard& board : ranked)
    (board.stat->pitching ? book.pitching : book.batting)
        .push_back(board_rows(board, rows, details));
  return book;
}

// The nation's careers: the stored sums of the closed years with the year in play's rows added,
// as career_rows would sum them (it adds those lines last).
std::vector<StatRow> merged_careers(const std::vector<StatRow>& closed,
                                    const std::vector<StatRow>& in_play) {
  std::vector<StatRow> rows;
  rows.reserve(closed.size() + in_play.size());  // one allocation for the new careers too
  rows.assign(closed.begin(), closed.end());
  const auto by_player = [](const StatRow& row, std::int64_t id) { return row.player_id < id; };
  const std::size_t closed_count = rows.size();
  for (const StatRow& season : in_play) {
    const auto end = rows.begin() + static_cast<std::ptrdiff_t>(closed_count);
    const auto found = std::lower_bound(rows.begin(), end, season.player_id, by_player);
    if (found != end && found->player_id == season.player_id) {
      add_career_season(*found, false, season);
    } else if (closed_count < rows.size() && rows.back().player_id == season.player_id) {
      add_career_season(rows.back(), false, season);
    } else {
      add_career_season(rows.emplace_back(), true, season);
    }
  }
  std::inplace_merge(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(closed_count),
                     rows.end(),
                     [](const StatRow& a, const StatRow& b) { return a.player_id < b.player_id; });
  return rows;
}

// The nation's book of careers or best seasons from what is kept: the stored careers with the
// year in play's rows merged in (kept until the next write), or every closed season's row (kept
// while the closed years stand) and then the year in play's. None while the stored careers are
// not current.
std::optional<RecordBook> national_book(db::Connection& connection, SpanKind span,
                                        std::int64_t year_in_play,
                                        const std::optional<StatFilter>& filter) {
  const auto in_play = load_in_play_rows_for(connection, span, year_in_play);
  if (span == SpanKind::BestSeasons) {
    const auto stored = kept_stored_rows(connection, year_in_play);
    return book_of(connection, BookRows(*stored, in_play.get()), filter);
  }
  const std::shared_ptr<const std::vector<StatRow>> closed = load_closed_careers(connection);
  if (!closed) return std::nullopt;
  if (!in_play || in_play->empty()) return book_of(connection, BookRows(*closed), filter);
  const auto careers = db::kept_value<NationalCareersTag, std::vector<StatRow>>(
      connection, year_in_play, [&] { return merged_careers(*closed, *in_play); });
  return book_of(connection, BookRows(*careers), filter);
}

}  // namespace

RecordBook build_leaders(db::Connection& connection, const engine::stats::Span& span,
                         const engine::history::Scope& scope, std::int64_t year_in_play,
                         const std::optional<StatFilter>& filter) {
  const auto conferences = load_conference_map(connection);
  const bool in_play_season = span.kind == SpanKind::Season && span.year == year_in_play;
  if (const auto in_play = in_play_season ? load_in_play_rows(connection, year_in_play) : nullptr) {
    if (scope.kind == ScopeKind::National) return book_of(connection, BookRows(*in_play), filter);
    std::vector<StatRow> scoped;
    for (const StatRow& row : *in_play)
      if (in_scope(scope, conferences, row.program_id)) scoped.push_back(row);
    return book_of(connection, BookRows(scoped), filter);
  }
  if (scope.kind == ScopeKind::National && span.kind != SpanKind::Season) {
    if (!filter) {
      if (const auto rows = national_top_rows(connection, span.kind, year_in_play, kLeadersShown))
        return book_of(connection, BookRows(*rows), filter);
    }
    if (auto book = national_book(connection, span.kind, year_in_play, filter))
      return std::move(*book);
  }
  if (scope.kind != ScopeKind::National && span.kind != SpanKind::Season) {
    const auto stored =
        kept_scope_stored_rows(connection, span.kind, scope, conferences, year_in_play);
    const std::vector<StatRow> in_play =
        in_play_rows_in_scope(connection, span.kind, scope, conferences, year_in_play);
    if (span.kind == SpanKind::BestSeasons)
      return book_of(connection, BookRows(*stored, &in_play), filter);
    return book_of(connection, BookRows(merged_careers(*stored, in_play)), filter);
  }
  std::vector<StatRow> rows;
  if (span.kind != SpanKind::Season) {
    rows = scope_rows(connection, span.kind, scope, conferences, year_in_play);
  } else {
    const LineValuer valuer(connection, span, year_in_play);
    std::vector<SeasonStatLine> lines = load_season_stat_lines(connection, span.year, year_in_play,
                                                               scope_programs(scope, conferences));
    std::erase_if(lines, [&](const SeasonStatLine& line) {
      return !in_scope(scope, conferences, line.program_id);
    });
    rows = season_rows(lines, valuer, load_games_map(connection, span, year_in_play));
  }
  return book_of(connection, BookRows(rows), filter);
}

}  // namespace app::stats
