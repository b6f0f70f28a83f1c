#pragma once
// A player's yearly growth taken apart into what drove it: his potential grade, the staff, the
// development budget, the facility, his playing time, the random roll and the ceiling.
#include <cstdint>

#include "engine/ratings.hpp"

namespace engine {

// The staff and budget parts of a growth (s' and b'); the multipliers are 1 plus each, and
// their joint effect stays in 0.8-1.2.
struct StaffBudget {
  double staff_part = 0.0;
  double budget_part = 0.0;
  double staff() const { return 1.0 + staff_part; }
  double budget() const { return 1.0 + budget_part; }
};

// s = (staff - 50) * 0.7 / 30, b = (development input of the budget - 50) * 0.3 / 30, both
// scaled down together when |s + b| exceeds 1, then each times 0.2 added to 1.
StaffBudget staff_budget_multipliers(std::int32_t staff_rating, std::int64_t budget);

// 0.9 at no playing time, 1.1 from a 12% share of the team's plate appearances or outs.
double playing_time_multiplier(double share);

// (12 - grade index) * 0.5: 6.0 for A+ down to 0.5 for D-.
double grade_points(Grade grade);

struct GrowthPoints {
  double grade = 0.0, staff = 0.0, budget = 0.0, facility = 0.0, play = 0.0, roll = 0.0,
         ceiling = 0.0;
};

struct GrowthBreakdown {
  GrowthPoints points;  // contributions in overall points
  double gain = 0.0;    // their sum, added in the order of the fields
  double staff = 1.0, budget = 1.0, facility = 1.0, play = 1.0;  // multipliers
  double roll = 1.0;                                             // as stored
  std::uint8_t facility_level = 0;                               // as stored
  double share = 0.0;                                            // as stored
};

// The growth of a player with this potential under these recorded inputs; the ceiling (zero
// or below) is the points the top of the scale took back.
GrowthBreakdown growth_factor(Grade potential, std::int32_t staff_rating, std::int64_t budget,
                              std::uint8_t facility_level, double share, double roll,
                              double ceiling);

}  // namespace engine
