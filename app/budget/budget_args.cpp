/*
 * Turns the arguments of the money commands into typed values.
 */
#include "app/budget/budget_args.hpp"

#include "engine/json_read.hpp"

namespace app::budget {

AllocationArgs read_allocation_args(const dispatch::Args& args) {
  auto development = args.get<std::int64_t>("development");
  return {development, args.get<std::int64_t>("recruiting")};
}

engine::finance::FacilityKind read_facility_arg(const dispatch::Args& args) {
  // An absent key arrives here as null and gets its own message, not the unknown-variant one.
  const Json& value = args.raw("facility");
  if (value.is_null()) args.fail("facility", "missing required key facility");
  try {
    const std::size_t index = engine::read_json_variant(engine::json_value_from(value),
                                                        engine::finance::kFacilityKindTexts);
    // The index found among the texts is used on the kinds, so both tables must keep the same
    // order.
    return engine::finance::kFacilityKinds[index];
  } catch (const engine::JsonReadError& error) {
    args.fail("facility", error.what());
  }
}

}  // namespace app::budget
