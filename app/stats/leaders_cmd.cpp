// leaders and leaderboard: the record book's top ten of every statistic, or one statistic's
// full board, for a span and a scope.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/history/scope_arg.hpp"
#include "app/save/game_row_store.hpp"
#include "app/stats/kept_record_books.hpp"
#include "app/stats/span_arg.hpp"
#include "engine/position.hpp"

namespace app::stats {
namespace {

struct LeadersArgs {
  engine::stats::Span span;
  engine::history::Scope scope;
  std::optional<StatFilter> filter;
};

// The reply is written straight to text, member by member in reply order: a full board has a
// hundred thousand rows, and a tree of them would be built only to be written. Reals and any
// string that needs escaping go through the JSON writer, so they read exactly as in any other
// reply.
void append_value(std::string& out, const Json& value) {
  nlohmann::detail::serializer<Json>(nlohmann::detail::output_adapter<char>(out), ' ')
      .dump(value, false, false, 0);
}

// Printable ASCII without a quote or backslash is written by the JSON writer as it stands.
bool plain_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

void append_string(std::string& out, std::string_view text) {
  if (!plain_ascii(text)) return append_value(out, Json(text));
  out += '"';
  out += text;
  out += '"';
}

// One object's members appended in order, its braces by its lifetime.
class ObjectText {
 public:
  explicit ObjectText(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectText() { out_ += '}'; }
  ObjectText(const ObjectText&) = delete;
  ObjectText& operator=(const ObjectText&) = delete;

  ObjectText& integer(std::string_view key, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    this->key(key).append(digits, end);
    return *this;
  }
  ObjectText& value(std::string_view key, const Json& value) {
    append_value(this->key(key), value);
    return *this;
  }
  ObjectText& text(std::string_view key, std::string_view value) {
    append_string(this->key(key), value);
    return *this;
  }
  std::string& key(std::string_view key) {
    out_ += first_ ? "\"" : ",\"";
    first_ = false;
    out_ += key;
    return out_ += "\":";
  }

 private:
  std::string& out_;
  bool first_ = true;
};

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
    if (&board != list.data()) out += ',';
    ObjectText entry(out);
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
  out.reserve(256 + rows * kRowBytes);
  try {
    ObjectText reply(out);
    append_boards(reply.key("batting"), book.batting);
    append_boards(reply.key("pitching"), book.pitching);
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
