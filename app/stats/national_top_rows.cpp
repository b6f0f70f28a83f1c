/*
 * Gathers a small set of rows that is enough to rank the national boards, or gives none so that
 * the caller must rank some other way. The rows of the year in play come whole, and the closed
 * years add just the entries that the stored heads name. For careers, the year in play's rows are
 * first joined to each player's closed career, and those players are passed over in the heads. For
 * seasons, the named lines are loaded and valued again.
 */
#include "app/stats/national_top_rows.hpp"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/stats/career_row.hpp"
#include "app/stats/in_play_rows.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/line_valuer.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/record_tops_store.hpp"
#include "app/stats/season_rows.hpp"
#include "app/stats/season_stat_lines_store.hpp"

namespace app::stats {
namespace {

using engine::stats::SeasonStatLine;
using engine::stats::StatRow;

// The careers of the players in play: their closed careers with the year's rows added last, as
// the full sum adds them.
std::vector<StatRow> careers_in_play(db::Connection& connection,
                                     const std::vector<StatRow>& seasons,
                                     const std::vector<std::int64_t>& players) {
  // The walk below needs both lists ascending by player id, with a player's seasons side by side:
  // `next` moves forward and does not go back.
  const std::vector<StatRow> closed = load_kept_careers(connection, players);
  std::vector<StatRow> rows;
  auto next = closed.begin();
  for (const StatRow& season : seasons) {
    if (!rows.empty() && rows.back().player_id == season.player_id) {
      add_career_season(rows.back(), false, season);
      continue;
    }
    next = std::lower_bound(next, closed.end(), season.player_id,
                            [](const StatRow& row, std::int64_t id) { return row.player_id < id; });
    const bool has_closed = next != closed.end() && next->player_id == season.player_id;
    // A player with two programs this year starts from the closed career on the first row, and the
    // second row is added to the same career above. Without a closed career, the first season
    // starts an empty row.
    StatRow& row = has_closed ? rows.emplace_back(*next) : rows.emplace_back();
    add_career_season(row, !has_closed, season);
  }
  return rows;
}

// Each head's first `shown` entries, passing over the `skipped` players; none when a head that
// holds only part of its board runs out first.
std::optional<std::vector<TopEntry>> head_entries(const TopLists& lists,
                                                  const std::set<std::int64_t>& skipped,
                                                  std::size_t shown) {
  std::vector<TopEntry> taken;
  for (const TopList& list : lists) {
    std::size_t count = 0;
    for (const TopEntry& entry : list.entries) {
      if (count == shown) break;
      if (skipped.contains(entry.player_id)) continue;
      taken.push_back(entry);
      ++count;
    }
    // With 3 shown and 3 entries of which one is skipped, 2 are left. A complete board has no more
    // to give, so 2 will do; a partial one may have a third that is not stored.
    if (count < shown && !list.complete) return std::nullopt;
  }
  return taken;
}

std::optional<std::vector<StatRow>> closed_seasons(db::Connection& connection,
                                                   const std::vector<TopEntry>& entries,
                                                   const LineValuer& valuer) {
  // One season can head several boards, so the set keeps each line from being loaded, and later
  // ranked, twice.
  std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> keys;
  for (const TopEntry& entry : entries) keys.emplace(entry.player_id, entry.year, entry.program_id);
  std::vector<SeasonStatLine> lines;
  std::vector<std::pair<std::int64_t, std::int64_t>> program_years;
  for (const auto& [player, year, program] : keys) {
    auto line = load_stored_stat_line(connection, player, year, program);
    if (!line) return std::nullopt;
    lines.push_back(std::move(*line));
    program_years.emplace_back(program, year);
  }
  return season_rows(lines, valuer, load_games_of(connection, program_years));
}

}  // namespace

std::optional<std::vector<StatRow>> national_top_rows(db::Connection& connection,
                                                      engine::stats::SpanKind span,
                                                      std::int64_t year_in_play,
                                                      std::size_t shown) {
  const bool careers = span == engine::stats::SpanKind::Career;
  if (!careers_current(connection)) return std::nullopt;
  const auto lists = load_record_tops(connection, careers ? TopSpan::Career : TopSpan::Season);
  if (!lists) return std::nullopt;

  const auto kept = load_in_play_rows_for(connection, span, year_in_play);
  const std::vector<StatRow> none;
  const std::vector<StatRow>& in_play = kept ? *kept : none;
  std::vector<std::int64_t> players;
  // Comparing with the last id is enough to drop repeats because a player's rows are adjacent.
  for (const StatRow& season : in_play)
    if (players.empty() || players.back() != season.player_id) players.push_back(season.player_id);

  std::vector<StatRow> rows;
  if (careers) {
    rows = careers_in_play(connection, in_play, players);
    // The closed careers of these players are already inside the rows above; taking them from the
    // heads too would list a player twice.
    const auto taken = head_entries(*lists, {players.begin(), players.end()}, shown);
    if (!taken) return std::nullopt;
    std::vector<std::int64_t> closed;
    for (const TopEntry& entry : *taken) closed.push_back(entry.player_id);
    std::sort(closed.begin(), closed.end());
    closed.erase(std::unique(closed.begin(), closed.end()), closed.end());
    for (StatRow& row : load_careers(connection, closed)) rows.push_back(std::move(row));
    return rows;
  }
  rows = in_play;
  // Nobody is skipped here, since a closed season and a season in play are separate rows even for
  // the same player.
  const auto taken = head_entries(*lists, {}, shown);
  if (!taken) return std::nullopt;
  auto closed =
      closed_seasons(connection, *taken, LineValuer::for_stored_lines(connection, year_in_play));
  if (!closed) return std::nullopt;
  for (StatRow& row : *closed) rows.push_back(std::move(row));
  return rows;
}

}  // namespace app::stats
