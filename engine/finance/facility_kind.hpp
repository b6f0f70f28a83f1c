#pragma once
// The five facilities every program owns. The enumeration order is the order of every list
// of kinds; the texts are how kinds are stored and exchanged.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::finance {

enum class FacilityKind : std::uint8_t { Stadium, Clubhouse, Indoor, DevCenter, Field };

inline constexpr std::array<FacilityKind, 5> kFacilityKinds = {
    FacilityKind::Stadium, FacilityKind::Clubhouse, FacilityKind::Indoor, FacilityKind::DevCenter,
    FacilityKind::Field};

// The stored and exchanged texts, in kind order.
inline constexpr std::array<std::string_view, 5> kFacilityKindTexts = {
    "stadium", "clubhouse", "indoor", "dev_center", "field"};

// "stadium", "clubhouse", "indoor", "dev_center" or "field".
std::string_view facility_kind_text(FacilityKind kind);

// Exact, case-sensitive match of one of the five texts; any other text gives none.
std::optional<FacilityKind> parse_facility_kind(std::string_view text);

}  // namespace engine::finance
