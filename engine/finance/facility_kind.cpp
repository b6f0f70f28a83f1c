/*
 * Translates facility kinds to their stored texts and back through two parallel arrays.
 */
#include "engine/finance/facility_kind.hpp"

#include <cstddef>

namespace engine::finance {
namespace {

constexpr const auto& kTexts = kFacilityKindTexts;

}  // namespace

std::string_view facility_kind_text(FacilityKind kind) {
  return kTexts[static_cast<std::size_t>(kind)];
}

std::optional<FacilityKind> parse_facility_kind(std::string_view text) {
  // The position of the matching text selects the kind, so both arrays must keep the same order.
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (kTexts[i] == text) return kFacilityKinds[i];
  return std::nullopt;
}

}  // namespace engine::finance
