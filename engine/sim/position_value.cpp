/*
 * Scores hitters for lineup positions. position_penalty turns a move away from the listed position
 * into glove points; position_value and can_play both subtract them, one from a weighted mean and
 * the other from the raw glove, and position_fit adds a bonus for the listed position.
 * batting_score stands apart and ignores position.
 */
#include "engine/sim/position_value.hpp"

#include "engine/ratings.hpp"

namespace engine::sim {
namespace {

bool is_infield(Position p) {
  return p == Position::FirstBase || p == Position::SecondBase || p == Position::Shortstop ||
         p == Position::ThirdBase;
}
bool is_middle_infield_or_third(Position p) {
  return p == Position::SecondBase || p == Position::Shortstop || p == Position::ThirdBase;
}
bool is_outfield(Position p) {
  return p == Position::LeftField || p == Position::CenterField || p == Position::RightField;
}

}  // namespace

double position_penalty(Position target, Position listed) {
  if (target == Position::DesignatedHitter || target == listed) return 0;
  if (target == Position::C) return 8;
  if (target == Position::FirstBase) return 2;
  // First base is absent from this group, so it is cheap to move to (2) but costs 4 to leave for
  // second, short or third.
  if (is_middle_infield_or_third(target)) {
    if (listed == Position::C) return 5;
    if (listed == Position::FirstBase) return 4;
    if (is_middle_infield_or_third(listed)) return 3;
    if (is_outfield(listed)) return 5;
    return 6;
  }
  if (is_outfield(target)) {
    if (is_outfield(listed)) return 3;
    if (listed == Position::C || is_infield(listed)) return 5;
    return 6;
  }
  return 0;
}

std::optional<HitterRating> glove_rating(Position position) {
  if (position == Position::C) return kCGlove;
  if (is_infield(position)) return kIfGlove;
  if (is_outfield(position)) return kOfGlove;
  return std::nullopt;
}

double position_value(const Hitter& hitter, Position position) {
  const auto& weights = overall_weights(position);
  double sum = 0;
  for (size_t i = 0; i < hitter.ratings.size(); ++i) sum += weights[i] * hitter.ratings[i];
  // Taking the penalty times the glove weights equals lowering the gloves themselves: 5 points at
  // a combined weight of 30 cost 150 / 100 = 1.5.
  const double glove_weight = weights[kCGlove] + weights[kIfGlove] + weights[kOfGlove];
  return (sum - position_penalty(position, hitter.listed) * glove_weight) / 100;
}

double position_fit(const Hitter& hitter, Position position) {
  return position_value(hitter, position) + (hitter.listed == position ? 3.0 : 0.0);
}

bool can_play(const Hitter& hitter, Position position) {
  const std::optional<HitterRating> glove = glove_rating(position);
  if (!glove) return true;
  // A listed first baseman at shortstop loses 4, so an infield glove of 44 just passes and 43
  // fails.
  return hitter.ratings[*glove] - position_penalty(position, hitter.listed) >= 40;
}

double batting_score(const Hitter& hitter) {
  const auto& r = hitter.ratings;
  return 0.36 * r[kContact] + 0.27 * r[kPower] + 0.20 * r[kEye] + 0.17 * r[kSpeed];
}

}  // namespace engine::sim
