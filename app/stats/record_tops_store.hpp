#pragma once
// The stored heads of the national record-book boards over the closed years (record_tops,
// record_top_lists): for each statistic of the stat table, its best careers or best single
// seasons in ranking order. Written with the stored careers; they stand only while those do.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"

namespace app::stats {

enum class TopSpan { Career, Season };

// One ranked row: a season's (player, year, program), or a career's player with its first year
// and the program of its latest season.
struct TopEntry {
  std::int64_t player_id = 0;
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  double value = 0.0;
};

// A board's head in ranking order; `complete` when it holds every row that ranks on the board.
struct TopList {
  std::vector<TopEntry> entries;
  bool complete = false;
};

// One list a statistic, in the stat table's order.
using TopLists = std::vector<TopList>;

// The stored lists of the span, or none unless every statistic has one.
std::optional<TopLists> load_record_tops(db::Connection& connection, TopSpan span);

// Replaces the span's lists.
void write_record_tops(db::Transaction& transaction, TopSpan span, const TopLists& lists);

}  // namespace app::stats
