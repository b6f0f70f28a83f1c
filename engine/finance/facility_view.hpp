#pragma once
// A program's five facilities as the money screen shows them: condition, the level that plays,
// what each does and earned, how far the last upgrade paid for itself, the project under way,
// the next loss to age and the offers of the next level and of a renovation. Pure: the caller
// reads the facilities, projects and books.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/finance/budget_lines.hpp"
#include "engine/finance/facility.hpp"
#include "engine/finance/facility_rules.hpp"

namespace engine::finance {

// An unfinished project of the program.
struct OpenProject {
  FacilityKind kind = FacilityKind::Stadium;
  std::int64_t to_level = 0;
  std::int64_t ready_year = 0;
  bool renovation = false;
};

// A finished upgrade (not a renovation) of the program.
struct FinishedUpgrade {
  FacilityKind kind = FacilityKind::Stadium;
  std::int64_t to_level = 0;
  std::int64_t cost = 0;
  std::int64_t ready_year = 0;
};

// What a level does; each member only for the kinds it applies to.
struct FacilityEffect {
  std::optional<double> growth;        // indoor and dev_center: growth multiplier
  std::optional<std::int64_t> appeal;  // clubhouse: recruit interest
  std::optional<double> ticket;        // field: money per fan and home game
};

struct FacilityPayback {
  std::int64_t cost = 0;
  std::int64_t returned = 0;
  std::optional<std::int64_t> paid_year;
};

struct NextLevelOffer {
  std::uint8_t level = 0;
  std::int64_t cost = 0;
  std::int64_t ready_year = 0;
  std::int64_t upkeep = 0;
  std::optional<std::int64_t> capacity;
  FacilityEffect effect;
  std::optional<std::int64_t> new_fans;
  std::optional<std::int64_t> gain;
  std::optional<std::int64_t> payback_seasons;
};

struct RenovationOffer {
  std::int64_t cost = 0;
  std::int64_t ready_year = 0;
};

struct FacilityView {
  FacilityKind kind = FacilityKind::Stadium;
  std::uint8_t level = 0;
  std::int64_t opened_year = 0;
  std::string_view condition;  // "new", "good", "dated" or "worn"
  std::uint8_t effective = 0;
  std::optional<std::int64_t> capacity;
  std::int64_t upkeep = 0;
  FacilityEffect effect;
  std::optional<std::int64_t> earned;
  std::optional<FacilityPayback> payback;
  std::optional<std::pair<std::int64_t, std::int64_t>> building;  // target level, ready year
  bool renovating = false;
  std::optional<std::int64_t> decay_year;
  std::optional<NextLevelOffer> next;
  std::optional<RenovationOffer> renovation;
};

// "new" below 3 years, "good" below 15, "dated" below 25, else "worn".
std::string_view condition_text(std::int64_t age);

struct FacilityViewInput {
  std::span<const AgedFacility, 5> facilities;  // in kind order
  std::span<const OpenProject> open_projects;
  std::span<const FinishedUpgrade> finished_upgrades;
  std::span<const BudgetLines> history;  // oldest year first
  std::int64_t year = 0;                 // the game year
  std::optional<GateFigures> gate;       // the current books' figures, when they had home games
};

// One view per facility, in the given order. The first open project and the first
// finished upgrade of a kind count. Money saturates at the 64-bit range instead of wrapping.
std::array<FacilityView, 5> build_facility_views(const FacilityViewInput& input);

}  // namespace engine::finance
