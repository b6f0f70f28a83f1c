/*
 * Reads and writes single live_games rows by game id through cached statements. The checks sit on
 * the reading side: load_live_game parses both stored texts and rejects a row that does not fit,
 * while the insert and the update store the text they are given.
 */
#include "app/gameday/live_game_store.hpp"

#include <string>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/gameday/action_records.hpp"
#include "app/gameday/side_records.hpp"

namespace app::gameday {
namespace {

// The error text in check_lineups spells this number out, so the two have to change together.
constexpr std::size_t kLineupSize = 9;
constexpr const char* kSideNames[2] = {"away", "home"};

// The engine treats another lineup size as its own fault; a stored one is the file's.
void check_lineups(const std::array<engine::sim::Side, 2>& sides) {
  // The index also picks the name: eight entries in sides[1] are reported as the home side having
  // 8 lineup entries, expected 9.
  for (std::size_t i = 0; i < sides.size(); ++i)
    if (sides[i].lineup.size() != kLineupSize)
      throw AppError::damaged("the " + std::string(kSideNames[i]) + " side of the live game has " +
                              std::to_string(sides[i].lineup.size()) +
                              " lineup entries, expected 9");
}

}  // namespace

LiveGame load_live_game(db::Connection& connection, std::int64_t game_id) {
  auto statement =
      connection.cached("SELECT user_side, sides, actions FROM live_games WHERE game_id = ?1");
  statement->bind(1, game_id);
  if (!statement->step()) throw AppError::no_rows();
  const std::int64_t user_side = db::strict_int(*statement, 0);
  const std::string sides = db::strict_text(*statement, 1);
  const std::string actions = db::strict_text(*statement, 2);

  LiveGame game;
  // The table's CHECK keeps it 0 or 1; anything else is not a row this code wrote.
  if (user_side != 0 && user_side != 1)
    throw AppError::damaged("user_side of the live game is " + std::to_string(user_side));
  // The range check has to come before this narrowing: a stored 256 would turn into 0 here and
  // pass for the away side.
  game.user_side = static_cast<std::uint8_t>(user_side);
  game.sides = read_sides_text(sides);
  game.actions = read_actions_text(actions);
  // Comes last because the lineups can be counted only after the sides have been parsed.
  check_lineups(game.sides);
  return game;
}

void insert_live_game(db::Connection& connection, std::int64_t game_id, std::uint8_t user_side,
                      std::string_view sides_text) {
  auto statement = connection.cached(
      "INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (?1, ?2, ?3, '[]')");
  statement->bind_all(game_id, std::int64_t{user_side}, sides_text);
  statement->step();
}

void store_live_actions(db::Connection& connection, std::int64_t game_id,
                        std::string_view actions_text) {
  // Values are bound by number, not by place in the SQL, so the game id comes first although ?2
  // appears before ?1. With no matching row the update changes nothing and raises no error.
  auto statement = connection.cached("UPDATE live_games SET actions = ?2 WHERE game_id = ?1");
  statement->bind_all(game_id, actions_text);
  statement->step();
}

void delete_live_game(db::Transaction& transaction, std::int64_t game_id) {
  // Running on the transaction's own connection makes the delete commit or roll back with the rest
  // of that transaction.
  auto statement = transaction.connection().cached("DELETE FROM live_games WHERE game_id = ?1");
  statement->bind(1, game_id);
  statement->step();
}

}  // namespace app::gameday
