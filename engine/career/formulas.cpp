/*
 * Puts ranks and prestige on one scale so they can be compared. rank_score is the common measure:
 * the expectation blends it with prestige, the goal search inverts it to find a rank, and the pace
 * subtracts the expectation from it. Coach points are a separate check that changes nothing
 * itself.
 */
#include "engine/career/formulas.hpp"

#include <algorithm>
#include <cmath>

namespace engine::career {
namespace {

// With a field of 64 the bands end at ranks 8, 16, 32, 64 and 96.
double band_bonus(double r, double f) {
  if (r <= f / 8) return 10;
  if (r <= f / 4) return 7;
  if (r <= f / 2) return 5;
  if (r <= f) return 3;
  if (r <= 1.5 * f) return 1;
  return 0;
}

}  // namespace

double rank_score(std::uint32_t rank, std::uint32_t n, std::uint32_t field) {
  const double r = std::max<std::uint32_t>(rank, 1);  // rank 0 scores like rank 1
  double p = 1;
  // The clamp matters for a rank beyond n: a negative p raised to 1.8 would be NaN. Rank 51 of 101
  // gives p = 0.5 and a base near 36.5.
  if (n >= 2) p = std::clamp(1 - (r - 1) / (static_cast<double>(n) - 1), 0.0, 1.0);
  const double base = std::min(99.0, 15 + 75 * std::pow(p, 1.8));
  return std::min(99.0, base + band_bonus(r, static_cast<double>(field)));
}

double finish_points(std::uint32_t rank, std::uint32_t n, std::uint32_t field, double prior) {
  return (rank_score(rank, n, field) + prior) / 2;
}

double season_expectation(std::int64_t prestige, std::int64_t hire_prestige,
                          std::optional<std::uint32_t> poll_rank, std::uint32_t n,
                          std::uint32_t field) {
  const double base = static_cast<double>(prestige);
  // A higher hiring prestige raises the prior halfway, a lower one never reduces it: 60 now and 80
  // at hiring give 70.
  const double prior = std::max(base, (base + static_cast<double>(hire_prestige)) * 0.5);
  return poll_rank ? finish_points(*poll_rank, n, field, prior) : prior;
}

SeasonGoal expected_goal(std::uint32_t n, std::uint32_t field, double expectation) {
  std::uint32_t r = 1;
  // Scores don't fall as ranks improve, so searching from the worst rank makes the first match the
  // least demanding goal.
  for (std::uint32_t candidate = n; candidate >= 2; --candidate) {
    if (rank_score(candidate, n, field) >= expectation) {
      r = candidate;
      break;
    }
  }
  if (r <= std::min<std::uint32_t>(field, 8)) return {GoalKind::Omaha, r};
  if ((field == 64 || field == 16) && r <= 16) return {GoalKind::Super, r};
  if (r <= field) return {GoalKind::Tournament, r};
  // Rank 67 becomes 70, or 68 in a league of 68.
  const std::uint32_t rounded = 5 * ((r + 4) / 5);
  return {GoalKind::Rpi, std::min(n, rounded)};
}

std::pair<Pace, double> mandate_pace(std::uint32_t rank, std::uint32_t n, std::uint32_t field,
                                     double expectation) {
  const double margin = rank_score(rank, n, field) - expectation;
  if (margin > 4) return {Pace::Ahead, margin};
  if (margin < -4) return {Pace::Behind, margin};
  return {Pace::OnTrack, margin};
}

std::optional<CoachTriple> check_coach_points(const CoachTriple& ratings, std::int32_t held,
                                              const CoachTriple& amounts) {
  std::int64_t total = 0;
  CoachTriple result{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (amounts[i] < 0) return std::nullopt;
    total += amounts[i];
    const std::int64_t rating = std::int64_t{ratings[i]} + amounts[i];
    if (rating >= 100) return std::nullopt;
    result[i] = static_cast<std::int32_t>(rating);
  }
  // Checked after the loop, once all three amounts are summed.
  if (total > held) return std::nullopt;
  return result;
}

}  // namespace engine::career
