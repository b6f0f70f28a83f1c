/*
 * Ranks the heads of the national boards, one list for each statistic of the stat table, and
 * brings them up to date when a year closes. Rows pass through board_entries, which drops those
 * that do not rank, then ranked_head, which sorts and cuts them. merge_tops does this from an old
 * head and new rows and gives none when too little is known; add_year_to_record_tops then falls
 * back to rank_tops on all rows. Careers and seasons are merged and stored separately, within the
 * caller's transaction.
 */
#include "app/stats/record_tops.hpp"

#include <algorithm>

#include "app/stats/line_valuer.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/season_rows.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "engine/stats/leader_ranking.hpp"

namespace app::stats {
namespace {

using engine::stats::RankedEntry;
using engine::stats::StatDef;
using engine::stats::StatRow;

// The index travels as the entry's row, so that ranked_head can find the full TopEntry again after
// sorting.
RankedEntry ranked(const TopEntry& entry, std::size_t index) {
  return {entry.value, entry.player_id, entry.year, index};
}

// The rows' entries on the board, in row order.
std::vector<TopEntry> board_entries(const StatDef& stat, const std::vector<StatRow>& rows) {
  std::vector<TopEntry> entries;
  for (const StatRow& row : rows)
    if (const auto value = engine::stats::ranked_value(stat, row))
      entries.push_back({row.player_id, row.first_year, row.program_id, *value});
  return entries;
}

// The entries in ranking order, the first `limit` of them.
std::vector<TopEntry> ranked_head(const StatDef& stat, const std::vector<TopEntry>& entries,
                                  std::size_t limit) {
  std::vector<RankedEntry> order;
  order.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) order.push_back(ranked(entries[i], i));
  engine::stats::rank_entries(order, stat.lower_is_better, limit);
  std::vector<TopEntry> head;
  head.reserve(order.size());
  for (const RankedEntry& entry : order) head.push_back(entries[entry.row]);
  return head;
}

// The rows of the closed seasons of `year` (of every closed year when none), valued as a later
// year reads them: stored WAR, each year's own FIP constant.
std::vector<StatRow> closed_season_rows(db::Connection& connection,
                                        std::optional<std::int64_t> year) {
  const std::int64_t last_closed =
      connection.query_int("SELECT COALESCE(MAX(year), 0) FROM player_seasons");
  // The year after the last closed one is passed as the year in play, so that no closed season is
  // valued as still running.
  const LineValuer valuer(connection, engine::stats::Span::season(last_closed), last_closed + 1);
  const auto lines = year ? load_season_stat_lines(connection, *year, *year)
                          : load_stored_stat_lines(connection, std::nullopt);
  return season_rows(lines, valuer, load_season_games(connection, year));
}

}  // namespace

TopLists rank_tops(const std::vector<StatRow>& rows) {
  TopLists lists;
  for (const StatDef& stat : engine::stats::kStatDefs) {
    const std::vector<TopEntry> entries = board_entries(stat, rows);
    // Complete when nothing was cut: 100 ranking entries give a complete list, 101 give the best
    // 100 and an incomplete one.
    lists.push_back({ranked_head(stat, entries, kTopsKept), entries.size() <= kTopsKept});
  }
  return lists;
}

std::optional<TopLists> merge_tops(const TopLists& old, const std::set<std::int64_t>& replaced,
                                   const std::vector<StatRow>& rows) {
  TopLists lists;
  for (std::size_t board = 0; board < engine::stats::kStatDefs.size(); ++board) {
    const StatDef& stat = engine::stats::kStatDefs[board];
    const TopList& before = old[board];
    // New rows and surviving old entries share one pool. A replaced player's old entry must go,
    // since the career is in `rows` again and would otherwise rank twice.
    std::vector<TopEntry> pool = board_entries(stat, rows);
    for (const TopEntry& entry : before.entries)
      if (!replaced.contains(entry.player_id)) pool.push_back(entry);
    std::vector<TopEntry> head = ranked_head(stat, pool, SIZE_MAX);
    bool complete = before.complete;
    if (!complete && !before.entries.empty()) {
      // Rows the old head left out rank after its last entry: only what comes before is known.
      const RankedEntry last = ranked(before.entries.back(), 0);
      // The old last entry stays the limit even when its player was replaced, because the unlisted
      // rows were ranked against it. A career that fell behind it is dropped, as an unlisted row
      // might come before it.
      std::erase_if(head, [&](const TopEntry& entry) {
        return engine::stats::ranks_before(last, ranked(entry, 0), stat.lower_is_better);
      });
    }
    if (head.size() > kTopsKept) {
      head.resize(kTopsKept);
      complete = false;
    }
    // A complete list may be any length, even empty. An incomplete one passes with 40 entries but
    // not with 39, and one failing board discards the merge for all.
    if (!complete && head.size() < kTopsFloor) return std::nullopt;
    lists.push_back({std::move(head), complete});
  }
  return lists;
}

void rank_record_tops_afresh(db::Transaction& transaction, const std::vector<StatRow>& careers) {
  write_record_tops(transaction, TopSpan::Career, rank_tops(careers));
  write_record_tops(transaction, TopSpan::Season,
                    rank_tops(closed_season_rows(transaction.connection(), std::nullopt)));
}

void add_year_to_record_tops(db::Transaction& transaction, std::int64_t year,
                             const std::vector<StatRow>& careers) {
  db::Connection& connection = transaction.connection();
  std::optional<TopLists> career_tops;
  if (const auto old = load_record_tops(connection, TopSpan::Career)) {
    std::set<std::int64_t> replaced;
    for (const StatRow& row : careers) replaced.insert(row.player_id);
    career_tops = merge_tops(*old, replaced, careers);
  }
  // Reads the stored careers, so those of the closed year must be written before this call.
  if (!career_tops) career_tops = rank_tops(load_careers(connection, std::nullopt));
  write_record_tops(transaction, TopSpan::Career, *career_tops);

  // The season merge replaces no player and only adds the year's rows, so the old head must not
  // hold that year already or its seasons would rank twice.
  std::optional<TopLists> season_tops;
  if (const auto old = load_record_tops(connection, TopSpan::Season))
    season_tops = merge_tops(*old, {}, closed_season_rows(connection, year));
  if (!season_tops) season_tops = rank_tops(closed_season_rows(connection, std::nullopt));
  write_record_tops(transaction, TopSpan::Season, *season_tops);
}

}  // namespace app::stats
