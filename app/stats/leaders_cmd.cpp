// leaders and leaderboard: the record book's top ten of every statistic, or one statistic's
// full board, for a span and a scope.
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/history/scope_arg.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/save/game_row_store.hpp"
#include "app/stats/kept_record_books.hpp"
#include "app/stats/span_arg.hpp"

namespace app::stats {
namespace {

struct LeadersArgs {
  engine::stats::Span span;
  engine::history::Scope scope;
  std::optional<StatFilter> filter;
};

// The reply is written straight to text, member by member in reply order: a full board has a
// hundred thousand rows, and a tree of them would be built only to be written. Strings and reals
// go through the JSON writer, so they read exactly as in any other reply.
void append_value(std::string& out, const Json& value) { out += value.dump(); }

void append_int(std::string& out, std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  out.append(digits, end);
}

void append_row(std::string& out, const LeaderRow& row) {
  out += R"({"rank":)";
  append_int(out, static_cast<std::int64_t>(row.rank));
  out += R"(,"pa":)";
  append_int(out, row.pa);
  out += R"(,"outs":)";
  append_int(out, row.outs);
  out += R"(,"player_id":)";
  append_int(out, row.player_id);
  out += R"(,"name":)";
  append_value(out, row.name);
  out += R"(,"position":)";
  append_value(out, recruiting::position_code(row.position));
  out += R"(,"program_id":)";
  append_int(out, row.program_id);
  out += R"(,"school":)";
  append_value(out, row.school);
  out += R"(,"years":)";
  append_value(out, row.years);
  out += R"(,"value":)";
  append_value(out, row.value);
  out += '}';
}

void append_boards(std::string& out, const std::vector<Leaderboard>& list) {
  out += '[';
  for (const Leaderboard& board : list) {
    if (&board != list.data()) out += ',';
    out += R"({"stat":)";
    append_value(out, board.stat->key);
    out += R"(,"title":)";
    append_value(out, board.stat->title);
    out += R"(,"format":)";
    append_value(out, board.stat->format);
    out += R"(,"rows":[)";
    for (const LeaderRow& row : board.rows) {
      if (&row != board.rows.data()) out += ',';
      append_row(out, row);
    }
    out += "]}";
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
  out.reserve(256 + rows * kRowBytes);
  try {
    out += R"({"batting":)";
    append_boards(out, book.batting);
    out += R"(,"pitching":)";
    append_boards(out, book.pitching);
    out += '}';
  } catch (const Json::exception& error) {  // a name that isn't UTF-8, refused as any reply is
    throw AppError::message(error.what());
  }
  return out;
}

dispatch::Answered record_book(OpenSave& save, const LeadersArgs& args) {
  const std::int64_t year_in_play = save::load_game_row(save.connection).year;
  return dispatch::Answered::written(kept_leaders_text(save.connection, args.span, args.scope,
                                                       year_in_play, args.filter, reply_text));
}

LeadersArgs read_leaders(const dispatch::Args& args) {
  return {deserialize_span(args), history::deserialize_scope(args), std::nullopt};
}

LeadersArgs read_leaderboard(const dispatch::Args& args) {
  LeadersArgs read = read_leaders(args);
  read.filter = StatFilter{args.get<std::string>("stat"), args.get<bool>("pitching")};
  return read;
}

const dispatch::Command<"leaders"> leaders_cmd(read_leaders, record_book);
const dispatch::Command<"leaderboard"> leaderboard_cmd(read_leaderboard, record_book);

}  // namespace
}  // namespace app::stats
