// coach_market: the free coaches, best first, each with what he would change in the player's
// staff development value.
#include <vector>

#include "app/budget/staff_json.hpp"
#include "app/budget/staff_store.hpp"
#include "app/dispatch/command.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/ratings.hpp"

namespace app::budget {
namespace {

// dev_change of each market coach: the staff value with him minus the value without him.
void fill_dev_changes(std::vector<StaffRow>& market, const std::vector<StaffRow>& staff) {
  std::vector<std::int32_t> development;
  for (const auto& coach : staff) development.push_back(coach.development);
  const std::int32_t base = engine::top_four_mean(development);
  development.push_back(0);
  for (auto& coach : market) {
    development.back() = coach.development;
    coach.dev_change = engine::top_four_mean(development) - base;
  }
}

Json coach_market(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  std::vector<StaffRow> market = load_free_coaches(save.connection);
  if (game.user_program_id)
    fill_dev_changes(market, load_staff(save.connection, StaffList::Staff, game.user_program_id));
  return staff_rows_json(market);
}

const dispatch::Command<"coach_market"> coach_market_cmd(coach_market);

}  // namespace
}  // namespace app::budget
