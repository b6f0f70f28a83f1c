#include "app/stats/record_book.hpp"

#include <map>
#include <utility>

#include "app/db/rows.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/stats/leader_ranking.hpp"

namespace app::stats {
namespace {

using engine::history::ScopeKind;
using engine::stats::SeasonStatLine;
using engine::stats::SpanKind;
using engine::stats::StatDef;
using engine::stats::StatRow;
using GamesMap = std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t>;

constexpr std::size_t kLeadersShown = 10;

std::map<std::int64_t, std::int64_t> load_conference_map(db::Connection& connection) {
  auto query = connection.cached("SELECT id, conference_id FROM programs");
  std::map<std::int64_t, std::int64_t> map;
  while (auto row = db::next_id_pair_row(*query)) map[row->first] = row->second;
  return map;
}

// Games by (program, year): the season rows; for the year in play before it has any, its
// played games of every stage.
GamesMap load_games_map(db::Connection& connection, const engine::stats::Span& span,
                        std::int64_t year_in_play) {
  GamesMap games;
  const auto year = span.kind == SpanKind::Season ? std::optional(span.year) : std::nullopt;
  {
    auto query = connection.cached(
        "SELECT program_id, year, w + l FROM seasons WHERE ?1 IS NULL OR year = ?1");
    query->bind(1, year);
    for (const auto& [program, season, count] : db::query_int_triples(*query))
      games[{program, season}] = count;
  }
  const bool wants_in_play = span.kind == SpanKind::BestSeasons ||
                             (span.kind == SpanKind::Season && span.year == year_in_play);
  bool has_in_play = false;
  for (const auto& entry : games) has_in_play = has_in_play || entry.first.second == year_in_play;
  if (wants_in_play && !has_in_play) {
    auto query = connection.cached(
        "SELECT team, COUNT(*) FROM (SELECT home_id AS team FROM games WHERE year = ?1 AND "
        "home_runs IS NOT NULL UNION ALL SELECT away_id FROM games WHERE year = ?1 AND "
        "home_runs IS NOT NULL) GROUP BY team");
    query->bind(1, year_in_play);
    while (auto row = db::next_id_pair_row(*query)) games[{row->first, year_in_play}] = row->second;
  }
  return games;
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

void add_counts(engine::stats::SeasonBatting& sum, const engine::stats::SeasonBatting& b) {
  sum.g += b.g, sum.pa += b.pa, sum.ab += b.ab, sum.r += b.r, sum.h += b.h;
  sum.doubles += b.doubles, sum.triples += b.triples, sum.hr += b.hr, sum.rbi += b.rbi;
  sum.bb += b.bb, sum.so += b.so, sum.hbp += b.hbp, sum.sb += b.sb, sum.cs += b.cs;
  sum.sf += b.sf;
}

void add_counts(engine::stats::SeasonPitching& sum, const engine::stats::SeasonPitching& p) {
  sum.g += p.g, sum.gs += p.gs, sum.w += p.w, sum.l += p.l, sum.sv += p.sv, sum.outs += p.outs;
  sum.h += p.h, sum.r += p.r, sum.er += p.er, sum.bb += p.bb, sum.so += p.so, sum.hr += p.hr;
  sum.hbp += p.hbp, sum.def += p.def;
}

void add_war(engine::stats::WarBreakdown& sum, const engine::stats::WarBreakdown& w) {
  sum.batting += w.batting, sum.fielding += w.fielding, sum.positional += w.positional;
  sum.pitching += w.pitching, sum.replacement += w.replacement, sum.war += w.war;
  sum.arm += w.arm, sum.framing += w.framing;
}

// The per-line inputs that are not counts: WAR and the FIP constant's weight.
class LineValuer {
 public:
  LineValuer(db::Connection& connection, const engine::stats::Span& span, std::int64_t year_in_play)
      : year_in_play_(year_in_play), contexts_(load_league_contexts(connection, year_in_play)) {
    const bool other_season = span.kind == SpanKind::Season && span.year != year_in_play;
    if (!other_season && !player_seasons_exist(connection, year_in_play)) {
      auto query = connection.cached("SELECT id, position FROM players");
      positions_ = db::load_id_text_map(*query);
      fielding_ = load_fielding_lines(connection, FieldingFilter::of_year(year_in_play),
                                      year_in_play, contexts_);
    }
  }

  engine::stats::WarBreakdown war(const SeasonStatLine& line) const {
    if (line.war) return *line.war;
    if (line.year != year_in_play_) return {};
    const auto found = fielding_.find(line.player_id);
    const std::span<const engine::stats::FieldingLine> fielding =
        found == fielding_.end() ? std::span<const engine::stats::FieldingLine>{}
                                 : std::span(found->second);
    return engine::stats::player_season_war(context(line.year), line.year, line.program_id,
                                            lookup_position(positions_, line.player_id),
                                            line.batting, line.pitching, fielding);
  }

  double fip_part(const SeasonStatLine& line) const {
    const engine::stats::LeagueContext* found = context(line.year);
    if (found == nullptr) return 0.0;
    return static_cast<double>(line.pitching.outs) * found->fip_constant / 3.0;
  }

 private:
  const engine::stats::LeagueContext* context(std::int64_t year) const {
    const auto found = contexts_.find(year);
    return found == contexts_.end() ? nullptr : &found->second;
  }

  std::int64_t year_in_play_;
  ContextsByYear contexts_;
  std::map<std::int64_t, std::string> positions_;
  FieldingByPlayer fielding_;
};

std::vector<StatRow> season_rows(const std::vector<SeasonStatLine>& lines, const LineValuer& valuer,
                                 const GamesMap& games) {
  std::vector<StatRow> rows;
  rows.reserve(lines.size());
  for (const SeasonStatLine& line : lines) {
    const auto found = games.find({line.program_id, line.year});
    const std::int64_t played = found == games.end() || found->second == 0 ? 1 : found->second;
    rows.push_back({line.player_id, line.program_id, line.year, line.year, line.batting,
                    line.pitching, valuer.war(line), valuer.fip_part(line),
                    2.0 * static_cast<double>(played), 3.0 * static_cast<double>(played)});
  }
  return rows;
}

std::vector<StatRow> career_rows(const std::vector<SeasonStatLine>& lines,
                                 const LineValuer& valuer) {
  std::map<std::int64_t, StatRow> careers;
  for (const SeasonStatLine& line : lines) {
    auto [entry, added] = careers.try_emplace(line.player_id);
    StatRow& row = entry->second;
    if (added) {
      row.player_id = line.player_id;
      row.first_year = row.last_year = line.year;
      row.min_pa = row.min_outs = 300.0;
    }
    add_counts(row.batting, line.batting);
    add_counts(row.pitching, line.pitching);
    add_war(row.war, valuer.war(line));
    row.fip_constant_sum += valuer.fip_part(line);
    row.first_year = std::min(row.first_year, line.year);
    if (line.year >= row.last_year) {
      row.last_year = line.year;
      row.program_id = line.program_id;
    }
  }
  std::vector<StatRow> rows;
  rows.reserve(careers.size());
  for (auto& [player, row] : careers) rows.push_back(std::move(row));
  return rows;
}

struct RowDetails {
  std::string name;
  engine::Position position;
  std::string school;
};

class DetailsCache {
 public:
  explicit DetailsCache(db::Connection& connection) : connection_(connection) {}

  const std::optional<RowDetails>& find(std::int64_t player_id, std::int64_t program_id) {
    const auto key = std::pair(player_id, program_id);
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    auto query = connection_.cached(
        "SELECT p.first_name, p.last_name, p.position, g.school FROM players p, programs g "
        "WHERE p.id = ?1 AND g.id = ?2");
    query->bind_all(player_id, program_id);
    std::optional<RowDetails> details;
    if (query->step())
      details =
          RowDetails{db::strict_text(*query, 0) + " " + db::strict_text(*query, 1),
                     save::read_position(db::strict_text(*query, 2)), db::strict_text(*query, 3)};
    return cache_.emplace(key, std::move(details)).first->second;
  }

 private:
  db::Connection& connection_;
  std::map<std::pair<std::int64_t, std::int64_t>, std::optional<RowDetails>> cache_;
};

bool qualifies(const StatDef& stat, const StatRow& row) {
  if (!stat.rate) return true;
  return stat.pitching ? row.min_outs <= static_cast<double>(row.pitching.outs)
                       : row.min_pa <= static_cast<double>(row.batting.pa);
}

Leaderboard build_board(const StatDef& stat, const std::vector<StatRow>& rows, std::size_t limit,
                        DetailsCache& details) {
  std::vector<engine::stats::RankedEntry> entries;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!qualifies(stat, rows[i])) continue;
    if (const auto value = stat.accessor(rows[i]))
      entries.push_back({*value, rows[i].player_id, rows[i].first_year, i});
  }
  engine::stats::rank_entries(entries, stat.lower_is_better, limit);
  const std::vector<std::uint64_t> ranks = engine::stats::shared_ranks(entries);

  Leaderboard board{&stat, {}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StatRow& row = rows[entries[i].row];
    const auto& found = details.find(row.player_id, row.program_id);
    if (!found) continue;  // a player or program that is gone keeps its place in the numbering
    board.rows.push_back({ranks[i], row.batting.pa, row.pitching.outs, row.player_id, found->name,
                          found->position, row.program_id, found->school,
                          engine::stats::years_text(row.first_year, row.last_year),
                          entries[i].value});
  }
  return board;
}

}  // namespace

RecordBook build_leaders(db::Connection& connection, const engine::stats::Span& span,
                         const engine::history::Scope& scope, std::int64_t year_in_play,
                         const std::optional<StatFilter>& filter) {
  const auto conferences = load_conference_map(connection);
  const GamesMap games =
      span.kind == SpanKind::Career ? GamesMap{} : load_games_map(connection, span, year_in_play);
  const LineValuer valuer(connection, span, year_in_play);
  const auto year = span.kind == SpanKind::Season ? std::optional(span.year) : std::nullopt;
  std::vector<SeasonStatLine> lines = load_season_stat_lines(connection, year, year_in_play);
  std::erase_if(lines, [&](const SeasonStatLine& line) {
    return !in_scope(scope, conferences, line.program_id);
  });
  const std::vector<StatRow> rows = span.kind == SpanKind::Career
                                        ? career_rows(lines, valuer)
                                        : season_rows(lines, valuer, games);

  RecordBook book;
  DetailsCache details(connection);
  const std::size_t limit = filter ? SIZE_MAX : kLeadersShown;
  for (const StatDef& stat : engine::stats::kStatDefs) {
    if (filter && (stat.key != filter->key || stat.pitching != filter->pitching)) continue;
    Leaderboard board = build_board(stat, rows, limit, details);
    (stat.pitching ? book.pitching : book.batting).push_back(std::move(board));
  }
  return book;
}

}  // namespace app::stats
