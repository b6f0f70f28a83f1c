#include "app/roster/roster_ratings_store.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "engine/ratings.hpp"

namespace app::roster {
namespace {

// The ten player columns every reading here starts with; the 13 ratings follow.
constexpr const char* kPlayerColumns =
    "SELECT p.id, p.first_name, p.last_name, p.position, p.hs_class, p.bats, p.throws, p.hometown, "
    "p.home_state, p.potential, ";
constexpr int kFirstRating = 10;

RosterPlayer read_roster_player(const db::Statement& row, std::int64_t year) {
  RosterPlayer player;
  player.id = db::strict_int(row, 0);
  player.first_name = db::strict_text(row, 1);
  player.last_name = db::strict_text(row, 2);
  player.position = save::read_position(db::strict_text(row, 3));
  player.class_label = engine::roster_class(db::strict_int(row, 4), year);
  player.bats = db::strict_text(row, 5);
  player.throws = db::strict_text(row, 6);
  player.hometown = db::strict_text(row, 7);
  player.home_state = db::strict_text(row, 8);
  player.potential = db::strict_text(row, 9);
  player.ratings = read_rating_list(row, kFirstRating, player.position);
  player.ovr = engine::overall_rating(player.position, player.ratings);
  return player;
}

// Moves rows[order[i]] to place i for every i, along each cycle of the order; `order` is used up.
template <class Row>
void place_in_order(std::vector<Row>& rows, std::vector<std::size_t>& order) {
  for (std::size_t start = 0; start < rows.size(); ++start) {
    if (order[start] == start) continue;
    Row held = std::move(rows[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t from = order[at];
      rows[at] = std::move(rows[from]);
      order[at] = at;
      at = from;
    }
    rows[at] = std::move(held);
    order[at] = at;
  }
}

ProgramCard find_card(db::Connection& connection, std::int64_t program_id) {
  if (auto card = load_program_card(connection, program_id)) return std::move(*card);
  throw AppError::damaged("no program " + std::to_string(program_id));
}

}  // namespace

void sort_players_by_rating(std::vector<RosterPlayer>& players) {
  std::stable_sort(players.begin(), players.end(),
                   [](const RosterPlayer& a, const RosterPlayer& b) { return a.ovr > b.ovr; });
}

RosterRatings load_roster_ratings(db::Connection& connection, std::int64_t program_id,
                                  std::int64_t year) {
  RosterRatings roster{find_card(connection, program_id), {}};
  static const std::string sql = rating_columns_sql(
      kPlayerColumns,
      " FROM players p WHERE p.program_id = ?1 AND p.status = 'rostered' ORDER BY p.id");
  auto statement = connection.cached(sql);
  statement->bind(1, program_id);
  while (statement->step()) roster.players.push_back(read_roster_player(*statement, year));
  std::stable_sort(roster.players.begin(), roster.players.end(),
                   [](const RosterPlayer& a, const RosterPlayer& b) {
                     if (a.position != b.position) return a.position < b.position;
                     return a.ovr > b.ovr;
                   });
  return roster;
}

std::vector<PlayerRatingsRow> load_player_ratings(db::Connection& connection, std::int64_t year) {
  // Rows come in id order from the rostered players' index and are put in name order here:
  // SQLite's sorter would carry every column of ten thousand rows. They are read into room made
  // once and reordered where they lie, since fresh memory costs more to touch than the reading.
  static const std::string sql = rating_columns_sql(
      kPlayerColumns,
      ", g.id, g.school, c.id, c.abbrev FROM players p JOIN programs g ON g.id = p.program_id "
      "JOIN conferences c ON c.id = g.conference_id WHERE p.status = 'rostered' ORDER BY p.id");
  constexpr int kProgram = kFirstRating + 13;
  std::vector<PlayerRatingsRow> rows;
  rows.reserve(static_cast<std::size_t>(
      connection.query_int("SELECT COUNT(*) FROM players WHERE status = 'rostered'")));
  auto statement = connection.cached(sql);
  while (statement->step()) {
    const db::Statement& row = *statement;
    PlayerRatingsRow& entry = rows.emplace_back();
    entry.player = read_roster_player(row, year);
    entry.program_id = db::strict_int(row, kProgram);
    entry.school = db::strict_text(row, kProgram + 1);
    entry.conference_id = db::strict_int(row, kProgram + 2);
    entry.conference = db::strict_text(row, kProgram + 3);
  }
  // Last name, first name, then id; texts compare bytewise, as SQLite's BINARY collation does.
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
    const RosterPlayer& x = rows[a].player;
    const RosterPlayer& y = rows[b].player;
    return std::tie(x.last_name, x.first_name, x.id) < std::tie(y.last_name, y.first_name, y.id);
  });
  place_in_order(rows, order);
  return rows;
}

}  // namespace app::roster
