/*
 * Generates a player from a target talent, and batches of players for the gaps of a roster. A
 * recruit gets an identity and a potential, then one normal per rating around a mean set by his
 * position, and a final correction pulls his weighted overall back to the talent. Batches pick
 * positions by shortage first and send each one through the same recruit path. Apart from the
 * second glove, the draws share the caller's generator, so adding or moving one changes everything
 * generated after it.
 */
#include "engine/world/recruit.hpp"

#include <algorithm>
#include <optional>

#include "engine/internal_error.hpp"
#include "engine/numeric.hpp"
#include "engine/world/identity.hpp"

namespace engine::world {
namespace {

// Potential grades in percent, in grade order (A+ first); they sum to 100.
constexpr std::array<double, 12> kPotentialPercent = {2, 3, 5, 8, 12, 14, 15, 14, 11, 8, 5, 3};

// Offsets in whole points from the recruit's talent, by hitting position index.
struct HitterProfile {
  int contact, power, eye, speed, glove, arm, second_glove;
};
// Rows must stay in position index order, because hitter_rating looks them up by position_index.
constexpr std::array<HitterProfile, 9> kHitterProfiles = {{
    {-4, -4, -3, -9, 6, 4, 0},    // C
    {1, 4, 4, -7, -10, -6, -10},  // 1B
    {3, -4, -3, 2, 3, -4, 0},     // 2B
    {3, -3, -4, 5, 5, 3, 0},      // SS
    {1, 1, 0, -1, 1, 2, 0},       // 3B
    {0, 1, 1, 3, -3, -2, -3},     // LF
    {-1, -1, -2, 7, 4, 2, 0},     // CF
    {0, 3, 2, 3, -2, 5, -2},      // RF
    {-3, 4, 4, -7, 0, -6, 0},     // DH (weighs no glove)
}};

// Indexes within the hitting set.
constexpr size_t kCGlove = 4;
constexpr size_t kIfGlove = 5;
constexpr size_t kOfGlove = 6;
constexpr size_t kArm = 7;

Grade draw_potential(Rng& rng) {
  // A uniform of 0.07 gives t = 7; taking off 2 and then 3 leaves 2, which is below the third
  // share of 5, so the third grade is returned.
  double t = rng_uniform(rng) * 100;
  for (size_t g = 0; g < kPotentialPercent.size(); ++g) {
    if (t < kPotentialPercent[g]) return static_cast<Grade>(g);
    t -= kPotentialPercent[g];
  }
  // Reached only if rounding leaves t at or above the last share.
  return Grade::DMinus;
}

// The infield or outfield glove a hitter gets besides his own, decided on a private
// generator so the rating draws that follow are the same either way.
std::optional<size_t> draw_second_glove(Position position, const Rng& rng) {
  Rng peek = rng;
  const uint64_t high = rng_next_u32(peek);
  const uint64_t seed = (high << 32) | rng_next_u32(peek);
  Rng own = rng_with_stream(seed, kStreamGloves);
  if (!(rng_uniform(own) < 0.12)) return std::nullopt;
  const auto weights = overall_weights(position);
  std::vector<size_t> candidates;
  // A glove the position already weighs is his own, so only the others qualify; a DH, who weighs
  // none, can get either.
  for (size_t glove : {kIfGlove, kOfGlove})
    if (weights[glove] == 0) candidates.push_back(glove);
  if (candidates.empty())
    internal_error("no glove to add for " + std::string(position_name(position)));
  const int32_t last = static_cast<int32_t>(candidates.size()) - 1;
  return candidates[static_cast<size_t>(rng_range_inclusive(own, int32_t{0}, last))];
}

struct Spread {
  double mean;
  double spread;
};

Spread hitter_rating(size_t index, Position position, double u, double weak,
                     std::optional<size_t> second_glove, bool weighed) {
  // Pitchers must not come here: the profile table has rows for the nine hitting positions only.
  const HitterProfile& p = kHitterProfiles[position_index(position)];
  switch (index) {
    case 0:
      return {u + p.contact, 7};
    case 1:
      return {u + p.power, 7};
    case 2:
      return {u + p.eye, 7};
    case 3:
      return {u + p.speed, 7};
    case kArm:
      return {u + p.arm, 7};
  }
  // Tested before the catcher's glove, so a position that weighs that glove gets its profile mean
  // and not the flat 22.
  if (weighed) return {u + p.glove, 7};
  if (index == kCGlove) return {22, 3};
  // At talent 50 a left fielder's second glove centres on 50 - 5 - 3 = 42. An empty second_glove
  // equals no index.
  if (second_glove == index) return {u - 5 + p.second_glove, 7};
  return {weak, 5};
}

}  // namespace

GeneratedPlayer generate_recruit(const WorldData& world, Position position, int32_t hs_class,
                                 const CityWeights& local, Rng& rng, double talent) {
  GeneratedPlayer player = draw_player_identity(world, local, position, rng);
  player.potential = draw_potential(rng);
  player.hs_class = hs_class;

  const double u = std::clamp(talent, 25.0, 78.0);
  // Talent 45 gives 23, while talent 70 would give 48 and is capped at 40, so a strong hitter
  // stays poor at gloves he doesn't play.
  const double weak = std::min(u - 22, 40.0);
  const bool pitcher = is_pitcher(position);
  // The peek starts from the generator's state after the potential draw, so moving this call would
  // change who gets a glove.
  const std::optional<size_t> second_glove =
      pitcher ? std::nullopt : draw_second_glove(position, rng);
  const auto weights = overall_weights(position);

  std::vector<double> ratings(weights.size());
  for (size_t i = 0; i < ratings.size(); ++i) {
    const Spread s =
        pitcher ? Spread{u, 7} : hitter_rating(i, position, u, weak, second_glove, weights[i] > 0);
    ratings[i] = std::clamp(rng_normal(rng) * s.spread + s.mean, 20.0, 80.0);
  }
  // Pull the weighted mean of the ratings the position weighs toward the talent.
  for (int pass = 0; pass < 4; ++pass) {
    // Clamping at 20 or 80 can swallow part of a shift, so later passes move the ratings that
    // still have room.
    double overall = 0;
    for (size_t i = 0; i < ratings.size(); ++i) overall += weights[i] * ratings[i];
    // Weights count as percentages: a weighted sum of 4700 is an overall of 47, and at talent 50
    // each weighed rating rises by 3 before clamping.
    const double delta = u - overall / 100;
    for (size_t i = 0; i < ratings.size(); ++i)
      if (weights[i] > 0) ratings[i] = std::clamp(ratings[i] + delta, 20.0, 80.0);
  }
  player.ratings.reserve(ratings.size());
  // Stored in tenths of a point: 52.34 becomes 523.
  for (double rating : ratings) player.ratings.push_back(round_i32(rating * 10));
  return player;
}

std::vector<GeneratedPlayer> generate_local_players(const WorldData& world, PositionCounts& counts,
                                                    size_t n, int32_t prestige, int32_t hs_class,
                                                    double lat, double lon, Rng& rng) {
  const CityWeights local = local_hometown_table(world.cities, lat, lon);
  std::vector<Position> positions;
  positions.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    // Shortage is relative to the target: 1 of 2 players scores 0.5 and beats 6 of 9 at 0.33.
    // Working in double lets an overfull position go negative where unsigned counts would wrap.
    auto need = [&](size_t g) {
      const double target = kRosterTargets[g];
      return (target - static_cast<double>(counts[g])) / std::max(target, 1.0);
    };
    size_t best = 0;
    for (size_t g = 1; g < kPositionCount; ++g)
      if (need(g) > need(best)) best = g;
    ++counts[best];
    positions.push_back(static_cast<Position>(best));
  }

  std::vector<GeneratedPlayer> players;
  players.reserve(n);
  for (Position position : positions) {
    // Prestige 50 centres talent on 34 + 4 = 38, with a standard deviation of 4.
    const double talent = 34 + 0.08 * prestige + 4 * rng_normal(rng);
    players.push_back(generate_recruit(world, position, hs_class, local, rng, talent));
  }
  return players;
}

}  // namespace engine::world
