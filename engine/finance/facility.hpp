#pragma once
// Plain records of a program's facilities as the money rules read them.
#include <cstdint>
#include <span>

#include "engine/finance/facility_kind.hpp"

namespace engine::finance {

// A facility's kind and level (0-5 in play; readers keep any stored byte).
struct FacilityLevel {
  FacilityKind kind = FacilityKind::Stadium;
  std::uint8_t level = 0;

  friend bool operator==(const FacilityLevel&, const FacilityLevel&) = default;
};

// A facility seen from a given year: age is that year minus the year its level opened.
struct AgedFacility {
  FacilityKind kind = FacilityKind::Stadium;
  std::uint8_t level = 0;
  std::int64_t age = 0;

  friend bool operator==(const AgedFacility&, const AgedFacility&) = default;
};

// The first entry of `kind` in the list, which is the one the money rules count; null without
// one.
inline const AgedFacility* first_of_kind(std::span<const AgedFacility> facilities,
                                         FacilityKind kind) {
  for (const AgedFacility& f : facilities)
    if (f.kind == kind) return &f;
  return nullptr;
}

}  // namespace engine::finance
