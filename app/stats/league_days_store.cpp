/*
 * Keeps per-day sums for the league, for each fielding position and for each program, and reads
 * year totals back from them. There are two ways in: add_game gathers finished games in a DaySums
 * that add_day_totals then adds to the stored rows, while refresh deletes the rows and sums the
 * box lines again in SQL. Both must yield the same numbers, so a change to a column or a counting
 * rule belongs in both. The readers at the end sum the stored days without touching the box lines.
 */
#include "app/stats/league_days_store.hpp"

#include <optional>
#include <string>

#include "app/db/rows.hpp"
#include "app/season/write_game_result.hpp"
#include "app/stats/adding_upsert_sql.hpp"
#include "app/stats/league_totals_store.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/position.hpp"

namespace app::stats {
namespace {

// The games of one day (?2) or of the whole year; each text is built from these constants only.
constexpr const char* kOneDay = "g.year = ?1 AND g.day = ?2";
// Has no ?2, so refresh binds the day only when it is given one.
constexpr const char* kWholeYear = "g.year = ?1";

// Deletes by the same scope that the inserts then fill: without the day, every stored day of the
// year goes, including days that no longer have box lines.
std::string delete_sql(const char* table, bool one_day) {
  return std::string("DELETE FROM ") + table + " WHERE year = ?1" +
         (one_day ? " AND day = ?2" : "");
}

// A plain insert with no conflict clause, so the day's row must have been deleted first. The join
// yields no group for a day without batting lines, and such a day gets no row here.
std::string batting_sql(const char* games) {
  return std::string(
             "INSERT INTO league_days (year, day, pa, ab, h, doubles, triples, hr, bb, hbp, sb, "
             "cs) SELECT g.year, g.day, SUM(b.pa), SUM(b.ab), SUM(b.h), SUM(b.doubles), "
             "SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sb), SUM(b.cs) "
             "FROM games g JOIN batting_lines b ON b.game_id = g.id WHERE ") +
         games + " GROUP BY g.year, g.day";
}

// Joining gives one row per batting line, so games are counted by distinct id: two games with nine
// lines each count as 2, not 18. add_game reaches the same count by adding one for each side that
// has batting lines.
std::string program_sql(const char* games) {
  return std::string(
             "INSERT INTO program_days (year, program_id, day, games, ab, h, doubles, triples, "
             "hr, bb, hbp, sf, sb, r, po, a, e) SELECT g.year, b.program_id, g.day, "
             "COUNT(DISTINCT b.game_id), SUM(b.ab), SUM(b.h), SUM(b.doubles), SUM(b.triples), "
             "SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf), SUM(b.sb), SUM(b.r), SUM(b.po), "
             "SUM(b.a), SUM(b.e) FROM games g JOIN batting_lines b ON b.game_id = g.id WHERE ") +
         games + " GROUP BY g.year, b.program_id, g.day";
}

// A program that batted that day has its row already; one that only pitched gets one.
std::string program_pitching_sql(const char* games) {
  // Leaves the batting columns and games out, so an existing row keeps them and a row made here
  // takes the table's defaults.
  return std::string(
             "INSERT INTO program_days (year, program_id, day, p_outs, p_h, p_r, p_er, p_bb, "
             "p_so, p_hr) SELECT g.year, p.program_id, g.day, SUM(p.outs), SUM(p.h), SUM(p.r), "
             "SUM(p.er), SUM(p.bb), SUM(p.so), SUM(p.hr) "
             "FROM games g JOIN pitching_lines p ON p.game_id = g.id WHERE ") +
         games +
         " GROUP BY g.year, p.program_id, g.day ON CONFLICT (year, program_id, day) DO UPDATE "
         "SET p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, "
         "p_er = excluded.p_er, p_bb = excluded.p_bb, p_so = excluded.p_so, "
         "p_hr = excluded.p_hr";
}

// A day with pitching lines has its batting row already; the upsert also covers one without.
std::string pitching_sql(const char* games) {
  // Each pitching line is one appearance, and seq = 0 evaluates to 1 or 0, so its sum counts the
  // starters. add_game feeds the same two columns with 1 and seq == 0.
  return std::string(
             "INSERT INTO league_days (year, day, p_g, p_gs, p_outs, p_r, p_er, p_hr, p_bb, "
             "p_hbp, p_so, p_def) SELECT g.year, g.day, COUNT(*), SUM(p.seq = 0), SUM(p.outs), "
             "SUM(p.r), SUM(p.er), SUM(p.hr), SUM(p.bb), SUM(p.hbp), SUM(p.so), SUM(p.def) "
             "FROM games g JOIN pitching_lines p ON p.game_id = g.id WHERE ") +
         games +
         " GROUP BY g.year, g.day ON CONFLICT (year, day) DO UPDATE SET p_g = excluded.p_g, "
         "p_gs = excluded.p_gs, p_outs = excluded.p_outs, p_r = excluded.p_r, "
         "p_er = excluded.p_er, p_hr = excluded.p_hr, p_bb = excluded.p_bb, "
         "p_hbp = excluded.p_hbp, p_so = excluded.p_so, p_def = excluded.p_def";
}

// Lines without a position are left out, as add_game skips them; their batting still counts in the
// league's row.
std::string fielding_sql(const char* games) {
  return std::string(
             "INSERT INTO league_day_fielding (year, day, position, pa, outs, oaa, fld, rng, arm, "
             "frm) SELECT g.year, g.day, b.position, SUM(b.pa), SUM(b.fo), SUM(b.oaa), "
             "SUM(b.fld), SUM(b.rng), SUM(b.arm), SUM(b.frm) "
             "FROM games g JOIN batting_lines b ON b.game_id = g.id WHERE ") +
         games + " AND b.position <> '' GROUP BY g.year, g.day, b.position";
}

// The columns of DaySums in order, and the statements that add them to a stored day.
constexpr std::array<const char*, 20> kDayColumns = {
    "pa",  "ab",   "h",      "doubles", "triples", "hr",   "bb",   "hbp",   "sb",   "cs",
    "p_g", "p_gs", "p_outs", "p_r",     "p_er",    "p_hr", "p_bb", "p_hbp", "p_so", "p_def"};
// In the order of the values array in add_game, since add_day_totals binds them by index; the
// line's fo goes into outs.
constexpr std::array<const char*, 7> kFieldingColumns = {"pa",  "outs", "oaa", "fld",
                                                         "rng", "arm",  "frm"};

// Order matters: all three deletes run before the inserts, and each batting insert runs before the
// pitching upsert on the same table. Were the pitching first, its row would already be there and
// the plain batting insert would conflict with it. The players' year rows are refreshed last, for
// the same year and day.
void refresh(db::Transaction& transaction, std::int64_t year, std::optional<std::int64_t> day) {
  const char* games = day ? kOneDay : kWholeYear;
  for (const std::string& sql :
       {delete_sql("league_days", day.has_value()),
        delete_sql("league_day_fielding", day.has_value()),
        delete_sql("program_days", day.has_value()), batting_sql(games), pitching_sql(games),
        fielding_sql(games), program_sql(games), program_pitching_sql(games)}) {
    auto statement = transaction.connection().cached(sql);
    statement->bind(1, year);
    if (day) statement->bind(2, *day);
    statement->run();
  }
  refresh_player_year(transaction, year, day);
}

// The layouts of add_totals_rows and read_fielding_rows.
constexpr const char* kTotalsSql =
    "SELECT ?1, SUM(pa), SUM(ab), SUM(h), SUM(doubles), SUM(triples), SUM(hr), SUM(bb), "
    "SUM(hbp), SUM(sb), SUM(cs), SUM(p_g), SUM(p_gs), SUM(p_outs), SUM(p_r), SUM(p_er), "
    "SUM(p_hr), SUM(p_bb), SUM(p_hbp), SUM(p_so), SUM(p_def) FROM league_days WHERE year = ?1";

constexpr const char* kFieldingSql =
    "SELECT position, 0, ?1, 0, 0, SUM(pa), SUM(outs), 0, 0, 0, SUM(oaa), SUM(fld), SUM(rng), "
    "SUM(arm), SUM(frm) FROM league_day_fielding WHERE year = ?1 GROUP BY position "
    "ORDER BY position";

}  // namespace

// Adds to whatever sums already holds, so one DaySums can gather a whole day by being passed to
// each call. The box lines themselves are not written here.
void add_game(DaySums& sums, const season::DayGame& game, const engine::sim::GameResult& result) {
  ++sums.games;
  std::array<std::int64_t, 20>& c = sums.counts;
  // Matches the order of result.teams: index 0 is the away side and index 1 the home side.
  const std::array<std::int64_t, 2> program_ids = {game.away_id, game.home_id};
  for (std::size_t side = 0; side < result.teams.size(); ++side) {
    const engine::sim::TeamResult& team = result.teams[side];
    std::array<std::int64_t, 21>& program = sums.programs[program_ids[side]];
    add_player_lines(sums.players, program_ids[side], team);
    // Slot 0 counts games batted in, so a side that has only pitching lines does not raise it.
    if (!team.batting.empty()) ++program[0];
    for (const engine::sim::BattingLine& b : team.batting) {
      const std::array<std::uint32_t, 10> batting = {b.pa, b.ab, b.h,   b.doubles, b.triples,
                                                     b.hr, b.bb, b.hbp, b.sb,      b.cs};
      // Slots 0 to 9 take batting and 10 to 19 pitching, in the order of kDayColumns; a value
      // moved here has to move there too.
      for (std::size_t i = 0; i < batting.size(); ++i) c[i] += batting[i];
      const std::array<std::uint32_t, 13> team_batting = {
          b.ab, b.h, b.doubles, b.triples, b.hr, b.bb, b.hbp, b.sf, b.sb, b.r, b.po, b.a, b.e};
      // A program's 21 slots are one for games, 13 for batting and fielding from slot 1, and 7 for
      // pitching from slot 14, in the order of kProgramDayColumns.
      for (std::size_t i = 0; i < team_batting.size(); ++i) program[1 + i] += team_batting[i];
      const std::string_view position = engine::position_name(b.position);
      if (position.empty()) continue;
      // The map's std::less<> allows a search by string_view, so a string is made only the first
      // time a position turns up.
      auto found = sums.fielding.find(position);
      if (found == sums.fielding.end())
        found = sums.fielding.try_emplace(std::string(position)).first;
      // Each line's run values are turned into whole thousandths before they are added, so the
      // sums stay integers and don't depend on the order of the games.
      const std::array<std::int64_t, 7> values = {b.pa,
                                                  b.fo,
                                                  season::thousandths(b.oaa),
                                                  season::thousandths(b.fld),
                                                  season::thousandths(b.range_runs),
                                                  season::thousandths(b.arm),
                                                  season::thousandths(b.frm)};
      for (std::size_t i = 0; i < values.size(); ++i) found->second[i] += values[i];
    }
    for (std::size_t seq = 0; seq < team.pitching.size(); ++seq) {
      const engine::sim::StoredPitchingLine& p = team.pitching[seq];
      // A side with three pitchers adds 3 to slot 10 and, for the one at seq 0, 1 to slot 11.
      const std::array<std::int64_t, 10> pitching = {
          1, seq == 0, p.outs, p.r, p.er, p.hr, p.bb, p.hbp, p.so, season::thousandths(p.def)};
      for (std::size_t i = 0; i < pitching.size(); ++i) c[10 + i] += pitching[i];
      const std::array<std::uint32_t, 7> team_pitching = {p.outs, p.h, p.r, p.er, p.bb, p.so, p.hr};
      for (std::size_t i = 0; i < team_pitching.size(); ++i) program[14 + i] += team_pitching[i];
    }
  }
}

// Adds rather than replaces, so passing the same sums twice counts their games twice. It takes a
// transaction so that the day, fielding, program and player rows change together.
void add_day_totals(db::Transaction& transaction, std::int64_t year, std::int64_t day,
                    const DaySums& sums) {
  if (sums.games == 0) return;
  db::Connection& connection = transaction.connection();
  // The text depends only on constants, so it is built once. The 2 is the number of key columns,
  // which is why the counts are bound from parameter 3, up to 22.
  static const std::string day_sql = adding_upsert_sql("league_days", "year, day", 2, kDayColumns);
  auto insert = connection.cached(day_sql);
  insert->bind(1, year).bind(2, day);
  for (std::size_t i = 0; i < sums.counts.size(); ++i)
    insert->bind(3 + static_cast<int>(i), sums.counts[i]);
  insert->run();

  // Hides the function of the same name above, as program_sql does below; these add to stored rows
  // where the functions sum box lines.
  static const std::string fielding_sql =
      adding_upsert_sql("league_day_fielding", "year, day, position", 3, kFieldingColumns);
  auto insert_fielding = connection.cached(fielding_sql);
  for (const auto& [position, values] : sums.fielding) {
    // SQLite refuses new bindings on a statement that has been stepped until it is reset. Each
    // pass binds every parameter again, so nothing carries over from the last row.
    insert_fielding->reset();
    insert_fielding->bind(1, year).bind(2, day).bind(3, position);
    for (std::size_t i = 0; i < values.size(); ++i)
      insert_fielding->bind(4 + static_cast<int>(i), values[i]);
    insert_fielding->run();
  }

  static const std::string program_sql =
      adding_upsert_sql("program_days", "year, program_id, day", 3, kProgramDayColumns);
  auto insert_program = connection.cached(program_sql);
  for (const auto& [program_id, values] : sums.programs) {
    insert_program->reset();
    insert_program->bind(1, year).bind(2, program_id).bind(3, day);
    // The 21 values follow three key columns and take parameters 4 to 24.
    for (std::size_t i = 0; i < values.size(); ++i)
      insert_program->bind(4 + static_cast<int>(i), values[i]);
    insert_program->run();
  }
  add_player_year_sums(transaction, year, sums.players);
}

void refresh_day_totals(db::Transaction& transaction, std::int64_t year, std::int64_t day) {
  refresh(transaction, year, day);
}

void refresh_year_day_totals(db::Transaction& transaction, std::int64_t year) {
  refresh(transaction, year, std::nullopt);
}

// The totals query has no GROUP BY, so it gives one row even for a year without days; its sums are
// then NULL and read as zero, and selecting ?1 still supplies the year.
engine::stats::LeagueTotals in_play_totals(db::Connection& connection, std::int64_t year) {
  return read_year_totals(connection, kTotalsSql, kFieldingSql, year);
}

std::unordered_map<std::int64_t, ProgramBatting> program_batting_totals(db::Connection& connection,
                                                                        std::int64_t year) {
  // A program that only pitched also has rows, but its games don't add up to more than zero, so
  // HAVING leaves it out.
  auto statement = connection.cached(
      "SELECT program_id, SUM(h), SUM(hr), SUM(sb) FROM program_days WHERE year = ?1 "
      "GROUP BY program_id HAVING SUM(games) > 0");
  statement->bind(1, year);
  std::unordered_map<std::int64_t, ProgramBatting> totals;
  while (statement->step()) {
    const db::Statement& row = *statement;
    totals[db::strict_int(row, 0)] = {read_count(row, 1), read_count(row, 2), read_count(row, 3)};
  }
  return totals;
}

}  // namespace app::stats
