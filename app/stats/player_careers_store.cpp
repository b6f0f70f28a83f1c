/*
 * Sums stored season lines into one row a player in player_careers, and reads those rows back. The
 * state row decides whether they may be used: the sums are current while its change count equals
 * the count at which they were taken. Writers therefore store the careers, update the record tops
 * and mark the sums last, in one transaction. Two caches on the connection, one for the whole list
 * and one by player, are tied to the same change count.
 */
#include "app/stats/player_careers_store.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"
#include "app/json.hpp"
#include "app/stats/career_row.hpp"
#include "app/stats/line_valuer.hpp"
#include "app/stats/record_tops.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {
namespace {

using engine::stats::StatRow;

// The order is shared by the insert and both selects: 4 keys, then the 28 counts of counts_of,
// then the 10 decimals of decimals_of, 42 in all. A column added here needs its place in one of
// those arrays and another parameter in the insert.
#define CORVANE_CAREER_COLUMNS                                                                 \
  "player_id, program_id, first_year, last_year, g, pa, ab, r, h, doubles, triples, hr, rbi, " \
  "bb, so, hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, "   \
  "p_hr, p_hbp, p_def, war_batting, war_fielding, war_positional, war_pitching, "              \
  "war_replacement, war, war_arm, war_framing, fip_constant_sum"

constexpr const char* kInsertSql =
    "INSERT OR REPLACE INTO player_careers (" CORVANE_CAREER_COLUMNS
    ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
    "?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34, ?35, ?36, "
    "?37, ?38, ?39, ?40, ?41, ?42)";
constexpr const char* kSelectSql =
    "SELECT " CORVANE_CAREER_COLUMNS " FROM player_careers ORDER BY player_id";
// The players come as a JSON array, so one statement serves every set.
constexpr const char* kSelectPlayersSql =
    "SELECT " CORVANE_CAREER_COLUMNS
    " FROM player_careers "
    "WHERE player_id IN (SELECT value FROM json_each(?1)) ORDER BY player_id";

#undef CORVANE_CAREER_COLUMNS

// Pointers into `row` in column order, used for both binding and reading, so the two directions
// cannot drift apart. They are good only while the row stays where it is.
std::array<std::uint32_t*, 28> counts_of(StatRow& row) {
  auto& b = row.batting;
  auto& p = row.pitching;
  return {&b.g,    &b.pa,  &b.ab, &b.r,  &b.h,  &b.doubles, &b.triples, &b.hr, &b.rbi, &b.bb,
          &b.so,   &b.hbp, &b.sb, &b.cs, &b.sf, &p.g,       &p.gs,      &p.w,  &p.l,   &p.sv,
          &p.outs, &p.h,   &p.r,  &p.er, &p.bb, &p.so,      &p.hr,      &p.hbp};
}

std::array<double*, 10> decimals_of(StatRow& row) {
  auto& w = row.war;
  return {&row.pitching.def, &w.batting, &w.fielding, &w.positional, &w.pitching,
          &w.replacement,    &w.war,     &w.arm,      &w.framing,    &row.fip_constant_sum};
}

struct State {
  std::int64_t changes = 0;
  std::int64_t summed_at = 0;
};

State load_state(db::Connection& connection) {
  auto query = connection.cached("SELECT changes, summed_at FROM career_sums_state");
  // Without a state row the two numbers differ, so the careers count as not current and are
  // summed.
  if (!query->step()) return {0, -1};
  return {db::strict_int(*query, 0), db::strict_int(*query, 1)};
}

// Writes the careers of the given players (every player when none), summed from their stored
// lines as the record book sums them, and returns them.
std::vector<StatRow> write_careers(db::Transaction& transaction,
                                   std::optional<std::vector<std::int64_t>> players,
                                   std::int64_t last_closed) {
  db::Connection& connection = transaction.connection();
  // Valued as a later year reads them: stored WAR, each year's own FIP constant.
  const LineValuer valuer(connection, engine::stats::Span::season(last_closed), last_closed + 1);
  auto insert = connection.cached(kInsertSql);
  std::vector<StatRow> written;
  // Stores one finished career and keeps a copy for the caller. Parameters 1 to 4 are the keys, 5
  // to 32 the counts and 33 to 42 the decimals.
  const auto write = [&](StatRow& row) {
    written.push_back(row);
    insert->reset();
    insert->bind_all(row.player_id, row.program_id, row.first_year, row.last_year);
    int column = 5;
    for (const std::uint32_t* count : counts_of(row))
      insert->bind(column++, static_cast<std::int64_t>(*count));
    for (const double* decimal : decimals_of(row)) insert->bind(column++, *decimal);
    insert->run();
  };
  // Needs a player's lines side by side. A change of player id writes the career so far and starts
  // the next; the last one has no change after it, so it is written after the loop. No lines write
  // nothing.
  const auto sum = [&](const std::vector<engine::stats::SeasonStatLine>& lines) {
    std::optional<StatRow> row;
    for (const engine::stats::SeasonStatLine& line : lines) {
      if (row && row->player_id != line.player_id) write(*row), row.reset();
      const bool first = !row;
      if (first) row.emplace();
      add_career_line(*row, first, line, valuer);
    }
    if (row) write(*row);
  };
  if (!players) {
    // A full pass clears the table first, or a player who no longer has a stored season would keep
    // an old career.
    connection.exec("DELETE FROM player_careers");
    sum(load_stored_stat_lines(connection, std::nullopt));
    return written;
  }
  for (const std::int64_t player : *players) sum(load_stored_stat_lines(connection, player));
  return written;
}

void mark_summed(db::Transaction& transaction) {
  // Must run after the writes that move the change count, as it takes the count as it stands now.
  transaction.connection().exec("UPDATE career_sums_state SET summed_at = changes");
}

std::int64_t last_closed_year(db::Connection& connection) {
  // An empty player_seasons gives 0 rather than NULL.
  return connection.query_int("SELECT COALESCE(MAX(year), 0) FROM player_seasons");
}

struct KeptCareers {
  std::int64_t changes = -1;
  // Shared, so a caller can go on reading its list after the slot has moved to a newer one.
  std::shared_ptr<const std::vector<StatRow>> rows;
};

// Careers looked up by player, kept while the change count stays where they were read.
struct KeptPlayerCareers {
  std::int64_t changes = -1;
  std::map<std::int64_t, std::optional<StatRow>> by_player;  // none: no closed career
};

std::vector<StatRow> read_careers(db::Statement& query, std::size_t expected) {
  std::vector<StatRow> rows;
  rows.reserve(expected);
  while (query.step()) {
    StatRow& row = rows.emplace_back();
    row.player_id = db::strict_int(query, 0);
    row.program_id = db::strict_int(query, 1);
    row.first_year = db::strict_int(query, 2);
    row.last_year = db::strict_int(query, 3);
    int column = 4;
    for (std::uint32_t* count : counts_of(row)) *count = read_count(query, column++);
    for (double* decimal : decimals_of(row)) *decimal = db::strict_real(query, column++);
    // These two are not columns of the table, so they are set alike on each row read.
    row.min_pa = row.min_outs = 300.0;
  }
  return rows;
}

}  // namespace

bool careers_current(db::Connection& connection) {
  const State state = load_state(connection);
  return state.changes == state.summed_at;
}

std::vector<StatRow> load_careers(db::Connection& connection,
                                  const std::optional<std::vector<std::int64_t>>& players) {
  // Counted first, so tens of thousands of careers are not copied as the list grows.
  const std::size_t expected =
      players
          ? players->size()
          : static_cast<std::size_t>(connection.query_int("SELECT COUNT(*) FROM player_careers"));
  auto query = connection.cached(players ? kSelectPlayersSql : kSelectSql);
  // Players 4 and 9 bind as [4,9]. An empty list binds as [] and matches no row, unlike no list,
  // which reads the whole table.
  if (players) query->bind(1, Json(*players).dump());
  return read_careers(*query, expected);
}

std::vector<StatRow> load_kept_careers(db::Connection& connection,
                                       const std::vector<std::int64_t>& players) {
  const State state = load_state(connection);
  if (state.changes != state.summed_at) return load_careers(connection, players);
  auto& kept = db::kept_slot_of<KeptPlayerCareers>(connection);
  // Autocommit is 0 inside a transaction, where a rollback could take the change count from 8 back
  // to 7 and a later write bring it to 8 again with other sums. Careers read there must not mix
  // with kept ones, so the slot starts empty.
  if (kept.changes != state.changes || sqlite3_get_autocommit(connection.handle()) == 0)
    kept = {state.changes, {}};
  std::vector<std::int64_t> missing;
  for (const std::int64_t id : players)
    if (!kept.by_player.contains(id)) missing.push_back(id);
  if (!missing.empty()) {
    // Entered as having no career first, so that a player the query does not return is remembered
    // too and not looked up again. The rows found then replace these entries.
    for (const std::int64_t id : missing) kept.by_player.emplace(id, std::nullopt);
    for (StatRow& row : load_careers(connection, missing))
      kept.by_player[row.player_id] = std::move(row);
  }
  std::vector<StatRow> rows;
  for (const std::int64_t id : players)
    if (const auto& row = kept.by_player.at(id)) rows.push_back(*row);
  // What was read inside an open transaction is dropped again, as it may yet be rolled back.
  if (sqlite3_get_autocommit(connection.handle()) == 0) kept = {};
  return rows;
}

void resum_player_careers(db::Transaction& transaction, std::int64_t year, bool were_current) {
  db::Connection& connection = transaction.connection();
  std::optional<std::vector<std::int64_t>> players;
  // The caller must have asked before its own writes, since those move the change count. If the
  // careers were behind already, summing just this year's players would leave the others wrong, so
  // `players` stays empty and everyone is summed.
  if (were_current) {
    auto query = connection.cached(
        "SELECT DISTINCT player_id FROM player_seasons WHERE year = ?1 ORDER BY player_id");
    query->bind(1, year);
    players = db::collect_i64_rows(*query);
  }
  const bool every_player = !players;
  const std::vector<StatRow> careers =
      write_careers(transaction, std::move(players), last_closed_year(connection));
  // A full sum hands over every career and the tops are ranked from nothing; otherwise only the
  // careers that changed are merged in with the year.
  if (every_player)
    rank_record_tops_afresh(transaction, careers);
  else
    add_year_to_record_tops(transaction, year, careers);
  mark_summed(transaction);
}

void ensure_player_careers(db::Connection& connection) {
  if (careers_current(connection)) return;
  db::Transaction transaction(connection);
  rank_record_tops_afresh(transaction,
                          write_careers(transaction, std::nullopt, last_closed_year(connection)));
  // Marked before the commit, so the careers, the tops and the mark become visible together.
  mark_summed(transaction);
  transaction.commit();
}

std::shared_ptr<const std::vector<StatRow>> load_closed_careers(db::Connection& connection) {
  const State state = load_state(connection);
  if (state.changes != state.summed_at) return nullptr;
  // Kept across other writes: the change count tells whether the sums moved.
  auto& kept = db::kept_slot_of<KeptCareers>(connection);
  if (kept.rows && kept.changes == state.changes) return kept.rows;
  auto rows = std::make_shared<const std::vector<StatRow>>(load_careers(connection, std::nullopt));
  // A list read inside a transaction is returned but not kept, for the reason given in
  // load_kept_careers.
  if (sqlite3_get_autocommit(connection.handle()) != 0) kept = {state.changes, rows};
  return rows;
}

}  // namespace app::stats
