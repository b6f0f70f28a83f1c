/*
 * Scores pitchers as weighted averages of their ratings and sorts indices by those scores, leaving
 * the pitchers themselves in place. Rotation and bullpen orders share one readiness-adjusted
 * formula with different weights, while rank_for_position uses the general role weights and
 * ignores readiness.
 */
#include "engine/sim/staff_order.hpp"

#include <algorithm>
#include <numeric>

#include "engine/ratings.hpp"

namespace engine::sim {
namespace {

// Percentages: each set adds up to 100, which is why rested_score divides by 100.
struct RoleWeights {
  double stamina, fastball, offspeed, control, iq;
};
constexpr RoleWeights kStartWeights{8, 33, 19, 26, 14};
constexpr RoleWeights kReliefWeights{3, 33, 19, 30, 15};

double rested_score(const Pitcher& p, const RoleWeights& w) {
  const double readiness = p.readiness.percent;
  // At readiness 60 the three pitch ratings each lose 6 points and stamina counts at 0.76 of its
  // value; iq is untouched.
  const double tired = 0.15 * (100 - readiness);
  const auto& r = p.ratings;
  return (w.stamina * r[kStamina] * (0.6 * readiness / 100 + 0.4) +
          w.fastball * (r[kFastball] - tired) + w.offspeed * (r[kOffspeed] - tired) +
          w.control * (r[kControl] - tired) + w.iq * r[kIq]) /
         100;
}

}  // namespace

std::vector<size_t> rank_for_position(std::span<const Pitcher> pitchers, Position role) {
  const auto& weights = overall_weights(role);
  std::vector<double> keys;
  for (const Pitcher& p : pitchers) {
    double sum = 0;
    for (size_t i = 0; i < p.ratings.size(); ++i) sum += weights[i] * p.ratings[i];
    // Keys stay in pitcher order, so the comparator can look them up by index while only order is
    // rearranged.
    keys.push_back(sum / 100 + (p.listed == role ? 3.0 : 0.0));
  }
  std::vector<size_t> order(pitchers.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return keys[a] > keys[b]; });
  return order;
}

double start_score(const Pitcher& pitcher) {
  return rested_score(pitcher, kStartWeights) +
         (pitcher.listed == Position::StartingPitcher ? 3.0 : 0.0);
}

double relief_value(const Pitcher& pitcher) { return rested_score(pitcher, kReliefWeights); }

double relief_score(const Pitcher& pitcher) {
  return relief_value(pitcher) + (pitcher.listed == Position::ReliefPitcher ? 3.0 : 0.0);
}

void order_rotation(std::vector<size_t>& indices, std::span<const Pitcher> pitchers) {
  std::stable_sort(indices.begin(), indices.end(), [&](size_t a, size_t b) {
    return start_score(pitchers[a]) > start_score(pitchers[b]);
  });
}

void order_bullpen(std::vector<size_t>& indices, std::span<const Pitcher> pitchers) {
  std::stable_sort(indices.begin(), indices.end(), [&](size_t a, size_t b) {
    const bool ready_a = pitchers[a].readiness.relief_available;
    const bool ready_b = pitchers[b].readiness.relief_available;
    // Availability outranks score: an available pitcher at 50 goes ahead of an unavailable one at
    // 80.
    if (ready_a != ready_b) return ready_a;
    return relief_score(pitchers[a]) > relief_score(pitchers[b]);
  });
}

}  // namespace engine::sim
