// leaders and leaderboard: the record book's top ten of every statistic, or one statistic's
// full board, for a span and a scope.
#include "app/dispatch/command.hpp"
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

// Every member appended in reply order: a full board has tens of thousands of rows.
Json leader_row(const LeaderRow& row) {
  Json out = Json::object();
  Json::object_t& fields = *out.get_ptr<Json::object_t*>();
  fields.reserve(10);
  append_field(fields, "rank", row.rank);
  append_field(fields, "pa", row.pa);
  append_field(fields, "outs", row.outs);
  append_field(fields, "player_id", row.player_id);
  append_field(fields, "name", row.name);
  append_field(fields, "position", recruiting::position_code(row.position));
  append_field(fields, "program_id", row.program_id);
  append_field(fields, "school", row.school);
  append_field(fields, "years", row.years);
  append_field(fields, "value", row.value);
  return out;
}

Json boards(const std::vector<Leaderboard>& list) {
  Json out = Json::array();
  for (const Leaderboard& board : list) {
    Json entry;
    entry["stat"] = board.stat->key;
    entry["title"] = board.stat->title;
    entry["format"] = board.stat->format;
    Json rows = Json::array();
    rows.get_ptr<Json::array_t*>()->reserve(board.rows.size());
    for (const LeaderRow& row : board.rows) rows.push_back(leader_row(row));
    entry["rows"] = std::move(rows);
    out.push_back(std::move(entry));
  }
  return out;
}

Json record_book(OpenSave& save, const LeadersArgs& args) {
  const std::int64_t year_in_play = save::load_game_row(save.connection).year;
  const std::shared_ptr<const RecordBook> book =
      kept_leaders(save.connection, args.span, args.scope, year_in_play, args.filter);
  Json reply;
  reply["batting"] = boards(book->batting);
  reply["pitching"] = boards(book->pitching);
  return reply;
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
