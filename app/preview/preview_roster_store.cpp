/*
 * Runs the preview's queries and turns their rows into preview records. Player rows share one
 * path: the rating columns follow the hand-written ones, the stored position decides how they are
 * read, and the overall is computed from them instead of being stored. Gains and the won-lost
 * record are filtered and summed in SQL, while schedule strength is added up in memory from the
 * year's games and a power map. The functions share only the connection and its cached statements,
 * so they can be called in any order.
 */
#include "app/preview/preview_roster_store.hpp"

#include <algorithm>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/projection/regular_games.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "engine/ratings.hpp"

namespace app::preview {
namespace {

// Gives the class held in the season before `year`. For year 2030, an hs_class of 2028 gives index
// 0, "FR", and 2025 gives 3, "SR"; 2029 gives -1 and so "--", as that player was not yet in his
// first season.
std::string class_before(std::int64_t year, std::int64_t hs_class) {
  static constexpr const char* kLabels[] = {"FR", "SO", "JR", "SR"};
  const std::int64_t index = year - hs_class - 2;
  return index >= 0 && index < 4 ? kLabels[index] : "--";
}

// `first` is the index of the first rating column and must equal the number of columns selected
// before it: 3 in load_departure, 5 in load_newcomers. Adding a column to either query means
// moving it.
std::int32_t overall_at(const db::Statement& row, int first, engine::Position position) {
  const engine::RatingList ratings = roster::read_rating_list(row, first, position);
  return engine::overall_rating(position, ratings);
}

// Throws instead of falling back to 0, which would quietly lower the opponent sum and distort the
// schedule ranks.
double checked_power(const std::map<std::int64_t, double>& power, std::int64_t program) {
  const auto found = power.find(program);
  if (found == power.end()) throw AppError::fixed("no roster");
  return found->second;
}

}  // namespace

PlayerLine load_departure(db::Connection& connection, std::int64_t player_id, std::int64_t year,
                          const LastSeasonEntry& entry) {
  auto statement = connection.cached(
      roster::rating_columns_sql("SELECT first_name || ' ' || last_name, position, hs_class, ",
                                 " FROM players WHERE id = ?1"));
  statement->bind(1, player_id);
  // An id without a player row is an error here, because the caller takes its ids from last
  // season's lines and expects each to exist.
  if (!statement->step()) throw AppError::no_rows();
  PlayerLine line;
  line.id = player_id;
  line.name = db::strict_text(*statement, 0);
  line.position = save::read_position(db::strict_text(*statement, 1));
  line.class_label = class_before(year, db::strict_int(*statement, 2));
  line.ovr = overall_at(*statement, 3, line.position);
  line.line = entry.line;
  line.war = entry.war;
  return line;
}

std::vector<Newcomer> load_newcomers(db::Connection& connection, std::int64_t program,
                                     std::int64_t year) {
  auto statement = connection.cached(roster::rating_columns_sql(
      "SELECT id, first_name || ' ' || last_name, position, stars, potential, ",
      " FROM players WHERE program_id = ?1 AND status = 'rostered' AND hs_class = ?2"));
  statement->bind_all(program, year - 1);
  std::vector<Newcomer> newcomers;
  while (statement->step()) {
    Newcomer n;
    n.id = db::strict_int(*statement, 0);
    n.name = db::strict_text(*statement, 1);
    n.position = save::read_position(db::strict_text(*statement, 2));
    // A null leaves stars empty, so an unrated player is not shown as having 0 stars.
    if (!statement->is_null(3)) n.stars = static_cast<std::uint32_t>(db::strict_int(*statement, 3));
    n.potential = db::strict_text(*statement, 4);
    n.ovr = overall_at(*statement, 5, n.position);
    newcomers.push_back(std::move(n));
  }
  // The query has no ORDER BY, so the id tie-break is what makes the order of equal overalls
  // repeatable.
  std::stable_sort(newcomers.begin(), newcomers.end(), [](const Newcomer& a, const Newcomer& b) {
    return a.ovr != b.ovr ? a.ovr > b.ovr : a.id < b.id;
  });
  return newcomers;
}

std::vector<BreakoutRow> load_breakouts(db::Connection& connection, std::int64_t program,
                                        std::int64_t development_year) {
  // Ranks by the size of the gain, not the level reached: 60 to 68 comes before 70 to 75. The join
  // goes by the player's present program and status, so a departed player's gain is left out.
  auto statement = connection.cached(
      "SELECT d.player_id, d.ovr_before, d.ovr_after FROM development d "
      "JOIN players p ON p.id = d.player_id WHERE d.year = ?1 AND p.program_id = ?2 "
      "AND p.status = 'rostered' AND d.ovr_after > d.ovr_before "
      "ORDER BY d.ovr_after - d.ovr_before DESC, d.player_id LIMIT 3");
  // The year is ?1 and the program ?2, the reverse of the function's parameter order.
  statement->bind_all(development_year, program);
  std::vector<BreakoutRow> rows;
  while (const auto row = db::next_int_triple(*statement))
    rows.push_back(
        {(*row)[0], static_cast<std::int32_t>((*row)[1]), static_cast<std::int32_t>((*row)[2])});
  return rows;
}

// Each comparison yields 1 or 0, so the sums count wins and losses, once for home games and once
// for away games. Games without runs are filtered out, and COALESCE turns the null sum of no games
// into 0.
WonLost load_regular_record(db::Connection& connection, std::int64_t program, std::int64_t year) {
  // One sum per side, each found by its own index rather than the year's every game.
  auto statement = connection.cached(
      "SELECT COALESCE(SUM(w), 0), COALESCE(SUM(l), 0) FROM ("
      "SELECT SUM(home_runs > away_runs) AS w, SUM(home_runs < away_runs) AS l FROM games "
      "WHERE home_id = ?1 AND year = ?2 AND stage = 'regular' AND home_runs IS NOT NULL "
      "UNION ALL "
      "SELECT SUM(away_runs > home_runs), SUM(away_runs < home_runs) FROM games "
      "WHERE away_id = ?1 AND year = ?2 AND stage = 'regular' AND home_runs IS NOT NULL)");
  statement->bind_all(program, year);
  // An aggregate without GROUP BY yields exactly one row even when no game matches, so there is no
  // empty case to handle.
  statement->step();
  return {static_cast<std::uint32_t>(db::strict_int(*statement, 0)),
          static_cast<std::uint32_t>(db::strict_int(*statement, 1))};
}

ScheduleStrengthMap load_schedule_strength(db::Connection& connection, std::int64_t year,
                                           const std::map<std::int64_t, double>& power) {
  ScheduleStrengthMap map;
  for (const projection::RegularGame& game : *projection::kept_regular_games(connection, year)) {
    const std::int64_t home = game.home_id;
    const std::int64_t away = game.away_id;
    // The powers are added crosswise: when a home side of 80 meets an away side of 60, home adds
    // 60 and away adds 80. Each game counts, so a three-game series weighs an opponent three
    // times. The first access creates a zeroed entry.
    auto& home_side = map[home];
    home_side.opponents_power += checked_power(power, away);
    ++home_side.games;
    auto& away_side = map[away];
    away_side.opponents_power += checked_power(power, home);
    ++away_side.games;
  }
  return map;
}

}  // namespace app::preview
