// spend_coach_points: the player's head coach places unspent coach points into his recruiting,
// scouting and development ratings.
#include "app/career/career_view_store.hpp"
#include "app/career/coach_stops.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "engine/career/formulas.hpp"

namespace app::career {
namespace {

using engine::career::CoachTriple;

CoachTriple read_amounts(const dispatch::Args& args) {
  return {args.get<std::int32_t>("recruiting"), args.get<std::int32_t>("scouting"),
          args.get<std::int32_t>("development")};
}

Json spend_coach_points(OpenSave& save, const CoachTriple& amounts) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  const UserCoach user = require_user_coach(connection, game);
  const CoachRatings held = load_coach_ratings(connection, user.coach_id);

  // In 64 bits, so amounts near the 32-bit limit cannot wrap into a sum that passes.
  std::int64_t total = 0;
  for (const std::int32_t amount : amounts) {
    if (amount < 0) throw AppError::fixed("not that many points");
    total += amount;
  }
  if (total > held.points) throw AppError::fixed("not that many points");
  const auto raised = engine::career::check_coach_points(
      {held.recruiting, held.scouting, held.development}, held.points, amounts);
  if (!raised) throw AppError::fixed("ratings top out at 99");

  db::Transaction transaction(connection);
  spend_points(transaction, user.coach_id, *raised, total);
  transaction.commit();
  return coach_ratings_json(load_coach_ratings(connection, user.coach_id));
}

const dispatch::Command<"spend_coach_points"> spend_coach_points_cmd(read_amounts,
                                                                     spend_coach_points);

}  // namespace
}  // namespace app::career
