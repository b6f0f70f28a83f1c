/*
 * Loads program cards, with or without a team overall, which is the rounded mean of the rostered
 * players' overalls. The ratings are read from the players table and turned into overalls in code,
 * so the averaging is done here and not in SQL. For the full list the sums are gathered first and
 * matched to the cards by program id; for a single card the program is looked up first and its
 * players after.
 */
#include "app/roster/program_cards_store.hpp"

#include <string>
#include <unordered_map>

#include "app/db/rows.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"

namespace app::roster {
namespace {

// Keeping the sum and the count apart delays the division to the end, so rounding happens once.
struct OverallSum {
  std::int64_t sum = 0;
  std::int64_t count = 0;
};

// Expects the position at column `first` and the ratings right after it. The position is read
// first because both the rating list and the overall depend on it.
void add_overall(const db::Statement& row, int first, OverallSum& total) {
  const engine::Position position = save::read_position(db::strict_text(row, first));
  const engine::RatingList ratings = read_rating_list(row, first + 1, position);
  total.sum += engine::overall_rating(position, ratings);
  ++total.count;
}

// One scan serves all programs. The map creates a zeroed entry when a program's first player
// appears, so a program without rostered players has no entry at all.
std::unordered_map<std::int64_t, OverallSum> rostered_overalls(db::Connection& connection) {
  static const std::string sql = rating_columns_sql("SELECT program_id, position, ",
                                                    " FROM players WHERE status = 'rostered'");
  auto statement = connection.cached(sql);
  std::unordered_map<std::int64_t, OverallSum> sums;
  while (statement->step()) add_overall(*statement, 1, sums[db::strict_int(*statement, 0)]);
  return sums;
}

// Here the position is column 0, as no program id is selected. A program without rostered players
// gives a count of 0.
OverallSum rostered_overall(db::Connection& connection, std::int64_t program_id) {
  static const std::string sql = rating_columns_sql(
      "SELECT position, ", " FROM players WHERE program_id = ?1 AND status = 'rostered'");
  auto statement = connection.cached(sql);
  statement->bind(1, program_id);
  OverallSum total;
  while (statement->step()) add_overall(*statement, 0, total);
  return total;
}

// read_card picks these columns by index, so the two must change together. The trailing space lets
// callers append their ORDER BY or WHERE directly. The inner join leaves out a program whose
// conference has no row.
constexpr const char* kCardColumns =
    "SELECT g.id, g.school, g.nickname, c.abbrev, g.city, g.state, g.prestige, "
    "g.primary_color, g.secondary_color FROM programs g "
    "JOIN conferences c ON c.id = g.conference_id ";

ProgramCard read_card(const db::Statement& row, const OverallSum* overall) {
  ProgramCard card;
  card.id = db::strict_int(row, 0);
  card.school = db::strict_text(row, 1);
  card.nickname = db::strict_text(row, 2);
  card.conference = db::strict_text(row, 3);
  card.city = db::strict_text(row, 4);
  card.state = db::strict_text(row, 5);
  card.prestige = db::strict_int(row, 6);
  card.primary_color = db::strict_text(row, 7);
  card.secondary_color = db::strict_text(row, 8);
  // A null pointer and a zero count both leave team_ovr untouched, which also avoids dividing by
  // zero. Dividing as doubles keeps the fraction for the rounding: 200 over 3 players arrives as
  // 66.67, not 66.
  if (overall && overall->count > 0)
    card.team_ovr =
        engine::round_i32(static_cast<double>(overall->sum) / static_cast<double>(overall->count));
  return card;
}

std::vector<ProgramCard> read_cards(db::Connection& connection,
                                    const std::unordered_map<std::int64_t, OverallSum>& overalls) {
  auto statement = connection.cached(std::string(kCardColumns) + "ORDER BY g.school");
  std::vector<ProgramCard> cards;
  while (statement->step()) {
    const auto found = overalls.find(db::strict_int(*statement, 0));
    cards.push_back(read_card(*statement, found == overalls.end() ? nullptr : &found->second));
  }
  return cards;
}

}  // namespace

std::vector<ProgramCard> load_program_cards(db::Connection& connection) {
  return read_cards(connection, rostered_overalls(connection));
}

// The empty map leaves the cards without an overall and spares reading the players table.
std::vector<ProgramCard> load_unrated_program_cards(db::Connection& connection) {
  return read_cards(connection, {});
}

std::optional<ProgramCard> load_program_card(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached(std::string(kCardColumns) + "WHERE g.id = ?1");
  statement->bind(1, program_id);
  // An unknown id returns here, before any player is read.
  if (!statement->step()) return std::nullopt;
  const OverallSum overall = rostered_overall(connection, program_id);
  return read_card(*statement, &overall);
}

}  // namespace app::roster
