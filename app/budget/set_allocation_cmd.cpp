// set_allocation: the player's development and recruiting money for the year, set absolutely;
// the reserves pay or get back the difference. Answers the money view.
#include <cstdint>

#include "app/budget/allocation.hpp"
#include "app/budget/budget_args.hpp"
#include "app/budget/budget_decision.hpp"
#include "app/dispatch/command.hpp"

namespace app::budget {
namespace {

Json set_allocation(OpenSave& save, const AllocationArgs& split) {
  return run_budget_decision(
      save, [&](db::Transaction& transaction, std::int64_t program, std::int64_t year) {
        apply_allocation(transaction, program, year, split.development, split.recruiting);
      });
}

const dispatch::Command<"set_allocation"> set_allocation_cmd(read_allocation_args, set_allocation);

}  // namespace
}  // namespace app::budget
