// leaders and leaderboard: the record book's top ten of every statistic, or one statistic's
// full board, for a span and a scope.
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatch/command.hpp"
#include "app/dispatch/object_text.hpp"
#include "app/history/scope_arg.hpp"
#include "app/save/game_row_store.hpp"
#include "app/stats/kept_record_books.hpp"
#include "app/stats/span_arg.hpp"
#include "engine/position.hpp"

namespace app::stats {
namespace {

// The parsed request of both commands; without a filter it asks for every statistic's board, with
// one for a single board.
struct LeadersArgs {
  engine::stats::Span span;
  engine::history::Scope scope;
  std::optional<StatFilter> filter;
};

using dispatch::ObjectText;

// Appends straight to the reply's string rather than building a JSON value for each row, since a
// full board has very many.
void append_row(std::string& out, const LeaderRow& row) {
  ObjectText(out)
      .integer("rank", static_cast<std::int64_t>(row.rank))
      .integer("pa", row.pa)
      .integer("outs", row.outs)
      .integer("player_id", row.player_id)
      .text("name", row.name)
      .text("position", engine::position_name(row.position))
      .integer("program_id", row.program_id)
      .text("school", row.school)
      .text("years", row.years)
      .value("value", row.value);
}

void append_boards(std::string& out, const std::vector<Leaderboard>& list) {
  out += '[';
  for (const Leaderboard& board : list) {
    // The first element is known by its address, so a comma goes before each board but the first,
    // and an empty list still gives a valid array. The rows below do the same.
    if (&board != list.data()) out += ',';
    ObjectText entry(out);
    // key hands back the string after writing the name, which lets the array of rows be appended
    // in place as that key's value.
    entry.value("stat", board.stat->key)
        .value("title", board.stat->title)
        .value("format", board.stat->format)
        .key("rows") += '[';
    for (const LeaderRow& row : board.rows) {
      if (&row != board.rows.data()) out += ',';
      append_row(out, row);
    }
    out += ']';
  }
  out += ']';
}

// The reply as the bridge sends it, written once per kept book.
std::string reply_text(const RecordBook& book) {
  constexpr std::size_t kRowBytes = 192;  // about a row's text, so the reply is seldom moved
  std::size_t rows = 0;
  for (const auto* side : {&book.batting, &book.pitching})
    for (const Leaderboard& board : *side) rows += board.rows.size();
  std::string out;
  // Twenty boards of ten rows are 200 rows, so 256 + 200 * 192 = 38656 bytes are set aside; the
  // string still grows if the rows run longer.
  out.reserve(256 + rows * kRowBytes);
  {
    // The inner block ends this object's life before out is returned, so whatever its destructor
    // does to the string is done by then.
    ObjectText reply(out);
    append_boards(reply.key("batting"), book.batting);
    append_boards(reply.key("pitching"), book.pitching);
  }
  return out;
}

// Shared by both commands. The year in play is read from the save on each call and is part of the
// kept book's key, so a book kept for one year is not handed out for another.
dispatch::Answered record_book(OpenSave& save, const LeadersArgs& args) {
  const std::int64_t year_in_play = save::load_game_row(save.connection).year;
  return dispatch::Answered::written(kept_leaders_text(save.connection, args.span, args.scope,
                                                       year_in_play, args.filter, reply_text));
}

LeadersArgs read_leaders(const dispatch::Args& args) {
  return {deserialize_span(args), history::deserialize_scope(args), std::nullopt};
}

// Takes the span and scope just as leaders does, then adds the filter that narrows the book to one
// statistic.
LeadersArgs read_leaderboard(const dispatch::Args& args) {
  LeadersArgs read = read_leaders(args);
  read.filter = StatFilter{args.get<std::string>("stat"), args.get<bool>("pitching")};
  return read;
}

const dispatch::Command<"leaders"> leaders_cmd(read_leaders, record_book);
const dispatch::Command<"leaderboard"> leaderboard_cmd(read_leaderboard, record_book);

}  // namespace
}  // namespace app::stats
