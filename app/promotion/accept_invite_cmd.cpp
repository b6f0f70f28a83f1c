// accept_invite: during Season Review the player's program takes an open invitation, trading
// places with the inviting conference's swap member; every other open invitation of the year is
// declined.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/promotion/conference_invites_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"

namespace app::promotion {
namespace {

Json accept_invite(OpenSave& save, const std::int64_t& conference_id) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (game.phase != engine::Phase::PostseasonWrap)
    throw AppError::fixed("invites are taken during Season Review");
  const std::int64_t program = save::require_program(game);
  const auto invite = find_open_invite(save.connection, game.year, program, conference_id);
  if (!invite) throw AppError::fixed("that invite isn't open");
  if (program_conference(save.connection, program) != invite->from_conference_id ||
      program_conference(save.connection, invite->swap_id) != conference_id)
    throw AppError::fixed("the league has changed since that invite");

  db::Transaction transaction(save.connection);
  set_program_conference(transaction, program, conference_id);
  set_program_conference(transaction, invite->swap_id, invite->from_conference_id);
  settle_invites(transaction, game.year, conference_id);
  // Read before the commit: once the move is committed, the reply cannot turn into an error.
  const save::SaveState state = save::load_save_state(save.save_id, save.connection);
  transaction.commit();
  return save::save_state_json(state);
}

const dispatch::Command<"accept_invite"> accept_invite_cmd(
    dispatch::argument<std::int64_t>("conferenceId"), accept_invite);

}  // namespace
}  // namespace app::promotion
