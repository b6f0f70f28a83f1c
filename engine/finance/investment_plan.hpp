#pragma once
// How a computer program spends when its books open: development and recruiting money from
// the year's surplus and its savings, and at most one facility project, chosen by persona.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/finance/facility.hpp"
#include "engine/persona.hpp"

namespace engine::finance {

struct PlannedProject {
  FacilityKind kind = FacilityKind::Stadium;
  bool renovation = false;

  friend bool operator==(const PlannedProject&, const PlannedProject&) = default;
};

struct InvestmentPlan {
  std::int64_t development = 0;
  std::int64_t recruiting = 0;
  std::optional<PlannedProject> project;

  friend bool operator==(const InvestmentPlan&, const InvestmentPlan&) = default;
};

// Whether the project deserves a look at all: a renovation of a built facility aged 15 or
// more; an upgrade below level 5 whose added yearly cost the year's net covers and, for the
// stadium, whose added seats the unmet demand fills at least half of; never a kind in `open`.
bool project_worthwhile(std::span<const AgedFacility> facilities, std::int64_t net, double demand,
                        std::span<const FacilityKind> open, const PlannedProject& project);

// The plan never asks for more than `reserves` holds, nor for a project that starting it
// would refuse. For each kind the first entry of `facilities` counts.
InvestmentPlan plan_ai_facility_investment(Persona persona, std::int64_t net, std::int64_t reserves,
                                           double demand, std::span<const AgedFacility> facilities,
                                           std::span<const FacilityKind> open);

}  // namespace engine::finance
