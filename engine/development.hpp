#pragma once
// How players grow: one growth curve that takes gains in full up to a soft cap and then
// fades them toward the top of the scale, the gain of one training pick, the yearly growth
// of a whole rating set, and the computer programs' choice of what to train. Ratings are in
// tenths (200-800). Every random draw comes from the generator the caller derived, in the
// order documented on each function.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/position.hpp"
#include "engine/ratings.hpp"
#include "engine/rng.hpp"

namespace engine {

struct GrowthParams {
  double spread;         // the roll lies in (1 - spread, 1 + spread)
  double weight_offset;  // added to each overall weight when yearly growth is shared out
  double scale;          // whole points of a training pick for a grade-C player at factor 1
  double soft_cap;       // whole points up to which growth is taken in full
  double top_rate;       // share of growth that still counts above the curve's end
};

// The one set of parameters every caller uses.
inline constexpr GrowthParams kGrowthParams{0.5, 5.0, 2.5, 65.0, 0.2};

struct DevelopmentResult {
  std::vector<int32_t> gains;  // new minus old rating per rating, in set order (never negative)
  double roll = 0.0;           // 1 + (u1 + u2 - 1) * spread
  double ceiling = 0.0;  // achieved overall growth in points minus the target (<= 0 at the top)
};

struct TrainingChoice {
  int64_t player_id;
  size_t rating_index;
};

// A player as training choices see him.
struct TrainablePlayer {
  int64_t id;
  Position position;
  std::vector<int32_t> ratings;  // tenths, in set order
};

// The rating after a raw gain (tenths): full up to the soft cap, along a fading curve up to
// 800 - top_rate * (800 - cap), at top_rate beyond. Negative or NaN gains count as 0; the
// result is rounded half away from zero, clamped to 200-800 and never below the rating.
int32_t apply_growth(int32_t rating, double raw_gain, const GrowthParams& params);

// Raw gain in tenths of one training pick: roll * ((12 - grade index) * 0.1 + 0.5) * scale
// * training_factor * 10.
double training_gain(Grade potential, const GrowthParams& params, double roll,
                     double training_factor);

// Trains one rating. Draws u1 then u2 (roll = (u1 + u2 - 1) * spread + 1). Callers derive
// rng with kTagTrainingGain and the keys year, player id, rating index.
void train_rating(int32_t& rating, Grade potential, const GrowthParams& params, Rng& rng,
                  double training_factor);

// Target overall growth in whole points of a yearly development:
// factor * (12 - grade index) * 0.5 * roll.
double development_target(Grade potential, double factor, double roll);

// A year's growth of the whole rating set. Draws u1 then u2. Callers derive rng with
// kTagDevelopment and the keys year, player id. A list that is not the position's set throws
// InternalError "wrong rating set for {code}".
DevelopmentResult develop_player(std::span<int32_t> ratings, Position position, Grade potential,
                                 const GrowthParams& params, double factor, Rng& rng);

// Up to n picks, best player first (sort_by_overall), one per player: a rating drawn in
// proportion to the overall value of a standard pick on it (one step), or, when no rating
// can grow, the rating with the largest weight (no step). Callers derive rng with
// kTagTrainingChoice and the keys year, program id.
std::vector<TrainingChoice> choose_training_picks(std::span<const TrainablePlayer> players,
                                                  size_t n, const GrowthParams& params, Rng& rng);

}  // namespace engine
