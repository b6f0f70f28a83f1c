/*
 * Turns SQL sums and game rows into the plain structs of a game preview, using statements cached
 * on the caller's connection. Counting stats are added up in SQL, while the rates are worked out
 * here, where an empty denominator can be settled. The three reads don't depend on each other and
 * may run in any order. The hitter's line and the meetings are limited to one year; the rivalry
 * check isn't.
 */
#include "app/results/preview_store.hpp"

#include <algorithm>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/day_number.hpp"

namespace app::results {
namespace {

// Both counts are converted before dividing, as integer division would drop the fraction.
double ratio(std::uint64_t numerator, std::uint64_t denominator) {
  return denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
}

}  // namespace

// The year filter sits inside the joined subquery, so a player without lines that year still
// yields one row, with null sums that become zeros. No row at all therefore means the player
// doesn't exist.
HitterLine load_hitter_line(db::Connection& connection, std::int64_t player_id, std::int64_t year) {
  // CROSS JOIN keeps the player's lines as the outer loop (his index), not every game of the year.
  auto statement = connection.cached(
      "SELECT p.first_name, p.last_name, p.bats, SUM(b.pa), SUM(b.ab), SUM(b.h), SUM(b.doubles),"
      " SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf) FROM players p "
      "LEFT JOIN (SELECT l.* FROM batting_lines l CROSS JOIN games g ON g.id = l.game_id "
      "WHERE g.year = ?2 AND l.player_id = ?1) b ON b.player_id = p.id WHERE p.id = ?1 "
      "GROUP BY p.id");
  statement->bind_all(player_id, year);
  if (!statement->step()) throw AppError::db("no player " + std::to_string(player_id));
  const db::Statement& row = *statement;
  HitterLine line;
  line.player_id = player_id;
  line.name = db::strict_text(row, 0) + " " + db::strict_text(row, 1);
  line.bats = db::strict_text(row, 2);
  // Sums are counts; the arithmetic on them runs in 64 bits.
  auto sum = [&](int i) -> std::uint64_t { return stats::read_count_or_zero(row, 3 + i); };
  const std::uint64_t pa = sum(0), ab = sum(1), h = sum(2), doubles = sum(3), triples = sum(4),
                      hr = sum(5), bb = sum(6), hbp = sum(7), sf = sum(8);
  line.pa = static_cast<std::uint32_t>(pa);
  line.hr = static_cast<std::uint32_t>(hr);
  line.avg = ratio(h, ab);
  const double on_base = ratio(h + bb + hbp, ab + bb + hbp + sf);
  // `h` already counts each hit once, so a double adds one more base, a triple two and a home run
  // three. With 10 hits in 30 at-bats, among them 2 doubles, 1 triple and 1 homer, that is 17 /
  // 30, or 0.567.
  const double slugging = ratio(h + doubles + 2 * triples + 3 * hr, ab);
  line.ops = on_base + slugging;
  return line;
}

// A game counts as played once home_runs is set.
std::vector<Meeting> load_meetings(db::Connection& connection, std::int64_t year, std::int64_t home,
                                   std::int64_t away) {
  auto statement = connection.cached(
      "SELECT id, day, stage, home_id, home_runs, away_runs FROM games WHERE year = ?1 AND "
      "home_runs IS NOT NULL AND ((home_id = ?2 AND away_id = ?3) OR (home_id = ?3 AND "
      "away_id = ?2)) ORDER BY day, id");
  statement->bind_all(year, home, away);
  std::vector<Meeting> meetings;
  while (statement->step()) {
    const db::Statement& row = *statement;
    // Filled by position: the SELECT, this list and the fields of Meeting must keep one order.
    // Swapping the two run columns would still compile.
    meetings.push_back({db::strict_int(row, 0), engine::day_number(db::strict_int(row, 1)),
                        db::strict_text(row, 2), db::strict_int(row, 3), stats::read_count(row, 4),
                        stats::read_count(row, 5)});
  }
  return meetings;
}

// The lookup puts the smaller id in program_a, so 9 and 4 are sought as (4, 9). A pair stored the
// other way round would not be found.
bool is_rivalry(db::Connection& connection, std::int64_t a, std::int64_t b) {
  auto statement = connection.cached(
      "SELECT EXISTS(SELECT 1 FROM rivalries WHERE program_a = ?1 AND program_b = ?2)");
  statement->bind_all(std::min(a, b), std::max(a, b));
  // EXISTS yields exactly one row, 0 or 1, so there is no empty result to handle.
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

}  // namespace app::results
