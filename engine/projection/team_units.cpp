/*
 * Turns hitters, pitchers and index lists into four weighted means and then one strength. Three
 * entry points differ in where the lineup, rotation and bullpen come from: a game side, a bare
 * roster or a resolved card. Apart from the flat result for a thin roster, they build index lists
 * and hand them to team_units, which runs one helper per unit. Nothing here checks those indices,
 * so lists and sequences must belong together.
 */
#include "engine/projection/team_units.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ratings.hpp"
#include "engine/sim/staff_order.hpp"

namespace engine::projection {
namespace {

using sim::Hitter;
using sim::Pitcher;

// A fielding slot's weights over speed, c_glove, if_glove, of_glove and arm, and the slot's
// weight in the defense unit (the sum of its row).
struct SlotWeights {
  std::array<double, 5> weights;
  double slot_weight;
};

// The order must match the weight columns of SlotWeights, because fielding_value pairs the two
// arrays by index.
constexpr std::array<std::size_t, 5> kFieldingRatings = {sim::kSpeed, sim::kCGlove, sim::kIfGlove,
                                                         sim::kOfGlove, sim::kArm};

// Indexed by position, C to RF.
constexpr std::array<SlotWeights, 8> kSlotWeights = {{
    {{0, 5.55, 0, 0, 4.14}, 9.69},      // C
    {{0, 0, 4.63, 0, 0}, 4.63},         // 1B
    {{1.05, 0, 6.39, 0, 1.5}, 8.94},    // 2B
    {{1.43, 0, 5.7, 0, 3.62}, 10.75},   // SS
    {{0, 0, 4.53, 0, 3.17}, 7.7},       // 3B
    {{0.81, 0, 0, 4.36, 1.13}, 6.3},    // LF
    {{2.11, 0, 0, 6.92, 1.66}, 10.69},  // CF
    {{0.76, 0, 0, 4.36, 2.14}, 7.26},   // RF
}};

bool is_fielding_slot(Position slot) { return position_index(slot) < kSlotWeights.size(); }

bool infield_middle(Position p) {
  return p == Position::SecondBase || p == Position::Shortstop || p == Position::ThirdBase;
}
bool outfield(Position p) {
  return p == Position::LeftField || p == Position::CenterField || p == Position::RightField;
}

// Rating points taken per glove weight point for playing `slot` away from the listed position.
double out_of_position(Position listed, Position slot) {
  if (listed == slot) return 0;
  // The tests run from special to general: catcher and first base as the slot are settled before
  // the listed position counts, so a designated hitter costs 2 at first base but 6 at second.
  if (slot == Position::C) return 8;
  if (slot == Position::FirstBase) return 2;
  if (listed == Position::DesignatedHitter || is_pitcher(listed)) return 6;
  if (infield_middle(slot)) {
    if (listed == Position::C) return 5;
    if (listed == Position::FirstBase) return 4;
    return infield_middle(listed) ? 3 : 5;
  }
  return outfield(listed) ? 3 : 5;
}

// Weighted mean of the five ratings less the penalty, which is charged on the glove columns only.
// A listed shortstop at second base loses 3 x 6.39 = 19.17 from the sum, about 2.1 points after
// the division by 8.94. The slot must have a row in kSlotWeights, as the index is not checked
// here.
double fielding_value(const Hitter& hitter, Position slot) {
  const SlotWeights& row = kSlotWeights[position_index(slot)];
  double sum = 0;
  double total = 0;
  for (std::size_t i = 0; i < kFieldingRatings.size(); ++i) {
    sum += row.weights[i] * hitter.ratings[kFieldingRatings[i]];
    total += row.weights[i];
  }
  const double gloves = row.weights[1] + row.weights[2] + row.weights[3];
  return (sum - gloves * out_of_position(hitter.listed, slot)) / total;
}

double bat_value(const Hitter& h) {
  return 0.36 * h.ratings[sim::kContact] + 0.27 * h.ratings[sim::kPower] +
         0.20 * h.ratings[sim::kEye] + 0.17 * h.ratings[sim::kSpeed];
}

// The role's overall weights over the pitcher's ratings, divided by 100.
double role_value(const Pitcher& p, Position role) {
  const auto weights = overall_weights(role);
  double sum = 0;
  for (std::size_t i = 0; i < p.ratings.size(); ++i) sum += weights[i] * p.ratings[i];
  return sum / 100;
}

double lineup_unit(std::span<const Hitter> hitters, std::span<const sim::LineupSpot> lineup) {
  double sum = 0;
  for (const auto& spot : lineup) sum += bat_value(hitters[spot.hitter]);
  return sum / static_cast<double>(std::max<std::size_t>(lineup.size(), 1));
}

double defense_unit(std::span<const Hitter> hitters, std::span<const sim::LineupSpot> lineup) {
  double weighted = 0;
  double weights = 0;
  for (const auto& spot : lineup) {
    // A designated hitter has no row in kSlotWeights, so he counts in lineup_unit but not here.
    if (!is_fielding_slot(spot.position)) continue;
    const double v = kSlotWeights[position_index(spot.position)].slot_weight;
    weighted += v * fielding_value(hitters[spot.hitter], spot.position);
    weights += v;
  }
  return weights > 0 ? weighted / weights : 50.0;
}

double rotation_unit(std::span<const Pitcher> pitchers, std::span<const std::size_t> rotation) {
  double sum = 0;
  for (std::size_t p : rotation) sum += role_value(pitchers[p], Position::StartingPitcher);
  return sum / static_cast<double>(std::max<std::size_t>(rotation.size(), 1));
}

double bullpen_unit(std::span<const Pitcher> pitchers, std::span<const std::size_t> bullpen) {
  constexpr std::array<double, 5> kWeights = {0.28, 0.24, 0.20, 0.16, 0.12};
  // Running totals of kWeights, so that a short bullpen still gets a true mean: two relievers give
  // (0.28a + 0.24b) / 0.52. A change to kWeights must be carried over here.
  constexpr std::array<double, 5> kWeightSums = {0.28, 0.52, 0.72, 0.88, 1.0};
  if (bullpen.empty()) return 30.0;
  const std::size_t used = std::min(bullpen.size(), kWeights.size());
  double sum = 0;
  for (std::size_t i = 0; i < used; ++i)
    sum += kWeights[i] * role_value(pitchers[bullpen[i]], Position::ReliefPitcher);
  return sum / kWeightSums[used - 1];
}

bool listed_in(std::size_t pitcher, std::span<const std::size_t> list) {
  return std::find(list.begin(), list.end(), pitcher) != list.end();
}

}  // namespace

double team_strength(const TeamUnits& u) {
  // The four coefficients add up to 0.226, so a team with four equal units has that value as its
  // strength. first_team_win_chance multiplies the difference by 0.226 again, so one point of
  // lineup moves its exponent by 0.106.
  return (0.106 * u.lineup + 0.036 * u.defense + 0.048 * u.rotation + 0.036 * u.bullpen) / 0.226;
}

TeamUnits team_units(std::span<const Hitter> hitters, std::span<const sim::LineupSpot> lineup,
                     std::span<const Pitcher> pitchers, std::span<const std::size_t> rotation,
                     std::span<const std::size_t> bullpen) {
  return {lineup_unit(hitters, lineup), defense_unit(hitters, lineup),
          rotation_unit(pitchers, rotation), bullpen_unit(pitchers, bullpen)};
}

TeamUnits team_units_for_game(const sim::Side& side) {
  std::vector<Hitter> hitters;
  std::vector<sim::LineupSpot> lineup;
  for (const auto& entry : side.lineup) {
    // The size is read before the hitter is appended, so it is the index that hitter is about to
    // get; swapping the two lines would shift every spot by one.
    lineup.push_back({hitters.size(), entry.position});
    hitters.push_back(entry.hitter);
  }
  std::vector<Pitcher> pitchers{side.starter};
  pitchers.insert(pitchers.end(), side.bullpen.begin(), side.bullpen.end());
  const std::array<std::size_t, 1> rotation = {0};
  std::vector<std::size_t> bullpen;
  for (std::size_t i = 1; i < pitchers.size(); ++i) bullpen.push_back(i);
  return team_units(hitters, lineup, pitchers, rotation, bullpen);
}

TeamUnits automatic_units(std::span<const Hitter> hitters, std::span<const Pitcher> pitchers) {
  if (hitters.size() < 9 || pitchers.empty()) return {20, 20, 20, 20};
  const auto lineup = sim::auto_lineup(hitters);
  auto rotation = sim::rank_for_position(pitchers, Position::StartingPitcher);
  if (rotation.size() > 4) rotation.resize(4);
  std::vector<std::size_t> bullpen;
  // Pitchers already in the rotation are dropped, so none counts in both units; if nobody remains,
  // the bullpen rates 30.
  for (std::size_t p : sim::rank_for_position(pitchers, Position::ReliefPitcher))
    if (!listed_in(p, rotation)) bullpen.push_back(p);
  return team_units(hitters, lineup, pitchers, rotation, bullpen);
}

TeamUnits card_units(std::span<const Hitter> hitters, std::span<const Pitcher> pitchers,
                     const sim::ResolvedCard& card) {
  std::vector<std::size_t> bullpen;
  if (card.closer) bullpen.push_back(*card.closer);
  if (card.setup) bullpen.push_back(*card.setup);
  for (std::size_t p : sim::rank_for_position(pitchers, Position::ReliefPitcher)) {
    // An unset closer or setup man compares unequal to every index, so an empty optional skips
    // nobody. Passing over those already pushed keeps them from taking a second of the five
    // weighted places.
    if (listed_in(p, card.rotation) || p == card.closer || p == card.setup) continue;
    bullpen.push_back(p);
  }
  return team_units(hitters, card.lineup, pitchers, card.rotation, bullpen);
}

}  // namespace engine::projection
