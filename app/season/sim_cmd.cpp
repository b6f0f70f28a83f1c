// sim: plays the season forward by a day, a week, a postseason round, the rest of the phase or
// up to a chosen week, then answers the save summary.
#include <optional>
#include <string>

#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/game_day.hpp"
#include "app/season/games_store.hpp"
#include "app/season/sim_scope.hpp"

namespace app::season {
namespace {

using engine::Phase;

SimScope read_scope(const dispatch::Args& args) {
  try {
    return read_sim_scope(engine::json_value_from(args.get<Json>("scope")));
  } catch (const engine::JsonReadError& error) {
    args.fail("scope", error.what());
  }
}

// The scope's refusal in this phase, checked in the command's order.
void check_scope(const save::GameRow& row, const SimScope& scope) {
  if (row.phase != Phase::RegularSeason && row.phase != Phase::Postseason)
    throw AppError::fixed("there are no games to play in this phase");
  if (std::holds_alternative<ToWeek>(scope) && row.phase != Phase::RegularSeason)
    throw AppError::fixed("sim to a week is only available in the regular season");
  if (scope == SimScope{SimSpan::Round} && row.phase != Phase::Postseason)
    throw AppError::fixed("sim this round is only available in the postseason");
}

Json sim(OpenSave& save, const SimScope& scope) {
  db::Connection& connection = save.connection;
  const save::GameRow row = save::load_game_row(connection);
  if (next_game_of_program(connection, row)) throw AppError::fixed("today's game comes first");
  check_scope(row, scope);
  if (const auto day = next_unplayed_day(connection, row.year)) {
    const std::int32_t last_day = scope_last_day(scope, *day, row.phase == Phase::RegularSeason);
    std::optional<std::string> stage;
    if (scope == SimScope{SimSpan::Round}) stage = next_unplayed_stage(connection, row.year);
    simulate_through_day(connection, last_day, stage, nullptr, &day_cache_of(connection));
  }
  achievements::evaluate_achievements(save);
  return save::save_state_json(save::load_save_state(save.save_id, connection));
}

const dispatch::Command<"sim"> sim_cmd(read_scope, sim);

}  // namespace
}  // namespace app::season
