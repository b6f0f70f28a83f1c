#pragma once
// The price list and wear of facilities: build costs, build times, renovation prices, yearly
// upkeep, stadium seats, the age penalty and what one more level would earn. Pure rules; a
// level above 5 counts as 5 everywhere, so a damaged stored level never leaves the tables.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/finance/facility_kind.hpp"

namespace engine::finance {

inline constexpr std::uint8_t kTopFacilityLevel = 5;
// A neglected facility loses a level once its age reaches kDecayAge + kYearsBetweenDecays, and
// comes out of the loss aged kDecayAge, so it loses the next one five years later.
inline constexpr std::int64_t kDecayAge = 25;
inline constexpr std::int64_t kYearsBetweenDecays = 5;

// "Stadium", "Clubhouse", "Indoor Practice Facility", "Player Development Center",
// "Field and Lighting".
std::string_view facility_label(FacilityKind kind);

// The price of the project that raises the facility from level - 1 to level; 0 for level 0.
std::int64_t build_cost(FacilityKind kind, std::uint8_t level);
// Years an upgrade of that cost takes: 1 up to 3,000,000, else 2. A renovation takes 1.
std::int64_t upgrade_years(std::int64_t cost);
// 35% of the build cost of the current level, truncated.
std::int64_t renovation_cost(FacilityKind kind, std::uint8_t level);

// The sum over the built levels of each level's build cost times its upkeep percentage, each
// share truncated on its own.
std::int64_t facility_upkeep(FacilityKind kind, std::uint8_t level);

// Stadium seats by level: 1,500 at level 0 up to 11,500 at level 5.
std::int64_t stadium_seats(std::uint8_t level);

// Levels lost to age: 0 below 15 years, 1 below 25, else 2.
std::uint8_t wear_penalty(std::int64_t age);
// The level after the age penalty, never below 0.
std::uint8_t effective_level(std::uint8_t level, std::int64_t age);
// 0 "new" below 3 years, 1 below 15, 2 below 25, else 3 (the stadium's condition class).
std::uint8_t condition_class(std::int64_t age);

// A program's ticket figures of one season, the input of facility_net_gain.
struct GateFigures {
  double demand = 0;  // fans who wanted a seat, per home game
  double fans = 0;    // paying fans per home game
  double price = 0;   // ticket price in money units
  std::uint32_t home_games = 0;
};

// The yearly net gain of raising the facility from `level` to `level` + 1: the extra gate
// income, rounded half away from zero, less the extra upkeep. Only the stadium and the field
// earn; the other kinds give none.
std::optional<std::int64_t> facility_net_gain(FacilityKind kind, std::uint8_t level,
                                              const GateFigures& gate);

}  // namespace engine::finance
