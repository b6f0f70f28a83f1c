// save_lineup: checks the player's card against his roster and stores it exactly as sent;
// answers the lineup view.
#include <variant>

#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/lineup/card_json.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/lineup_view.hpp"
#include "app/lineup/lineup_view_json.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::lineup {
namespace {

// Parses the card argument before save_lineup runs; a malformed card is reported against the
// argument "card" with the reader's own message.
engine::sim::LineupCard read_card(const dispatch::Args& args) {
  try {
    return read_lineup_card(engine::json_value_from(args.get<Json>("card")));
  } catch (const engine::JsonReadError& error) {
    args.fail("card", error.what());
  }
}

Json save_lineup(OpenSave& save, const engine::sim::LineupCard& card) {
  db::Connection& connection = save.connection;
  const std::int64_t program = save::require_program(save::load_game_row(connection));
  const engine::sim::Roster roster = load_program_roster(connection, program);
  // The result is a variant; holding a string_view means the card was refused, and that text
  // becomes the error.
  const auto checked = engine::sim::validate_card(card, roster);
  if (const auto* refusal = std::get_if<std::string_view>(&checked))
    throw AppError::fixed(*refusal);
  if (const auto refusal = engine::sim::check_depth_entries(card, roster))
    throw AppError::fixed(*refusal);

  // Opened only after both checks have passed, so a refused card leaves the stored one as it was.
  db::Transaction transaction(connection);
  store_card(transaction, program, card);
  transaction.commit();
  // Read after the commit, so the answer shows the card just stored.
  return write_lineup_view(lineup_view(connection, program));
}

const dispatch::Command<"save_lineup"> save_lineup_cmd(read_card, save_lineup);

}  // namespace
}  // namespace app::lineup
