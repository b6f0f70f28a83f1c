/*
 * Turns raw gains into new ratings, for one trained rating or a whole set, and picks what a
 * program trains. Both growth paths take two uniforms for a roll, scale it by potential and pass
 * the result through apply_growth, so the same soft cap and fade bind them. The choice of picks
 * runs that curve on a standard gain without storing the outcome. The caller's generator is the
 * only state shared between calls, so the order of draws must stay.
 */
#include "engine/development.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/internal_error.hpp"
#include "engine/numeric.hpp"

namespace engine {

namespace {

double draw_roll_terms(Rng& rng) {
  const double u1 = rng_uniform(rng);
  const double u2 = rng_uniform(rng);
  return u1 + u2 - 1.0;
}

double grade_steps(Grade potential) { return static_cast<double>(12 - grade_index(potential)); }

}  // namespace

int32_t apply_growth(int32_t rating, double raw_gain, const GrowthParams& params) {
  const double top = static_cast<double>(kRatingMax);
  const double cap = 10.0 * params.soft_cap;
  // With kGrowthParams the cap is 650 and the curve ends at 770. There its slope, (800 - 770) /
  // 150, has dropped to exactly top_rate, so the straight part joins it without a kink.
  const double curve_end = top - params.top_rate * (top - cap);

  double e = static_cast<double>(rating);
  double d = raw_gain > 0.0 ? raw_gain : 0.0;  // NaN counts as no gain

  // A rating of 640 with a raw gain of 50 takes 10 in full to reach 650; the other 40 go through
  // the curve, 800 - e^(-40/150) * 150, which rounds to 685.
  const double full = std::min(d, std::max(cap - e, 0.0));
  e += full;
  d -= full;

  if (d > 0.0 && e < curve_end) {
    // The raw gain that would carry e to the curve's end.
    const double to_end = std::log((top - e) / (top - curve_end)) * (top - cap);
    const double used = std::isnan(to_end) ? d : std::min(d, to_end);
    e = top - std::exp(-used / (top - cap)) * (top - e);
    d -= used;
  }

  const double x = e + params.top_rate * d;
  const int32_t grown = std::clamp(round_i32(x), kRatingMin, kRatingMax);
  // A rating already above the scale comes back unchanged instead of being cut to the maximum.
  return std::max(grown, rating);
}

double training_gain(Grade potential, const GrowthParams& params, double roll,
                     double training_factor) {
  const double grade_factor = grade_steps(potential) * 0.1 + 0.5;
  return roll * grade_factor * params.scale * training_factor * 10.0;
}

void train_rating(int32_t& rating, Grade potential, const GrowthParams& params, Rng& rng,
                  double training_factor) {
  const double roll = draw_roll_terms(rng) * params.spread + 1.0;
  rating = apply_growth(rating, training_gain(potential, params, roll, training_factor), params);
}

double development_target(Grade potential, double factor, double roll) {
  return factor * grade_steps(potential) * 0.5 * roll;
}

DevelopmentResult develop_player(std::span<int32_t> ratings, Position position, Grade potential,
                                 const GrowthParams& params, double factor, Rng& rng) {
  const auto weights = overall_weights(position);
  // Checked before the roll, so a refused call leaves both the ratings and the generator
  // untouched.
  if (ratings.size() != weights.size())
    internal_error("wrong rating set for " + std::string(position_name(position)));

  DevelopmentResult result;
  result.roll = 1.0 + draw_roll_terms(rng) * params.spread;

  std::vector<double> shares(weights.size());
  double weighted_shares = 0.0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // The offset lets a rating of weight 0 grow too: with an offset of 5, weight 20 gets 25 shares
    // and weight 0 gets 5.
    shares[i] = static_cast<double>(weights[i]) + params.weight_offset;
    weighted_shares += static_cast<double>(weights[i]) * shares[i];
  }

  const double target = development_target(potential, factor, result.roll);
  // Solves for the points per share at which the weighted gains, divided by 100, add up to the
  // target before the curve takes its part.
  const double per_share = 100.0 * target / weighted_shares;

  int64_t weighted_gain = 0;
  result.gains.resize(ratings.size());
  for (size_t i = 0; i < ratings.size(); ++i) {
    const int32_t before = ratings[i];
    ratings[i] = apply_growth(before, shares[i] * per_share * 10.0, params);
    result.gains[i] = ratings[i] - before;
    weighted_gain += static_cast<int64_t>(weights[i]) * result.gains[i];
  }
  result.ceiling = static_cast<double>(weighted_gain) / 1000.0 - target;
  return result;
}

std::vector<TrainingChoice> choose_training_picks(std::span<const TrainablePlayer> players,
                                                  size_t n, const GrowthParams& params, Rng& rng) {
  std::vector<TrainablePlayer> ordered(players.begin(), players.end());
  sort_by_overall(ordered);
  ordered.resize(std::min(n, ordered.size()));

  const double standard_pick = std::max(params.scale * 10.0, 0.0);
  std::vector<TrainingChoice> choices;
  choices.reserve(ordered.size());
  for (const auto& player : ordered) {
    const auto weights = overall_weights(player.position);
    std::vector<double> value(weights.size());
    double total = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
      const int32_t rating = player.ratings[i];
      // The same standard gain is tried for each player, so potential plays no part. With 25
      // tenths and a weight of 20, a rating of 600 is worth 500, one of 770 gains 5 and is worth
      // 100, and one of 800 is worth 0.
      value[i] =
          static_cast<double>((apply_growth(rating, standard_pick, params) - rating) * weights[i]);
      total += value[i];
    }
    size_t pick;
    if (total > 0.0) {
      pick = rng_weighted_index(rng, value);
    } else {
      // Takes nothing from the generator; among equal weights the first in set order wins.
      pick =
          static_cast<size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
    }
    choices.push_back({player.id, pick});
  }
  return choices;
}

}  // namespace engine
