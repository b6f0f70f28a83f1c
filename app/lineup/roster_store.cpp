/*
 * Turns rows of the players table into engine rosters and name lists. One SELECT text serves both
 * the whole league and a single program; each row becomes a pitcher or a hitter by its listed
 * position and is filed under its program. The column numbers used while reading depend on the
 * order of that SELECT, so the two must change together.
 */
#include "app/lineup/roster_store.hpp"

#include <string>

#include "app/db/rows.hpp"
#include "app/db/sql_text.hpp"
#include "app/error.hpp"
#include "app/save/stored_position.hpp"

namespace app::lineup {
namespace {

using engine::sim::Hand;

// Column indexes into kRosteredPlayers, counted from 0: the eight hitter ratings fill 5 to 12, the
// five pitcher ratings 13 to 17.
constexpr int kHitterRatings = 5;    // contact .. arm
constexpr int kPitcherRatings = 13;  // stamina .. iq
constexpr const char* kRosteredPlayers =
    "SELECT id, program_id, position, bats, throws, "
    "contact, power, eye, speed, c_glove, if_glove, of_glove, arm, "
    "stamina, fastball, offspeed, control, iq\n"
    "FROM players WHERE status = 'rostered'";

constexpr const char* kRosteredNames =
    "SELECT id, first_name || ' ' || last_name FROM players "
    "WHERE program_id = ?1 AND status = 'rostered'";

Hand stored_hand(const db::Statement& row, int column) {
  const std::string text = row.column_text(column);
  return text == "L" ? Hand::L : text == "S" ? Hand::S : Hand::R;
}

// N comes from the size of the engine's rating array, so the span of columns read follows that
// array; a stored 457 becomes 45.7.
template <size_t N>
void read_ratings(const db::Statement& row, int first, std::array<double, N>& ratings) {
  const std::vector<std::int64_t> tenths =
      read_player_ratings_row(row, first, first + static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) ratings[i] = static_cast<double>(tenths[i]) / 10.0;
}

}  // namespace

std::vector<std::int64_t> read_player_ratings_row(const db::Statement& row, int first, int end) {
  std::vector<std::int64_t> values;
  // An empty or reversed range reserves nothing, where a negative difference cast to size_t would
  // ask for a huge buffer.
  values.reserve(static_cast<size_t>(end > first ? end - first : 0));
  for (int column = first; column < end; ++column) values.push_back(db::strict_int(row, column));
  return values;
}

engine::sim::Roster load_program_roster(db::Connection& connection, std::int64_t program) {
  RosterMap rosters = load_rostered_players(connection, program);
  const auto found = rosters.find(program);
  // The map holds a program only if a row created it, so a missing key means no rostered player.
  if (found == rosters.end()) throw AppError::fixed("no roster");
  return std::move(found->second);
}

std::map<std::int64_t, std::string> load_rostered_names(db::Connection& connection,
                                                        std::int64_t program) {
  auto statement = connection.cached(kRosteredNames);
  statement->bind(1, program);
  std::map<std::int64_t, std::string> names;
  while (statement->step())
    names.emplace(db::strict_int(*statement, 0), statement->column_optional_text(1).value_or(""));
  return names;
}

RosterMap load_rostered_players(db::Connection& connection, std::optional<std::int64_t> program) {
  // One program's players come through the program index.
  static const std::string league = db::join_sql(kRosteredPlayers, " ORDER BY id");
  // Both texts order by id, which fixes the order of pitchers and hitters within a roster from one
  // load to the next.
  static const std::string one = db::join_sql(kRosteredPlayers, " AND program_id = ?1 ORDER BY id");
  auto statement = connection.cached(program ? one : league);
  if (program) statement->bind(1, *program);
  RosterMap rosters;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const engine::Position position = save::read_position(db::strict_text(row, 2));
    engine::sim::Roster& roster = rosters[db::strict_int(row, 1)];
    if (engine::is_pitcher(position)) {
      engine::sim::Pitcher& pitcher = roster.pitchers.emplace_back();
      pitcher.id = db::strict_int(row, 0);
      pitcher.listed = position;
      pitcher.throws = stored_hand(row, 4);
      read_ratings(row, kPitcherRatings, pitcher.ratings);
    } else {
      engine::sim::Hitter& hitter = roster.hitters.emplace_back();
      hitter.id = db::strict_int(row, 0);
      hitter.listed = position;
      hitter.bats = stored_hand(row, 3);
      read_ratings(row, kHitterRatings, hitter.ratings);
    }
  }
  return rosters;
}

}  // namespace app::lineup
