// relist_player: in the preseason, lists a rostered player of the player's program at another
// position of his side; answers the position board.
#include <string>

#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/roster/position_board.hpp"
#include "app/roster/roster_moves_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/stored_position.hpp"
#include "app/training/training_store.hpp"
#include "engine/parse_error.hpp"

namespace app::roster {
namespace {

struct RelistArgs {
  std::int64_t player_id = 0;
  std::string position;
};

RelistArgs read_relist(const dispatch::Args& args) {
  return {args.get<std::int64_t>("playerId"), args.get<std::string>("position")};
}

// An unknown code here is the caller's mistake, so the parse error becomes a plain refusal; a
// stored position goes through save::read_position, which reports damaged data.
engine::Position requested_position(const std::string& code) {
  try {
    return engine::parse_position(code);
  } catch (const engine::ParseError&) {
    throw AppError::fixed("no such position");
  }
}

Json relist_player(OpenSave& save, const RelistArgs& args) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  const engine::Position target = requested_position(args.position);
  if (game.phase != engine::Phase::Preseason)
    throw AppError::fixed("positions change in the preseason");
  const std::int64_t program = save::require_program(game);
  const auto player = find_rostered_player(connection, args.player_id, program);
  if (!player) throw AppError::fixed("that player isn't on your roster");
  // A player whose hs_class is 2030 is refused while the game year is 2030.
  if (player->hs_class == game.year) throw AppError::fixed("signees arrive next season");
  const engine::Position current = save::read_position(player->position);
  // This test and the next keep a player on his side. read_rating_list picks the columns by
  // position, so a hitter listed at SP would be rated from the pitcher columns.
  if (engine::is_pitcher(current) && !engine::is_pitcher(target))
    throw AppError::fixed("pitchers move between SP and RP");
  if (!engine::is_pitcher(current) && engine::is_pitcher(target))
    throw AppError::fixed("hitters can't move to the mound");
  if (training::trained_this_year(connection, args.player_id, game.year))
    throw AppError::fixed("he's already been trained at his position this preseason");

  // Asking for the current position writes nothing; relist would otherwise record a first move
  // from a position to itself. The board is still answered.
  if (target != current) {
    // The record of his first position and his new listing stand or fall together.
    db::Transaction transaction(connection);
    relist(transaction, args.player_id, game.year, current, target);
    transaction.commit();
  }
  // Built after the commit, so the board shows the new listing.
  return position_board_json(build_position_board(connection, program, game.year));
}

const dispatch::Command<"relist_player"> relist_player_cmd(read_relist, relist_player);

}  // namespace
}  // namespace app::roster
