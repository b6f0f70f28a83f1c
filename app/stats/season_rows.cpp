/*
 * Turns season lines into rows for ranking and counts the games their qualifying minimums rest on.
 * The loaders fill a map keyed by program and year, from the stored w + l or, in some cases
 * without season rows, from the games table. season_row then values a line through the valuer and
 * qualifies it on that map, so the map has to be loaded for the lines' years first.
 */
#include "app/stats/season_rows.hpp"

#include "app/db/rows.hpp"

namespace app::stats {
namespace {

using engine::stats::SpanKind;

// Adds every program's games of `year` of every stage: those with a result, or with
// `scheduled` every game of its schedule, played or not. Counted here: grouping the two sides
// in SQL takes a temporary tree, several times the scan.
void add_games_of_year(db::Connection& connection, std::int64_t year, bool scheduled,
                       GamesMap& games) {
  auto query = scheduled ? connection.cached("SELECT home_id, away_id FROM games WHERE year = ?1")
                         : connection.cached(
                               "SELECT home_id, away_id FROM games WHERE year = ?1 AND "
                               "home_runs IS NOT NULL");
  query->bind(1, year);
  while (auto row = db::next_id_pair_row(*query)) {
    // One game counts for both sides; a key not yet in the map starts at 0.
    ++games[{row->first, year}];
    ++games[{row->second, year}];
  }
}

bool has_year(const GamesMap& games, std::int64_t year) {
  for (const auto& entry : games)
    if (entry.first.second == year) return true;
  return false;
}

}  // namespace

GamesMap load_season_games(db::Connection& connection, std::optional<std::int64_t> year) {
  GamesMap games;
  auto query = connection.cached(
      "SELECT program_id, year, w + l FROM seasons WHERE ?1 IS NULL OR year = ?1");
  // An absent year binds as null, which makes the condition true for every row.
  query->bind(1, year);
  for (const auto& [program, season, count] : db::query_int_triples(*query))
    games[{program, season}] = count;
  return games;
}

GamesMap load_games_map(db::Connection& connection, const engine::stats::Span& span,
                        std::int64_t year_in_play) {
  const auto year = span.kind == SpanKind::Season ? std::optional(span.year) : std::nullopt;
  GamesMap games = load_season_games(connection, year);
  const bool wants_in_play = span.kind == SpanKind::BestSeasons ||
                             (span.kind == SpanKind::Season && span.year == year_in_play);
  // Season rows already hold the year's games, so counting the games table on top would double
  // them. For a program with 30 of 50 games played, the year's own season gets 30 and best seasons
  // get 50.
  if (wants_in_play && !has_year(games, year_in_play))
    add_games_of_year(connection, year_in_play, span.kind == SpanKind::BestSeasons, games);
  return games;
}

GamesMap load_whole_season_games(db::Connection& connection, std::int64_t year) {
  GamesMap games = load_season_games(connection, year);
  // Only one year was asked for, so an empty map means that it has no season rows.
  if (games.empty()) add_games_of_year(connection, year, true, games);
  return games;
}

GamesMap load_games_of(db::Connection& connection,
                       const std::vector<std::pair<std::int64_t, std::int64_t>>& program_years) {
  GamesMap games;
  auto query = connection.cached("SELECT w + l FROM seasons WHERE program_id = ?1 AND year = ?2");
  for (const auto& [program, year] : program_years) {
    query->reset();
    query->bind_all(program, year);
    // A pair without a season row gets no key; qualify_on_games then takes it as one game.
    if (query->step()) games[{program, year}] = db::strict_int(*query, 0);
  }
  return games;
}

void qualify_on_games(engine::stats::StatRow& row, const GamesMap& games) {
  const auto found = games.find({row.program_id, row.first_year});
  // A 50-game season asks for 100 plate appearances and 150 outs, which is 50 innings; a missing
  // or zero count gives 2 and 3, so an absent season does not let an empty line qualify.
  const std::int64_t played = found == games.end() || found->second == 0 ? 1 : found->second;
  row.min_pa = 2.0 * static_cast<double>(played);
  row.min_outs = 3.0 * static_cast<double>(played);
}

engine::stats::StatRow season_row(const engine::stats::SeasonStatLine& line,
                                  const LineValuer& valuer, const GamesMap& games) {
  engine::stats::StatRow row{
      line.player_id,   line.program_id,       line.year, line.year, line.batting, line.pitching,
      valuer.war(line), valuer.fip_part(line), 0.0,       0.0};
  // Needs the program and year already in the row, as they form the key into `games`.
  qualify_on_games(row, games);
  return row;
}

std::vector<engine::stats::StatRow> season_rows(
    const std::vector<engine::stats::SeasonStatLine>& lines, const LineValuer& valuer,
    const GamesMap& games) {
  std::vector<engine::stats::StatRow> rows;
  rows.reserve(lines.size());
  for (const engine::stats::SeasonStatLine& line : lines)
    rows.push_back(season_row(line, valuer, games));
  return rows;
}

}  // namespace app::stats
