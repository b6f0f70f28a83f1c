/*
 * Builds a class in two passes over one generator: first the position, talent and player of each
 * recruit, then a noisy score for each. The scores are turned into a ranking and the ranking into
 * stars, so stars depend on a recruit's place in his class and not on a fixed score. The order of
 * the draws is part of the result: one added, removed or moved changes what follows it for the
 * same seed and year.
 */
#include "engine/recruiting/recruit_class.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/numeric.hpp"
#include "engine/ratings.hpp"
#include "engine/world/recruit.hpp"

namespace engine::recruiting {
namespace {

// Upper ends of each position's share of 34, in position order (C 3, 1B-RF 2, DH 1, SP 7, RP 9).
constexpr std::array<double, kPositionCount> kPositionShareEnds = {3,  5,  7,  9,  11, 13,
                                                                   15, 17, 18, 25, 34};

// Fractions of the class above which a place no longer earns five, four, three, two stars.
constexpr std::array<double, 4> kStarCutoffs = {0.03, 0.12, 0.35, 0.70};

// Takes the first position whose cumulative end lies above x: 17.5 passes 17 and stops at 18, the
// ninth entry.
Position draw_class_position(Rng& rng) {
  const double x = 34 * rng_uniform(rng);
  for (std::size_t i = 0; i < kPositionCount; ++i)
    if (x < kPositionShareEnds[i]) return kAllPositions[i];
  return Position::ReliefPitcher;
}

double talent_score(const world::GeneratedPlayer& player, Rng& rng) {
  std::vector<std::int32_t> points;
  points.reserve(player.ratings.size());
  for (std::int32_t tenths : player.ratings) points.push_back(tenths_to_points(tenths));
  const double overall = overall_rating(player.position, points);
  // Separate statements fix which draw becomes a and which b. The second scales the potential
  // term: at grade index 2 and b = 1 it adds 10 * 1.75 = 17.5.
  const double a = rng_normal(rng);
  const double b = rng_normal(rng);
  return overall + 3 * a + (12 - grade_index(player.potential)) * (1 + 0.75 * b);
}

}  // namespace

std::size_t recruit_class_size(std::int64_t open_spots) {
  // Clamped before the cast, because a negative count would wrap to a huge size.
  return static_cast<std::size_t>(
      std::max<std::int64_t>(round_i64(1.25 * static_cast<double>(open_spots)), 0));
}

std::vector<std::uint8_t> stars_by_place(std::size_t n) {
  std::array<std::int64_t, kStarCutoffs.size()> ends{};
  // For n = 20 the ends are 1, 2, 7 and 14: one five-star, one four-star, five three-stars, seven
  // two-stars and six one-stars.
  for (std::size_t i = 0; i < ends.size(); ++i)
    ends[i] = round_i64(kStarCutoffs[i] * static_cast<double>(n));
  std::vector<std::uint8_t> stars(n, 1);
  for (std::size_t place = 0; place < n; ++place) {
    const auto k = static_cast<std::int64_t>(place);
    // The ends ascend, so the first one above the place gives the most stars it earns.
    for (std::size_t i = 0; i < ends.size(); ++i) {
      if (k < ends[i]) {
        stars[place] = static_cast<std::uint8_t>(5 - i);
        break;
      }
    }
  }
  return stars;
}

std::vector<std::uint8_t> stars_by_score(std::span<const double> scores) {
  std::vector<std::size_t> order(scores.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The swapped arguments sort highest first while the stable sort still keeps ties in input
  // order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return total_order_less(scores[b], scores[a]);
  });
  const std::vector<std::uint8_t> by_place = stars_by_place(scores.size());
  std::vector<std::uint8_t> stars(scores.size());
  for (std::size_t place = 0; place < order.size(); ++place) stars[order[place]] = by_place[place];
  return stars;
}

std::vector<ClassRecruit> draw_recruit_class(const world::WorldData& tables, std::uint64_t seed,
                                             std::int32_t year, std::size_t n) {
  Rng rng = derive_stream(seed, kTagRecruitClass,
                          {static_cast<std::uint64_t>(static_cast<std::int64_t>(year))});
  std::vector<ClassRecruit> recruits;
  recruits.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Position position = draw_class_position(rng);
    const double talent = 44 + 7 * rng_normal(rng);
    recruits.push_back(
        {world::generate_recruit(tables, position, year, tables.national, rng, talent), 1});
  }

  std::vector<double> scores;
  scores.reserve(n);
  for (const ClassRecruit& recruit : recruits) scores.push_back(talent_score(recruit.player, rng));
  const std::vector<std::uint8_t> stars = stars_by_score(scores);
  for (std::size_t i = 0; i < n; ++i) recruits[i].stars = stars[i];
  return recruits;
}

}  // namespace engine::recruiting
