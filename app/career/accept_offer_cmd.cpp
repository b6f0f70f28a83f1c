// accept_offer: during Season Review the player's coach takes an offered head job; the player's
// control moves with him, his old program's job falls vacant, and every other open offer and
// invitation of the year lapses.
#include "app/achievements/evaluate_achievements.hpp"
#include "app/career/job_offers_store.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/promotion/conference_invites_store.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"
#include "app/world/coaches_store.hpp"
#include "app/world/programs_store.hpp"

namespace app::career {
namespace {

Json accept_offer(OpenSave& save, const std::int64_t& program_id) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (game.phase != engine::Phase::PostseasonWrap)
    throw AppError::fixed("offers are taken during Season Review");
  const std::int64_t old_program = save::require_program(game);
  if (!offer_is_open(save.connection, game.year, program_id))
    throw AppError::fixed("that offer isn't open");
  const auto coach = world::head_coach_id(save.connection, old_program);
  if (!coach) throw AppError::fixed("your program has no head coach");

  save::SaveState state;
  {
    db::Transaction transaction(save.connection);
    const std::int64_t prestige = world::program_prestige(save.connection, program_id);
    world::move_head_coach(transaction, *coach, program_id, game.year + 1, prestige);
    save::set_user_program(transaction, program_id);
    lineup::delete_card(save.connection, old_program);
    lineup::delete_card(save.connection, program_id);
    recruiting::clear_recruit_favorites(transaction);
    settle_offers(transaction, game.year, program_id);
    promotion::decline_open_invites(transaction, game.year);
    // Read before the commit: once the move is committed, the reply cannot turn into an error.
    state = save::load_save_state(save.save_id, save.connection);
    transaction.commit();
  }
  achievements::evaluate_achievements(save);
  return save::save_state_json(state);
}

const dispatch::Command<"accept_offer"> accept_offer_cmd(
    dispatch::argument<std::int64_t>("programId"), accept_offer);

}  // namespace
}  // namespace app::career
