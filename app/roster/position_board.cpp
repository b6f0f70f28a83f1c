/*
 * Lists a program's players with what is needed to judge a change of position, and writes that
 * list as JSON. The roster, the year's position changes and the ids of trained players are each
 * loaded once, then joined in memory by player id. Rows keep the order in which the roster was
 * loaded.
 */
#include "app/roster/position_board.hpp"

#include <map>
#include <set>

#include "app/recruiting/position_writers.hpp"
#include "app/roster/roster_moves_store.hpp"
#include "app/roster/roster_ratings_store.hpp"
#include "app/save/stored_position.hpp"
#include "app/training/training_store.hpp"
#include "engine/ratings.hpp"

namespace app::roster {
namespace {

// The positions a player can be moved between: the nine lineup spots or the two pitching roles.
std::vector<engine::Position> side_positions(engine::Position listed) {
  // The order of kAllPositions carries over to the result and so fixes which position each overall
  // in ovr_at belongs to. Pitchers and hitters get lists of different lengths.
  std::vector<engine::Position> side;
  for (engine::Position position : engine::kAllPositions)
    if (engine::is_pitcher(position) == engine::is_pitcher(listed)) side.push_back(position);
  return side;
}

}  // namespace

std::vector<PositionBoardRow> build_position_board(db::Connection& connection, std::int64_t program,
                                                   std::int64_t year) {
  const RosterRatings roster = load_roster_ratings(connection, program, year);
  const std::map<std::int64_t, std::string> changes = load_position_changes(connection, year);
  const std::set<std::int64_t> trained = training::players_trained_in(connection, year);
  std::vector<PositionBoardRow> board;
  for (const RosterPlayer& player : roster.players) {
    if (player.class_label == "IN") continue;  // signees arrive next season
    PositionBoardRow row;
    row.id = player.id;
    row.name = player.first_name + " " + player.last_name;
    row.class_label = player.class_label;
    row.potential = player.potential;
    row.listed = player.position;
    const auto change = changes.find(player.id);
    // The stored change supplies the original position. A player without an entry has not moved
    // this year, so his listed position is the original one.
    row.original = change == changes.end() ? player.position : save::read_position(change->second);
    // The same ratings are weighed again for each position on the listed position's side, so the
    // player's current overall is among the values.
    for (engine::Position position : side_positions(player.position))
      row.ovr_at.push_back(engine::overall_rating(position, player.ratings));
    row.trained = trained.contains(player.id);
    board.push_back(std::move(row));
  }
  return board;
}

// The overalls go out as a bare array without position names, so a reader has to match them by
// order and tell the side from the listed position. No rows give an empty array rather than null.
Json position_board_json(const std::vector<PositionBoardRow>& rows) {
  Json board = Json::array();
  for (const PositionBoardRow& row : rows) {
    Json entry = Json::object();
    entry["id"] = row.id;
    entry["name"] = row.name;
    entry["class"] = row.class_label;
    entry["potential"] = row.potential;
    recruiting::write_position_field(entry, "listed", row.listed);
    recruiting::write_position_field(entry, "original", row.original);
    entry["ovr_at"] = row.ovr_at;
    entry["trained"] = row.trained;
    board.push_back(std::move(entry));
  }
  return board;
}

}  // namespace app::roster
