#pragma once
// The arguments of the money commands, read by name before any lock.
#include <cstdint>

#include "app/dispatch/args.hpp"
#include "engine/finance/facility_kind.hpp"

namespace app::budget {

struct AllocationArgs {
  std::int64_t development = 0;
  std::int64_t recruiting = 0;
};

// `development` and `recruiting`, 64-bit integers.
AllocationArgs read_allocation_args(const dispatch::Args& args);

// `facility`, one of the five kind texts; any other value is refused as an unknown variant.
engine::finance::FacilityKind read_facility_arg(const dispatch::Args& args);

}  // namespace app::budget
