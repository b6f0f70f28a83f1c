/*
 * Prices facilities from constant tables and works out how age and one more level change their
 * worth. Levels pass through capped before they index a table, and build_cost is the base that
 * renovation, upkeep and, through upkeep, the net gain are derived from. A change to one build
 * cost therefore moves all of those figures. Nothing is stored between calls.
 */
#include "engine/finance/facility_rules.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/numeric.hpp"

namespace engine::finance {
namespace {

using LevelTable = std::array<std::int64_t, kTopFacilityLevel>;

// Build cost of levels 1 to 5, by kind in FacilityKind order.
constexpr std::array<LevelTable, kFacilityKinds.size()> kBuildCosts = {{
    {1'200'000, 2'500'000, 5'000'000, 12'000'000, 20'000'000},
    {600'000, 1'200'000, 2'400'000, 5'000'000, 7'500'000},
    {750'000, 1'500'000, 3'000'000, 6'000'000, 9'000'000},
    {750'000, 1'500'000, 3'000'000, 6'000'000, 9'000'000},
    {250'000, 600'000, 1'000'000, 2'500'000, 4'000'000},
}};

// Upkeep percentage of levels 1 to 5: the gate facilities are cheaper to keep.
constexpr LevelTable kGateUpkeepPercent = {3, 3, 3, 5, 6};
constexpr LevelTable kOtherUpkeepPercent = {5, 5, 5, 6, 6};

// Unlike the cost tables this one has an entry for level 0, so the level indexes it without
// subtracting 1.
constexpr std::array<std::int64_t, kTopFacilityLevel + 1> kStadiumSeats = {1'500, 2'500, 4'000,
                                                                           6'000, 8'500, 11'500};

// Inclusive: a build of exactly 3,000,000 still takes one year.
constexpr std::int64_t kLongestOneYearBuild = 3'000'000;
constexpr double kFieldTicketPerLevel = 1.25;  // per paying fan and home game
constexpr double kCostPerAttendee = 2.0;       // what the books charge for each fan seated

std::uint8_t capped(std::uint8_t level) { return std::min(level, kTopFacilityLevel); }

const LevelTable& upkeep_percent(FacilityKind kind) {
  return kind == FacilityKind::Stadium || kind == FacilityKind::Field ? kGateUpkeepPercent
                                                                      : kOtherUpkeepPercent;
}

}  // namespace

std::string_view facility_label(FacilityKind kind) {
  static constexpr std::array<std::string_view, kFacilityKinds.size()> kLabels = {
      "Stadium", "Clubhouse", "Indoor Practice Facility", "Player Development Center",
      "Field and Lighting"};
  return kLabels[static_cast<std::size_t>(kind)];
}

std::int64_t build_cost(FacilityKind kind, std::uint8_t level) {
  const std::uint8_t l = capped(level);
  // The tables start at level 1. Level 0 has to be answered first, or l - 1 would index before the
  // row.
  return l == 0 ? 0 : kBuildCosts[static_cast<std::size_t>(kind)][l - 1];
}

std::int64_t upgrade_years(std::int64_t cost) { return cost <= kLongestOneYearBuild ? 1 : 2; }

std::int64_t renovation_cost(FacilityKind kind, std::uint8_t level) {
  // Multiplying first keeps the precision that 35 / 100 would lose as an integer; a level 1
  // clubhouse costs 600,000 × 35 / 100 = 210,000.
  return build_cost(kind, level) * 35 / 100;
}

std::int64_t facility_upkeep(FacilityKind kind, std::uint8_t level) {
  std::int64_t upkeep = 0;
  // Upkeep accumulates over the levels: a stadium at level 2 costs 36,000 + 75,000 = 111,000 a
  // year.
  for (std::uint8_t l = 1; l <= capped(level); ++l)
    upkeep += build_cost(kind, l) * upkeep_percent(kind)[l - 1] / 100;
  return upkeep;
}

std::int64_t stadium_seats(std::uint8_t level) { return kStadiumSeats[capped(level)]; }

std::uint8_t wear_penalty(std::int64_t age) { return age < 15 ? 0 : age < 25 ? 1 : 2; }

std::uint8_t effective_level(std::uint8_t level, std::int64_t age) {
  const std::uint8_t penalty = wear_penalty(age);
  // Compared before subtracting because the result is unsigned: level 1 at age 30 has a penalty of
  // 2 and must give 0, not wrap to 255.
  return level > penalty ? static_cast<std::uint8_t>(level - penalty) : 0;
}

std::uint8_t condition_class(std::int64_t age) {
  // The limits 15 and 25 are also those of wear_penalty, so class 2 starts with the first lost
  // level and class 3 with the second. Change them together.
  return age < 3 ? 0 : age < 15 ? 1 : age < 25 ? 2 : 3;
}

std::optional<std::int64_t> facility_net_gain(FacilityKind kind, std::uint8_t level,
                                              const GateFigures& gate) {
  const double games = gate.home_games;
  double gain = 0;
  if (kind == FacilityKind::Field) {
    gain = games * gate.fans * kFieldTicketPerLevel;
  } else if (kind == FacilityKind::Stadium) {
    // Capping before adding 1 turns a top level into 6, which stadium_seats reads as 5 again, so a
    // full-size stadium gains no seats.
    const auto next =
        static_cast<double>(stadium_seats(static_cast<std::uint8_t>(capped(level) + 1)));
    const auto current = static_cast<double>(stadium_seats(level));
    // Only demand above the present seats counts. From level 2 to 3 with a demand of 5,000,
    // min(5,000, 6,000) - 4,000 = 1,000 extra fans; at a price of 10 over 30 games that is 8 ×
    // 30,000 = 240,000.
    const double extra = std::max(0.0, std::min(gate.demand, next) - current);
    gain = (gate.price - kCostPerAttendee) * (extra * games);
  } else {
    return std::nullopt;
  }
  const auto next_level = static_cast<std::uint8_t>(capped(level) + 1);
  // In that example the third level adds 150,000 of upkeep, leaving 90,000. The result is negative
  // when upkeep outweighs the gate.
  return round_i64(gain) - (facility_upkeep(kind, next_level) - facility_upkeep(kind, level));
}

}  // namespace engine::finance
