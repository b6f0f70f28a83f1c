/*
 * Grades one season in a fixed chain: expectation and score give the grade, the grade and earlier
 * ones give security, and security with tenure decides a firing. Retirement is kept apart: the
 * caller takes the chance and the draw and passes both to season_outcome with the fired flag.
 */
#include "engine/career/evaluation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/career/formulas.hpp"
#include "engine/numeric.hpp"
#include "engine/rng.hpp"
#include "engine/saturating.hpp"
#include "engine/season/prestige_score.hpp"

namespace engine::career {
namespace {

// x of the season score: 0 without a rank, 1 in a league of one.
double standing(std::optional<std::int64_t> rpi_rank, std::uint32_t n) {
  if (!rpi_rank) return 0;
  // Avoids dividing by zero in a league of one.
  if (n < 2) return 1;
  const double r = static_cast<double>(std::max<std::int64_t>(*rpi_rank, 1));
  return 1 - (r - 1) / (static_cast<double>(n) - 1);
}

// round(10 titles + 2.5 (4 g1 + 3 g2 + 2 g3 + g4) / 10 + 50), clamped to 0..100.
std::int32_t security_of(double grade, std::span<const double> earlier, std::int64_t titles) {
  // Missing earlier grades count as 0, so without them or titles security is 50 plus the grade.
  // Grades of -20, then three of -10, weigh -140 and give 50 - 35 = 15, just enough to escape
  // firing.
  double weighted = 4 * grade;
  const double weights[] = {3, 2, 1};
  for (std::size_t i = 0; i < earlier.size() && i < 3; ++i) weighted += weights[i] * earlier[i];
  const double raw = 10.0 * static_cast<double>(titles) + 2.5 * weighted / 10 + 50;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(round_i64(raw), 0, 100));
}

}  // namespace

RecruitingPart recruiting_part(std::int64_t class_rank, std::int64_t expected_class_rank) {
  const double expected = static_cast<double>(std::max<std::int64_t>(expected_class_rank, 1));
  // Ranks below 1 are raised to 1 to keep the logarithm finite. Expected 20 and actual 10 give 4;
  // expected 40 and actual 10 give 8, cut to 6.
  const double actual = static_cast<double>(std::max<std::int64_t>(class_rank, 1));
  return {std::clamp(4 * std::log2(expected / actual), -6.0, 6.0), class_rank, expected_class_rank};
}

EvaluationResult evaluate_season(const EvaluationInput& in) {
  EvaluationResult out;
  out.expectation =
      season_expectation(in.prestige_before, in.hire_prestige, in.poll_rank, in.n, in.field);
  out.score = season::prestige_score(in.finish, standing(in.rpi_rank, in.n));
  out.recruiting = in.recruiting;
  out.grade = out.score - out.expectation + (in.recruiting ? in.recruiting->value : 0.0);
  out.security = security_of(out.grade, in.earlier_grades, in.titles);
  out.seasons = saturating_sum({in.year, 1}, {in.hired_year});
  // A grade of 5 earns 10 points; -15 or worse earns none.
  if (in.user_coach) out.points = std::clamp<std::int64_t>(round_i64(out.grade * 0.5 + 7.5), 0, 15);
  out.fired = out.security < 15 && out.seasons >= 3 && (!in.user_coach || in.coach_firing);
  return out;
}

double retirement_chance(bool original, std::int64_t year, std::int64_t debut) {
  const double base = original ? 0.04 : 0.01;
  const double late =
      static_cast<double>(std::max<std::int64_t>(0, saturating_sum({year}, {debut, 9})));
  // A debut in 2000 adds 0.03 by 2012.
  return std::min(1.0, base + 0.01 * late);
}

double retirement_draw(std::uint64_t seed, std::int64_t year, std::int64_t coach_id) {
  // The stream depends only on these values, so the order in which coaches are evaluated doesn't
  // change a draw.
  Rng rng = derive_stream(seed, kTagRetirement,
                          {static_cast<std::uint64_t>(year), static_cast<std::uint64_t>(coach_id)});
  return rng_uniform(rng);
}

Outcome season_outcome(bool fired, bool user_coach, double u, double chance) {
  // Firing is tested first, so it overrides a retirement draw.
  if (fired) return Outcome::Fired;
  if (user_coach) return Outcome::Kept;
  return u < chance ? Outcome::Retired : Outcome::Kept;
}

}  // namespace engine::career
