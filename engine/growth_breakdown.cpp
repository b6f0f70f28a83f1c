/*
 * Rebuilds a player's growth as a sum of named contributions. The staff and budget parts adjust
 * the grade's points, then facility, playing time and roll multiply the running total, and each
 * step is recorded as the difference it makes.
 */
#include "engine/growth_breakdown.hpp"

#include <algorithm>
#include <cmath>

#include "engine/finance/allocation_effects.hpp"
#include "engine/training_factor.hpp"

namespace engine {

StaffBudget staff_budget_multipliers(std::int32_t staff_rating, std::int64_t budget) {
  const double s = (staff_rating - 50.0) * 0.7 / 30.0;
  const double b = (finance::development_input(budget) - 50.0) * 0.3 / 30.0;
  // The lower bound of 1 leaves small effects unscaled and avoids dividing by zero. With s = 0.9
  // and b = 0.3, both shrink by 1.2 and together add 0.2.
  const double k = 1.0 / std::max(std::fabs(s + b), 1.0);
  return {k * (s * 0.2), k * (b * 0.2)};
}

double playing_time_multiplier(double share) {
  return 0.9 + 0.2 * std::min(1.0, std::max(0.0, share / 0.12));
}

double grade_points(Grade grade) { return (12 - grade_index(grade)) * 0.5; }

GrowthBreakdown growth_factor(Grade potential, std::int32_t staff_rating, std::int64_t budget,
                              std::uint8_t facility_level, double share, double roll,
                              double ceiling) {
  const double g = grade_points(potential);
  const StaffBudget parts = staff_budget_multipliers(staff_rating, budget);
  const double s = parts.staff_part, b = parts.budget_part;
  const double f = practice_multiplier(facility_level);
  const double p = playing_time_multiplier(share);
  const double o = (b + (1.0 + s)) * g;
  const double m = f * o;
  GrowthBreakdown out;
  // The differences telescope, so apart from rounding the points add up to p * m * roll + ceiling.
  out.points = {g, g * s, g * b, m - o, p * m - m, p * m * (roll - 1.0), ceiling};
  const GrowthPoints& pt = out.points;
  out.gain = pt.grade + pt.staff + pt.budget + pt.facility + pt.play + pt.roll + pt.ceiling;
  out.staff = parts.staff();
  out.budget = parts.budget();
  out.facility = f;
  out.play = p;
  out.roll = roll;
  out.facility_level = facility_level;
  out.share = share;
  return out;
}

}  // namespace engine
