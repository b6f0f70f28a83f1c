/*
 * Keeps the ranked heads in two tables: record_top_lists has a row for each board with its
 * complete flag, record_tops the entries by place. Boards are stored by their index in the stat
 * table, so stored lists fit only the table order they were written under. Loading checks the list
 * rows before it reads entries; writing clears the span and inserts it anew.
 */
#include "app/stats/record_tops_store.hpp"

#include "app/db/rows.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {
namespace {

const char* span_text(TopSpan span) { return span == TopSpan::Career ? "career" : "season"; }

}  // namespace

std::optional<TopLists> load_record_tops(db::Connection& connection, TopSpan span) {
  TopLists lists(engine::stats::kStatDefs.size());
  std::size_t listed = 0;
  {
    auto query = connection.cached("SELECT board, complete FROM record_top_lists WHERE span = ?1");
    query->bind(1, span_text(span));
    while (query->step()) {
      const std::int64_t board = db::strict_int(*query, 0);
      if (board < 0 || static_cast<std::size_t>(board) >= lists.size()) return std::nullopt;
      lists[static_cast<std::size_t>(board)].complete = db::strict_int(*query, 1) != 0;
      ++listed;
    }
  }
  // A board without entries still has its list row, so this count tells an empty board from one
  // that was not stored; a span short of one list counts as absent.
  if (listed != lists.size()) return std::nullopt;
  auto query = connection.cached(
      "SELECT board, player_id, year, program_id, value FROM record_tops WHERE span = ?1 "
      "ORDER BY board, place");
  query->bind(1, span_text(span));
  while (query->step()) {
    const std::int64_t board = db::strict_int(*query, 0);
    if (board < 0 || static_cast<std::size_t>(board) >= lists.size()) return std::nullopt;
    lists[static_cast<std::size_t>(board)].entries.push_back(
        {db::strict_int(*query, 1), db::strict_int(*query, 2), db::strict_int(*query, 3),
         db::strict_real(*query, 4)});
  }
  return lists;
}

void write_record_tops(db::Transaction& transaction, TopSpan span, const TopLists& lists) {
  db::Connection& connection = transaction.connection();
  // Both tables are cleared for this span alone, so a shorter new head leaves no old places behind
  // and the other span's lists stay.
  for (const char* sql : {"DELETE FROM record_tops WHERE span = ?1",
                          "DELETE FROM record_top_lists WHERE span = ?1"}) {
    auto statement = connection.cached(sql);
    statement->bind(1, span_text(span));
    statement->run();
  }
  auto list_row =
      connection.cached("INSERT INTO record_top_lists (span, board, complete) VALUES (?1, ?2, ?3)");
  auto entry_row = connection.cached(
      "INSERT INTO record_tops (span, board, place, player_id, year, program_id, value) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  for (std::size_t board = 0; board < lists.size(); ++board) {
    const auto index = static_cast<std::int64_t>(board);
    list_row->reset();
    list_row->bind_all(span_text(span), index, static_cast<std::int64_t>(lists[board].complete));
    list_row->run();
    // Places start again from 0 on each board and give load_record_tops its order within the
    // board.
    std::int64_t place = 0;
    for (const TopEntry& entry : lists[board].entries) {
      entry_row->reset();
      entry_row->bind_all(span_text(span), index, place++, entry.player_id, entry.year,
                          entry.program_id, entry.value);
      entry_row->run();
    }
  }
}

}  // namespace app::stats
