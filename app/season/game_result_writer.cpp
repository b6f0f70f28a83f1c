/*
 * Turns finished game results into database rows. Each added game updates its own games row at
 * once, while its batting and pitching lines wait in two vectors until a flush. The flush sends
 * them through insert statements of 32 rows as long as that many remain, then row by row. Both
 * paths bind through the same row-binding code, so the column lists, the column counts and the
 * order of the bound values have to agree.
 */
#include "app/season/game_result_writer.hpp"

#include <string>

#include "app/season/write_game_result.hpp"
#include "engine/sim/play_log.hpp"

namespace app::season {
namespace {

using engine::sim::BattingLine;
using engine::sim::Decision;
using engine::sim::Entered;
using engine::sim::StoredPitchingLine;
using engine::sim::TeamResult;

constexpr const char* kUpdateGame =
    "UPDATE games SET away_runs = ?2, home_runs = ?3, away_hits = ?4, home_hits = ?5, away_errors "
    "= ?6, "
    "home_errors = ?7, linescore = ?8, plays = ?9 WHERE id = ?1";

// Must equal the number of columns in both batting statements and of values bound per row, since
// it also sets where each row's parameters start in the many-row insert.
constexpr int kBattingColumns = 29;
constexpr const char* kBattingTable =
    "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, "
    "doubles, triples, hr, "
    "rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld, rng, arm, frm) VALUES ";
constexpr const char* kInsertBatting =
    "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, "
    "doubles, triples, hr, "
    "rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld, rng, arm, frm) VALUES (?1, ?2, "
    "?3, ?4, ?5, ?6, "
    "?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, "
    "?26, ?27, ?28, ?29)";

constexpr int kPitchingColumns = 16;
constexpr const char* kPitchingTable =
    "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, "
    "bb, so, hbp, hr, "
    "decision, def) VALUES ";
constexpr const char* kInsertPitching =
    "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, "
    "bb, so, hbp, hr, "
    "decision, def) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)";

// Rows to a many-row insert: 32 batting rows bind 928 values, under any build's limit.
constexpr std::size_t kRowsPerInsert = 32;

// `table` followed by kRowsPerInsert groups of `columns` placeholders.
std::string many_rows_sql(const char* table, int columns) {
  // With 3 columns a group is "(?, ?, ?)". Plain question marks number themselves from left to
  // right across the whole statement, which the offsets in insert_rows depend on.
  std::string group = "(";
  for (int c = 0; c < columns; ++c) group += c == 0 ? "?" : ", ?";
  group += ")";
  std::string sql = table;
  for (std::size_t r = 0; r < kRowsPerInsert; ++r) sql += (r == 0 ? "" : ", ") + group;
  return sql;
}

// No value when the batter has no entry kind, so the column is bound as absent instead of holding
// a made-up name.
std::optional<std::string_view> entered_text(const std::optional<Entered>& entered) {
  if (!entered) return std::nullopt;
  return engine::sim::entered_name(*entered);
}

// Same treatment for a pitcher without a decision.
std::optional<std::string_view> decision_text(const std::optional<Decision>& decision) {
  if (!decision) return std::nullopt;
  return engine::sim::decision_name(*decision);
}

// Widens the unsigned counters to the 64-bit integer that the statements are given; no value is
// lost.
std::int64_t count(std::uint32_t value) { return value; }

// Binds `values` to the parameters from `first` on.
template <class... Values>
void bind_from(db::Statement& statement, int first, const Values&... values) {
  // The comma fold runs from left to right, so the values take consecutive parameters in the order
  // they were passed.
  int index = first;
  (statement.bind(index++, values), ...);
}

template <class Row>
void bind_row(db::Statement& statement, int first, const Row& row) {
  // The type of the line picks the branch at compile time, so one template serves both tables. The
  // values must stay in the column order of the INSERT texts; a swap between two counters would
  // compile and store them in the wrong columns.
  const auto& b = row.line;
  if constexpr (std::is_same_v<std::decay_t<decltype(b)>, BattingLine>) {
    bind_from(statement, first, row.game_id, b.player_id, row.program_id, row.slot,
              engine::position_name(b.position), count(b.pa), count(b.ab), count(b.r), count(b.h),
              count(b.doubles), count(b.triples), count(b.hr), count(b.rbi), count(b.bb),
              count(b.so), count(b.hbp), count(b.sb), count(b.cs), count(b.sf),
              entered_text(b.entered), count(b.fo), count(b.po), count(b.a), count(b.e),
              thousandths(b.oaa), thousandths(b.fld), thousandths(b.range_runs), thousandths(b.arm),
              thousandths(b.frm));
  } else {
    bind_from(statement, first, row.game_id, b.player_id, row.program_id, row.seq, count(b.outs),
              count(b.bf), count(b.pitches), count(b.h), count(b.r), count(b.er), count(b.bb),
              count(b.so), count(b.hbp), count(b.hr), decision_text(b.decision),
              thousandths(b.def));
  }
}

// Full groups of kRowsPerInsert through `many` (prepared from `many_sql` on first need), the
// rest one at a time through `one`.
template <class Row>
void insert_rows(db::Connection& connection, const std::vector<Row>& rows, db::Statement& one,
                 std::optional<db::Statement>& many, const char* table, int columns) {
  // Index of the first row not yet inserted, shared by both loops. With 70 rows the first loop
  // takes two groups of 32 and the second inserts the last 6 singly.
  std::size_t next = 0;
  for (; rows.size() - next >= kRowsPerInsert; next += kRowsPerInsert) {
    // Kept by the caller in the writer, so later flushes reuse it; a writer that never gathers 32
    // rows of a kind never prepares it.
    if (!many) many.emplace(connection.prepare(many_rows_sql(table, columns)));
    many->reset();
    // Row r starts after the parameters of the rows before it: with 29 columns, row 0 binds from
    // 1, row 1 from 30 and row 31 from 900, ending at 928.
    for (std::size_t r = 0; r < kRowsPerInsert; ++r)
      bind_row(*many, static_cast<int>(r) * columns + 1, rows[next + r]);
    many->run();
  }
  for (; next < rows.size(); ++next) {
    one.reset();
    bind_row(one, 1, rows[next]);
    one.run();
  }
}

}  // namespace

// The connection member is declared before the statements and so is set before they are obtained
// from it.
GameResultWriter::GameResultWriter(db::Transaction& transaction)
    : connection_(transaction.connection()),
      update_game_(connection_.cached(kUpdateGame)),
      insert_batting_(connection_.cached(kInsertBatting)),
      insert_pitching_(connection_.cached(kInsertPitching)) {}

// Only the games row is written here. The lines are copied into the pending vectors, so the result
// need not outlive the call.
void GameResultWriter::add(const DayGame& game, const engine::sim::GameResult& result,
                           bool keep_plays) {
  const TeamResult& away = result.teams[engine::sim::kAway];
  const TeamResult& home = result.teams[engine::sim::kHome];
  // Away innings come first, then a bar, then the home innings.
  const std::string linescore = linescore_text(away.innings) + "|" + linescore_text(home.innings);
  std::optional<std::string> plays;
  // Without a log to keep, the optional stays empty and is bound that way; with one, it needs a
  // string in place before the log is written into it.
  if (keep_plays) {
    plays.emplace();
    engine::sim::write_play_log(result.plays, *plays);
  }
  // The statement is held from one game to the next, so it is reset before new values are bound.
  update_game_->reset();
  update_game_->bind_all(game.id, count(away.runs), count(home.runs), count(away.hits),
                         count(home.hits), count(away.errors), count(home.errors), linescore,
                         plays);
  update_game_->run();

  // Pairs each side's lines with its own program id, away first. Slot and seq are the positions in
  // the side's vectors, counted from 0, so the order of those vectors is what gets stored.
  for (const auto& [team, program] : {std::pair{&away, game.away_id}, {&home, game.home_id}}) {
    for (std::size_t slot = 0; slot < team->batting.size(); ++slot)
      batting_.push_back({game.id, program, static_cast<std::int64_t>(slot), team->batting[slot]});
    for (std::size_t seq = 0; seq < team->pitching.size(); ++seq)
      pitching_.push_back({game.id, program, static_cast<std::int64_t>(seq), team->pitching[seq]});
  }
}

// With nothing gathered, both inserts run no statement, so an extra flush is harmless. Batting
// rows go in before pitching rows.
void GameResultWriter::flush() {
  // Taken out first, so a failed flush never writes the same rows again.
  const std::vector<Batting> batting = std::exchange(batting_, {});
  const std::vector<Pitching> pitching = std::exchange(pitching_, {});
  insert_rows(connection_, batting, *insert_batting_, insert_batting_rows_, kBattingTable,
              kBattingColumns);
  insert_rows(connection_, pitching, *insert_pitching_, insert_pitching_rows_, kPitchingTable,
              kPitchingColumns);
}

}  // namespace app::season
