// train: one preseason training pick of the player's program on one rating of one of its
// players; the gain is the reply.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/roster/roster_moves_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/stored_position.hpp"
#include "app/training/training_store.hpp"
#include "engine/ratings.hpp"

namespace app::training {
namespace {

// The rating is an index into the rating list of the player's position, not a rating value.
struct TrainArgs {
  std::int64_t player_id = 0;
  std::uint32_t rating = 0;
};

TrainArgs read_train(const dispatch::Args& args) {
  return {args.get<std::int64_t>("playerId"), args.get<std::uint32_t>("rating")};
}

// Each refusal here comes before the transaction opens, so a pick that is turned down writes
// nothing.
Json train(OpenSave& save, const TrainArgs& args) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  if (game.phase != engine::Phase::Preseason)
    throw AppError::fixed("training picks are made in the preseason");
  const std::int64_t program = save::require_program(game);
  const auto player = roster::find_rostered_player(connection, args.player_id, program);
  if (!player) throw AppError::fixed("that player isn't on your roster");
  const engine::Position position = save::read_position(player->position);
  // The index has to be checked before the next condition uses it to look up a label, and the
  // position must be known first because the number of ratings depends on it.
  if (args.rating >= engine::rating_count(position)) throw AppError::fixed("no such rating");
  if (rating_trained_this_year(connection, args.player_id, game.year,
                               engine::rating_labels(position)[args.rating]))
    throw AppError::fixed("that rating has already been trained this preseason");
  const engine::StaffDevelopment staff = load_staff_development(connection, program);
  // The limit comes from the coaching staff's development result, and the same result supplies the
  // staff value for the growth factors below.
  if (count_training_picks(connection, program, game.year) >= staff.picks)
    throw AppError::fixed("no training picks left");

  const engine::GrowthFactors factors = training_factor(connection, program, staff.staff);
  // The raised rating and its training row stand or fall together.
  db::Transaction transaction(connection);
  // The reply is the gain in points, as stored in the training row, while the rating itself is
  // updated in tenths.
  const std::int32_t gain =
      record_training(transaction, game, args.player_id, args.rating, factors);
  transaction.commit();
  return gain;
}

const dispatch::Command<"train"> train_cmd(read_train, train);

}  // namespace
}  // namespace app::training
