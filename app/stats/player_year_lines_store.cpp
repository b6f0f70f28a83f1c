/*
 * Keeps running sums of a year's box lines in two tables: batting and fielding by player, program
 * and position, and pitching by player and program. The sums arrive either from game results,
 * through add_player_lines and add_player_year_sums, or from the stored box lines through
 * refresh_player_year, and both ways must count alike. Reading goes through PlayerDaySums again,
 * which is then turned into season lines or fielding rows. Runs and other decimals travel as whole
 * thousandths until that last step.
 */
#include "app/stats/player_year_lines_store.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/stored_position.hpp"
#include "app/season/write_game_result.hpp"
#include "app/stats/adding_upsert_sql.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/position.hpp"

namespace app::stats {
namespace {

// The columns of PlayerDaySums in order.
constexpr std::array<const char*, 24> kBattingColumns = {
    "g",  "pa", "ab", "r",  "h",  "doubles", "triples", "hr",  "rbi", "bb",  "so",  "hbp",
    "sb", "cs", "sf", "fo", "po", "a",       "e",       "oaa", "fld", "rng", "arm", "frm"};
// The order must match the array built in add_player_lines, the select in kPitching14Sql and the
// pointers in player_year_lines, because values are matched by place and not by name.
constexpr std::array<const char*, 14> kPitchingColumns = {
    "g", "gs", "w", "l", "sv", "outs", "h", "r", "er", "bb", "so", "hr", "hbp", "def"};
// The key lambdas in add_player_year_sums bind in this order, with the year first.
constexpr const char* kBattingKeys = "year, player_id, program_id, position";
constexpr const char* kPitchingKeys = "year, player_id, program_id";

// Rows to a many-row statement: 32 batting rows bind 896 values, under any build's limit.
constexpr int kRowsPerStatement = 32;

// Binds the keys and values of the rows [first, first + count) from parameter 1 on.
template <class Map, class BindKeys>
void bind_rows(db::Statement& statement, typename Map::const_iterator row, int count,
               BindKeys bind_keys) {
  int index = 1;
  for (int r = 0; r < count; ++r, ++row) {
    // bind_keys returns the index after its last key. A batting row takes 4 keys and 24 values, so
    // the first row fills parameters 1 to 28 and the second starts at 29.
    index = bind_keys(statement, index, row->first);
    for (const std::int64_t value : row->second) statement.bind(index++, value);
  }
}

// Writes every row of `rows`: full groups through the many-row text, the rest one at a time.
template <std::size_t N, class Map, class BindKeys>
void write_rows(db::Connection& connection, const char* table, const char* keys, int key_count,
                const std::array<const char*, N>& columns, const Map& rows, BindKeys bind_keys) {
  // For example, 70 rows go out as two statements of 32 and then 6 single ones. Either statement
  // is prepared only if it has rows to write.
  auto row = rows.begin();
  std::size_t left = rows.size();
  if (left >= kRowsPerStatement) {
    auto many =
        connection.cached(adding_upsert_sql(table, keys, key_count, columns, kRowsPerStatement));
    for (; left >= kRowsPerStatement; left -= kRowsPerStatement) {
      many->reset();
      bind_rows<Map>(*many, row, kRowsPerStatement, bind_keys);
      // bind_rows walks its own copy of the iterator, so the group has to be stepped over here.
      std::advance(row, kRowsPerStatement);
      many->run();
    }
  }
  if (left == 0) return;
  auto one = connection.cached(adding_upsert_sql(table, keys, key_count, columns));
  for (; row != rows.end(); ++row) {
    one->reset();
    bind_rows<Map>(*one, row, 1, bind_keys);
    one->run();
  }
}

// The box lines of the year (?1) of the players given by `players`, summed into rows.
std::string batting_sql(const std::string& players) {
  // COUNT(*) counts box lines, the same as the 1 that add_player_lines adds for each line.
  // `players` goes straight after the WHERE condition, so it must be empty or begin with " AND".
  return "INSERT INTO player_year_batting (year, player_id, program_id, position, g, pa, ab, r, "
         "h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e, oaa, fld, rng, "
         "arm, frm) SELECT g.year, b.player_id, b.program_id, b.position, COUNT(*), SUM(b.pa), "
         "SUM(b.ab), SUM(b.r), SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), "
         "SUM(b.bb), SUM(b.so), SUM(b.hbp), SUM(b.sb), SUM(b.cs), SUM(b.sf), SUM(b.fo), "
         "SUM(b.po), SUM(b.a), SUM(b.e), SUM(b.oaa), SUM(b.fld), SUM(b.rng), SUM(b.arm), "
         "SUM(b.frm) FROM games g JOIN batting_lines b ON b.game_id = g.id WHERE g.year = ?1" +
         players + " GROUP BY b.player_id, b.program_id, b.position";
}

// A decision count is never NULL: IS gives 0 where = would give NULL.
std::string pitching_sql(const std::string& players) {
  // The comparisons yield 1 or 0, so summing them counts the matches. The pitching line with seq 0
  // counts as a start, as the first entry does in add_player_lines.
  return "INSERT INTO player_year_pitching (year, player_id, program_id, g, gs, w, l, sv, outs, "
         "h, r, er, bb, so, hr, hbp, def) SELECT g.year, p.player_id, p.program_id, COUNT(*), "
         "SUM(p.seq = 0), SUM(p.decision IS 'W'), SUM(p.decision IS 'L'), "
         "SUM(p.decision IS 'S'), SUM(p.outs), SUM(p.h), SUM(p.r), SUM(p.er), SUM(p.bb), "
         "SUM(p.so), SUM(p.hr), SUM(p.hbp), SUM(p.def) "
         "FROM games g JOIN pitching_lines p ON p.game_id = g.id WHERE g.year = ?1" +
         players + " GROUP BY p.player_id, p.program_id";
}

// The players with a line of `lines` on day ?2 of the year.
std::string day_players(const char* lines) {
  // The text starts at IN, so the caller puts the column in front. The inner names d and l differ
  // from the g, b and p of the sums around it, and the caller must bind both ?1 and ?2.
  return std::string(" IN (SELECT l.player_id FROM games d JOIN ") + lines +
         " l ON l.game_id = d.id WHERE d.year = ?1 AND d.day = ?2)";
}

// Three key columns come first, so value i is read from column 3 + i.
constexpr const char* kBatting24Sql =
    "SELECT player_id, program_id, position, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, "
    "so, hbp, sb, cs, sf, fo, po, a, e, oaa, fld, rng, arm, frm FROM player_year_batting "
    "WHERE year = ?1";
// Here two keys come first, so value i is read from column 2 + i.
constexpr const char* kPitching14Sql =
    "SELECT player_id, program_id, g, gs, w, l, sv, outs, h, r, er, bb, so, hr, hbp, def "
    "FROM player_year_pitching WHERE year = ?1";

// A summed count as the line holds it; out of range is a damaged save.
std::uint32_t count_of(std::int64_t value, const char* column) {
  // Checked before the cast, which would otherwise wrap: -1 would read as 4294967295, and
  // 4294967296 as 0.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max())
    throw AppError::damaged(std::string("player year sum of ") + column +
                            " is not a count (0-4294967295)");
  return static_cast<std::uint32_t>(value);
}

// A stored 1250 reads as 1.25.
double from_thousandths(std::int64_t value) { return static_cast<double>(value) / 1000.0; }

// The stored position text as the day's sums key it: the position's own name, or "" for none.
std::string_view position_key(const std::string& text) {
  // The key keeps a view, so it takes the name from the engine and not a view of `text`, which
  // need not outlive the reading of its row.
  return text.empty() ? std::string_view() : engine::position_name(save::read_position(text));
}

}  // namespace

void add_player_lines(PlayerDaySums& sums, std::int64_t program_id,
                      const engine::sim::TeamResult& team) {
  using season::thousandths;
  for (const engine::sim::BattingLine& b : team.batting) {
    // A key seen for the first time starts as zeros, so the loop below can add without asking
    // whether the row is new.
    std::array<std::int64_t, 24>& row =
        sums.batting[{b.player_id, program_id, engine::position_name(b.position)}];
    // In the order of kBattingColumns: the line itself as one game, 14 counts, then fo, po, a and
    // e, then five values in thousandths. As whole numbers these add up exactly, whatever order
    // the games come in.
    const std::array<std::int64_t, 24> line = {1,
                                               b.pa,
                                               b.ab,
                                               b.r,
                                               b.h,
                                               b.doubles,
                                               b.triples,
                                               b.hr,
                                               b.rbi,
                                               b.bb,
                                               b.so,
                                               b.hbp,
                                               b.sb,
                                               b.cs,
                                               b.sf,
                                               b.fo,
                                               b.po,
                                               b.a,
                                               b.e,
                                               thousandths(b.oaa),
                                               thousandths(b.fld),
                                               thousandths(b.range_runs),
                                               thousandths(b.arm),
                                               thousandths(b.frm)};
    for (std::size_t i = 0; i < line.size(); ++i) row[i] += line[i];
  }
  // The place in the list matters: the first pitcher is the one given the start.
  for (std::size_t seq = 0; seq < team.pitching.size(); ++seq) {
    const engine::sim::StoredPitchingLine& p = team.pitching[seq];
    std::array<std::int64_t, 14>& row = sums.pitching[{p.player_id, program_id}];
    const auto decided = [&](engine::sim::Decision decision) {
      return std::int64_t{p.decision == decision};
    };
    // In the order of kPitchingColumns. Each line adds one game, and at most one of the three
    // decision counts.
    const std::array<std::int64_t, 14> line = {1,
                                               seq == 0,
                                               decided(engine::sim::Decision::W),
                                               decided(engine::sim::Decision::L),
                                               decided(engine::sim::Decision::S),
                                               p.outs,
                                               p.h,
                                               p.r,
                                               p.er,
                                               p.bb,
                                               p.so,
                                               p.hr,
                                               p.hbp,
                                               thousandths(p.def)};
    for (std::size_t i = 0; i < line.size(); ++i) row[i] += line[i];
  }
}

// Adds row by row under the same keys; a key that only `more` has is created from zeros. `more` is
// left as it was.
void add_player_sums(PlayerDaySums& sums, const PlayerDaySums& more) {
  const auto add = [](auto& into, const auto& from) {
    for (const auto& [key, values] : from) {
      auto& row = into[key];
      for (std::size_t i = 0; i < values.size(); ++i) row[i] += values[i];
    }
  };
  add(sums.batting, more.batting);
  add(sums.pitching, more.pitching);
}

void add_player_year_sums(db::Transaction& transaction, std::int64_t year,
                          const PlayerDaySums& sums) {
  db::Connection& connection = transaction.connection();
  // The lambda must bind as many keys as the count passed here, 4 for batting, and return the
  // index just after them, where the row's values begin.
  write_rows(connection, "player_year_batting", kBattingKeys, 4, kBattingColumns, sums.batting,
             [year](db::Statement& statement, int index, const auto& key) {
               statement.bind(index, year)
                   .bind(index + 1, std::get<0>(key))
                   .bind(index + 2, std::get<1>(key))
                   .bind(index + 3, std::get<2>(key));
               return index + 4;
             });
  // Pitching has no position, so its key is 3 parameters and its values start one place earlier
  // than in batting.
  write_rows(connection, "player_year_pitching", kPitchingKeys, 3, kPitchingColumns, sums.pitching,
             [year](db::Statement& statement, int index, const auto& key) {
               statement.bind(index, year).bind(index + 1, key.first).bind(index + 2, key.second);
               return index + 3;
             });
}

// Sums the year again from the stored box lines. With a day, only players with a line on that day
// are touched, but their whole year is summed: one who played on days 3 and 12 gets both back when
// day 12 is refreshed. The day's box lines must therefore be stored before the call. Batters and
// pitchers are chosen separately, each from their own lines.
void refresh_player_year(db::Transaction& transaction, std::int64_t year,
                         std::optional<std::int64_t> day) {
  const std::string batters = day ? " AND b.player_id" + day_players("batting_lines") : "";
  const std::string pitchers = day ? " AND p.player_id" + day_players("pitching_lines") : "";
  // The same condition without the alias, because the DELETE names its table directly.
  const std::string delete_batters =
      day ? " AND player_id" + day_players("batting_lines") : std::string();
  const std::string delete_pitchers =
      day ? " AND player_id" + day_players("pitching_lines") : std::string();
  // Deletes come first: the inserts are plain ones and expect the rows they write to be gone. Both
  // steps pick the same players, so no row is removed without being summed again if it still has
  // lines.
  for (const std::string& sql :
       {"DELETE FROM player_year_batting WHERE year = ?1" + delete_batters,
        "DELETE FROM player_year_pitching WHERE year = ?1" + delete_pitchers, batting_sql(batters),
        pitching_sql(pitchers)}) {
    auto statement = transaction.connection().cached(sql);
    statement->bind(1, year);
    // Parameter 2 exists in the text only when a day was given.
    if (day) statement->bind(2, *day);
    statement->run();
  }
}

// Clears the sums alone; the games and box lines they came from stay, so refresh_player_year can
// build them again.
void drop_player_year(db::Transaction& transaction, std::int64_t year) {
  for (const char* sql : {"DELETE FROM player_year_batting WHERE year = ?1",
                          "DELETE FROM player_year_pitching WHERE year = ?1"}) {
    auto statement = transaction.connection().cached(sql);
    statement->bind(1, year);
    statement->run();
  }
}

PlayerDaySums read_player_year_sums(db::Connection& connection, std::int64_t year) {
  PlayerDaySums sums;
  {
    auto query = connection.cached(kBatting24Sql);
    query->bind(1, year);
    while (query->step()) {
      // An empty position text stays an empty key, which player_year_fielding later passes over
      // but player_year_lines still counts.
      auto& row = sums.batting[{db::strict_int(*query, 0), db::strict_int(*query, 1),
                                position_key(db::strict_text(*query, 2))}];
      for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = db::strict_int(*query, 3 + static_cast<int>(i));
    }
  }
  auto query = connection.cached(kPitching14Sql);
  query->bind(1, year);
  while (query->step()) {
    auto& row = sums.pitching[{db::strict_int(*query, 0), db::strict_int(*query, 1)}];
    for (std::size_t i = 0; i < row.size(); ++i)
      row[i] = db::strict_int(*query, 2 + static_cast<int>(i));
  }
  return sums;
}

std::vector<engine::stats::SeasonStatLine> player_year_lines(const PlayerDaySums& sums,
                                                             std::int64_t year) {
  // Both maps run by player then program (batting then by position, which one line sums), so
  // one pass over each gives the lines in order.
  using Pair = std::pair<std::int64_t, std::int64_t>;
  std::vector<engine::stats::SeasonStatLine> lines;
  // An upper bound: a line uses up at least one row of either map.
  lines.reserve(sums.pitching.size() + sums.batting.size());
  auto batting = sums.batting.begin();
  auto pitching = sums.pitching.begin();
  const auto batting_pair = [&] {
    return Pair{std::get<0>(batting->first), std::get<1>(batting->first)};
  };
  while (batting != sums.batting.end() || pitching != sums.pitching.end()) {
    // Takes the smaller pair at the front of the two maps, or the one left when the other has run
    // out. Batting pairs (5,1) and (9,2) with pitching (7,1) give lines for 5, 7 and 9; a pair
    // found in both gives one line with both halves.
    const Pair key = batting == sums.batting.end()     ? pitching->first
                     : pitching == sums.pitching.end() ? batting_pair()
                                                       : std::min(batting_pair(), pitching->first);
    engine::stats::SeasonStatLine& line = lines.emplace_back();
    line.player_id = key.first;
    line.program_id = key.second;
    line.year = year;
    if (batting != sums.batting.end() && batting_pair() == key) {
      std::array<std::int64_t, 15> values{};
      // Positions are folded together: 80 games at one and 30 at another give a line of 110. Only
      // the first 15 values are summed, as the fielding ones have no place in this line.
      for (; batting != sums.batting.end() && batting_pair() == key; ++batting)
        for (std::size_t i = 0; i < values.size(); ++i) values[i] += batting->second[i];
      engine::stats::SeasonBatting& b = line.batting;
      const std::array counts = {&b.g,   &b.pa, &b.ab, &b.r,   &b.h,  &b.doubles, &b.triples, &b.hr,
                                 &b.rbi, &b.bb, &b.so, &b.hbp, &b.sb, &b.cs,      &b.sf};
      // The range check comes after the positions are added, so it covers the total as well as the
      // parts.
      for (std::size_t i = 0; i < counts.size(); ++i)
        *counts[i] = count_of(values[i], kBattingColumns[i]);
    }
    if (pitching != sums.pitching.end() && pitching->first == key) {
      const std::array<std::int64_t, 14>& values = pitching->second;
      engine::stats::SeasonPitching& p = line.pitching;
      const std::array counts = {&p.g, &p.gs, &p.w,  &p.l,  &p.sv, &p.outs, &p.h,
                                 &p.r, &p.er, &p.bb, &p.so, &p.hr, &p.hbp};
      for (std::size_t i = 0; i < counts.size(); ++i)
        *counts[i] = count_of(values[i], kPitchingColumns[i]);
      // counts has 13 entries, so this is value 13, the last one, def in thousandths.
      p.def = from_thousandths(values[counts.size()]);
      // There is one pitching row to a pair, so a single step is enough, and without it the loop
      // would not end.
      ++pitching;
    }
  }
  return lines;
}

std::vector<FieldingRow> player_year_fielding(const PlayerDaySums& sums, std::int64_t year) {
  std::vector<FieldingRow> rows;
  std::vector<std::string_view> names;  // each row's position as stored, which orders ties
  for (const auto& [key, values] : sums.batting) {
    const std::string_view name = std::get<2>(key);
    // Lines without a position have no fielding to report.
    if (name.empty()) continue;
    FieldingRow row;
    row.position = save::read_position(name);
    row.player_id = std::get<0>(key);
    row.year = year;
    row.program_id = std::get<1>(key);
    // g, pa, then fo, po, a, e as outs, po, a, e; then the five values in thousandths.
    const std::array counts = {&row.g, &row.pa, &row.outs, &row.po, &row.a, &row.e};
    // The places of these counts in kBattingColumns. The jump from 1 to 15 passes over the batting
    // counts, and place 15, fo, is what fills outs.
    constexpr std::array<std::size_t, 6> kCountAt = {0, 1, 15, 16, 17, 18};
    for (std::size_t i = 0; i < counts.size(); ++i)
      *counts[i] = count_of(values[kCountAt[i]], kBattingColumns[kCountAt[i]]);
    const std::array thousandths = {&row.oaa, &row.fld, &row.rng, &row.arm, &row.frm};
    for (std::size_t i = 0; i < thousandths.size(); ++i)
      *thousandths[i] = from_thousandths(values[19 + i]);
    rows.push_back(row);
    names.push_back(name);
  }
  // Rows come by (player, program, position); games descending then position go first.
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted rather than rows, since names runs beside rows and would lose its match.
  // Two rows with 40 games each compare by the text of the position, and if that is equal too, the
  // stable sort leaves them by player and program.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (rows[a].g != rows[b].g) return rows[a].g > rows[b].g;
    return names[a] < names[b];
  });
  std::vector<FieldingRow> ordered;
  ordered.reserve(rows.size());
  for (const std::size_t i : order) ordered.push_back(rows[i]);
  return ordered;
}

// Reads both tables on each call. A caller that needs the lines and the fielding can read the sums
// once and pass them to player_year_lines and player_year_fielding.
std::vector<engine::stats::SeasonStatLine> load_player_year_lines(db::Connection& connection,
                                                                  std::int64_t year) {
  return player_year_lines(read_player_year_sums(connection, year), year);
}

std::vector<FieldingRow> load_player_year_fielding(db::Connection& connection, std::int64_t year) {
  return player_year_fielding(read_player_year_sums(connection, year), year);
}

}  // namespace app::stats
