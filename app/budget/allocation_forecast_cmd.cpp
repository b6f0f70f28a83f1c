// allocation_forecast: what a split of development and recruiting money would buy. Reads no
// save.
#include <cstdint>

#include "app/budget/budget_args.hpp"
#include "app/dispatch/command.hpp"
#include "engine/finance/allocation_effects.hpp"

namespace app::budget {
namespace {

Json allocation_forecast(AppContext&, const AllocationArgs& split) {
  return Json{{"development_input", engine::finance::development_input(split.development)},
              {"bonus_pitches", engine::finance::budget_bonus_pitches(split.recruiting)},
              {"bonus_scouts", engine::finance::budget_bonus_scouts(split.recruiting)}};
}

const dispatch::Command<"allocation_forecast"> allocation_forecast_cmd(read_allocation_args,
                                                                       allocation_forecast);

}  // namespace
}  // namespace app::budget
