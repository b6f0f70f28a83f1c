// auto_depth: the staff's depth chart for a batting order the player is editing; stores
// nothing.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/lineup/card_json.hpp"
#include "app/lineup/lineup_writers.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/sim/auto_card.hpp"

namespace app::lineup {
namespace {

// Runs as the command's argument reader, so a malformed order is reported against the argument
// "order" before auto_depth is called.
std::vector<engine::sim::Slot> read_order(const dispatch::Args& args) {
  try {
    return read_slot_list(engine::json_value_from(args.get<Json>("order")));
  } catch (const engine::JsonReadError& error) {
    args.fail("order", error.what());
  }
}

Json auto_depth(OpenSave& save, const std::vector<engine::sim::Slot>& order) {
  db::Connection& connection = save.connection;
  const std::int64_t program = save::require_program(save::load_game_row(connection));
  const std::vector<engine::sim::Hitter> hitters = load_program_roster(connection, program).hitters;
  // Matches the slots to the program's hitters; an empty result means the order does not fit the
  // roster, and the dereference below depends on that test. Validation of the order itself comes
  // second, so an order failing both checks gets the roster message.
  const auto lineup = engine::sim::lineup_spots(order, hitters);
  if (!lineup) throw AppError::fixed(engine::sim::kLineupNotOnRoster);
  if (const auto refusal = engine::sim::validate_lineup(order)) throw AppError::fixed(*refusal);
  // The chart is built against the hitters list, so depth_by_id needs that same list to turn it
  // into player ids.
  return write_depth_rows(
      engine::sim::depth_by_id(engine::sim::build_depth_chart(hitters, *lineup), hitters));
}

const dispatch::Command<"auto_depth"> auto_depth_cmd(read_order, auto_depth);

}  // namespace
}  // namespace app::lineup
