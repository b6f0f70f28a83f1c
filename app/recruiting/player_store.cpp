/*
 * Stores generated players with one of two INSERT statements, chosen by whether the position is a
 * pitcher's, and deletes a whole high-school class at once. Neither function commits.
 */
#include "app/recruiting/player_store.hpp"

#include <sqlite3.h>

#include "engine/ratings.hpp"

namespace app::recruiting {
namespace {

// Both statements share their first thirteen columns, so one bind_all serves either. The ratings
// start at ?14: eight for a hitter, up to ?21, and five for a pitcher, up to ?18.
constexpr const char* kInsertHitter =
    "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, "
    "hs_class, hometown, "
    "home_state, home_lat, home_lon, potential, contact, power, eye, speed, c_glove, if_glove, "
    "of_glove, arm) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, "
    "?20, ?21)";
constexpr const char* kInsertPitcher =
    "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, "
    "hs_class, hometown, "
    "home_state, home_lat, home_lon, potential, stamina, fastball, offspeed, control, iq) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)";

}  // namespace

std::int64_t insert_player(db::Connection& connection, std::optional<std::int64_t> program_id,
                           std::string_view status, const engine::world::GeneratedPlayer& player) {
  auto statement =
      connection.cached(engine::is_pitcher(player.position) ? kInsertPitcher : kInsertHitter);
  statement->bind_all(program_id, status, player.first_name, player.last_name,
                      engine::position_name(player.position), player.bats, player.throws,
                      std::int64_t{player.hs_class}, player.hometown, player.home_state,
                      player.home_lat, player.home_lon, engine::grade_name(player.potential));
  // Ratings are bound in the order they have in player.ratings, so that order has to match the
  // rating columns of the chosen statement.
  int index = 14;
  for (std::int32_t rating : player.ratings) statement->bind(index++, std::int64_t{rating});
  statement->run();
  // SQLite keeps this id per connection and the next insert replaces it, so it is read straight
  // after run.
  return sqlite3_last_insert_rowid(connection.handle());
}

void delete_class(db::Transaction& transaction, std::int64_t hs_class) {
  auto statement = transaction.connection().prepare("DELETE FROM players WHERE hs_class=?1");
  statement.bind(1, hs_class).run();
}

}  // namespace app::recruiting
