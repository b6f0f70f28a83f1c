#include "engine/season/prestige_score.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine::season {
namespace {

// Indexed by the finish's value: none, conference, regional, super, cws, finals, champion.
constexpr std::array<double, 7> kFinishBonus = {0, 0, 4, 8, 14, 18, 24};

}  // namespace

double prestige_score(history::Finish finish, double x) {
  const double standing = std::clamp(x, 0.0, 1.0);
  const double score =
      15 + 75 * std::pow(standing, 1.8) + kFinishBonus[static_cast<std::size_t>(finish)];
  return std::min(score, 99.0);
}

}  // namespace engine::season
