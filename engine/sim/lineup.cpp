/*
 * Builds and checks lineups and decides who rests. auto_lineup places hitters greedily by fit,
 * improves the placement by swaps and then sorts it into a batting order. build_depth_chart takes
 * such a lineup and finds a bench backup and a rest threshold for each position, and rest_starters
 * applies those rows to the hitters' current condition. Hitters are passed around as indexes into
 * one list, so the lineup, the chart and the resting step must all use the same list in the same
 * order.
 */
#include "engine/sim/lineup.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/internal_error.hpp"
#include "engine/numeric.hpp"
#include "engine/sim/position_value.hpp"

namespace engine::sim {
namespace {

// A change must gain more than this. Otherwise rounding noise between equal fits could keep
// swapping the same players back and forth.
constexpr double kImprovement = 0.000000001;
constexpr int kMaxPasses = 20;

double on_base_score(const Hitter& h) {
  return 0.3 * h.ratings[kContact] + 0.4 * h.ratings[kEye] + 0.3 * h.ratings[kSpeed];
}

// position_fit of every hitter at every slot in fill order, worked out once: the passes
// below ask for the same pairs many times.
class FitTable {
 public:
  // One flat row per hitter: with nine slots, hitter 2 at slot 3 is at 2 * 9 + 3 = 21.
  explicit FitTable(std::span<const Hitter> hitters) : fits_(hitters.size() * kFillOrder.size()) {
    for (size_t h = 0; h < hitters.size(); ++h)
      for (size_t slot = 0; slot < kFillOrder.size(); ++slot)
        fits_[h * kFillOrder.size() + slot] = position_fit(hitters[h], kFillOrder[slot]);
  }
  double operator()(size_t hitter, size_t slot) const {
    return fits_[hitter * kFillOrder.size() + slot];
  }

 private:
  std::vector<double> fits_;
};

// One pass of swaps and bench promotions over the slots in fill order; true when it changed
// anything.
bool improve_pass(const FitTable& fit, size_t hitters, std::vector<size_t>& placed,
                  std::vector<bool>& in_lineup) {
  bool changed = false;
  for (size_t s = 0; s < placed.size(); ++s) {
    // Swaps compare the sum of both slots, so one player may lose fit if the other gains more:
    // fits of 5 and 4 give way to 7 and 3. Each pair is tried once per pass.
    for (size_t t = s + 1; t < placed.size(); ++t) {
      const double swapped = fit(placed[s], t) + fit(placed[t], s);
      const double kept = fit(placed[s], s) + fit(placed[t], t);
      if (swapped - kept > kImprovement) {
        std::swap(placed[s], placed[t]);
        changed = true;
      }
    }
    for (size_t h = 0; h < hitters; ++h) {
      if (in_lineup[h]) continue;
      // The displaced hitter returns to the bench at once and can win a later slot in this same
      // pass. `in_lineup` must match `placed` throughout, or a hitter could be placed twice.
      if (fit(h, s) - fit(placed[s], s) > kImprovement) {
        in_lineup[placed[s]] = false;
        in_lineup[h] = true;
        placed[s] = h;
        changed = true;
      }
    }
  }
  return changed;
}

}  // namespace

std::vector<LineupSpot> auto_lineup(std::span<const Hitter> hitters) {
  if (hitters.size() < 9) internal_error("an automatic lineup needs nine hitters");

  // Fill in fill order; ties go to the later hitter.
  std::vector<size_t> placed;  // hitter of each slot, slots in fill order
  std::vector<bool> in_lineup(hitters.size(), false);
  const FitTable fit(hitters);
  for (size_t slot = 0; slot < kFillOrder.size(); ++slot) {
    std::optional<size_t> best;
    double best_fit = 0;
    for (size_t h = 0; h < hitters.size(); ++h) {
      if (in_lineup[h]) continue;
      const double f = fit(h, slot);
      // Written as "not greater" so that an equal fit replaces the earlier hitter. The first free
      // hitter is taken whatever his fit, even a negative one.
      if (!best || !(best_fit > f)) {
        best = h;
        best_fit = f;
      }
    }
    placed.push_back(*best);
    in_lineup[*best] = true;
  }

  // The greedy fill can spend a versatile hitter on an early slot that another could hold nearly
  // as well; these passes repair that. They end at the first pass without a change.
  for (int pass = 0; pass < kMaxPasses; ++pass)
    if (!improve_pass(fit, hitters.size(), placed, in_lineup)) break;

  std::vector<LineupSpot> order;
  for (size_t s = 0; s < placed.size(); ++s) order.push_back(LineupSpot{placed[s], kFillOrder[s]});
  // Best bats first. The sort is stable, so equal scores stay in fill order and the result is
  // repeatable.
  std::stable_sort(order.begin(), order.end(), [&](const LineupSpot& a, const LineupSpot& b) {
    return batting_score(hitters[a.hitter]) > batting_score(hitters[b.hitter]);
  });

  // The leadoff man comes from places 3 to 6, so the two best bats hit second and third.
  size_t leadoff = 2;
  // `place` counts from 0, so 2 to 5 are the third to sixth bats. On equal scores the later place
  // wins.
  for (size_t place = 2; place <= 5; ++place)
    if (!(on_base_score(hitters[order[leadoff].hitter]) >
          on_base_score(hitters[order[place].hitter])))
      leadoff = place;
  // Moves one man to the front and shifts those before him back by one: A B C D E F with leadoff 4
  // becomes E A B C D F.
  std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(leadoff),
              order.begin() + static_cast<std::ptrdiff_t>(leadoff) + 1);
  return order;
}

// The size is checked first and decides the message when several rules are broken. With nine
// entries and one at each position of the fill order, no entry can hold anything else.
std::optional<std::string_view> validate_lineup(std::span<const Slot> lineup) {
  if (lineup.size() != 9) return kLineupNeedsNine;
  std::unordered_set<int64_t> seen;
  for (const Slot& slot : lineup)
    if (!seen.insert(slot.player_id).second) return kBatsOnce;
  for (Position position : kFillOrder) {
    const auto held = std::count_if(lineup.begin(), lineup.end(),
                                    [&](const Slot& s) { return s.position == position; });
    if (held != 1) return kOnePerPosition;
  }
  return std::nullopt;
}

std::vector<DepthRow> build_depth_chart(std::span<const Hitter> hitters,
                                        std::span<const LineupSpot> lineup) {
  std::vector<bool> in_lineup(hitters.size(), false);
  for (const LineupSpot& spot : lineup)
    if (spot.hitter < hitters.size()) in_lineup[spot.hitter] = true;

  std::vector<DepthRow> rows;
  // The bench is not used up as rows are made, so one hitter may back up several positions;
  // rest_starters settles who gets him.
  for (Position position : kFillOrder) {
    DepthRow row;
    row.position = position;
    double best_fit = 0;
    for (size_t h = 0; h < hitters.size(); ++h) {
      // With no able bench hitter the row has no backup and keeps its default threshold.
      if (in_lineup[h] || !can_play(hitters[h], position)) continue;
      const double f = position_fit(hitters[h], position);
      if (!row.backup || !(best_fit > f)) {
        row.backup = h;
        best_fit = f;
      }
    }

    const auto starter = std::find_if(lineup.begin(), lineup.end(),
                                      [&](const LineupSpot& s) { return s.position == position; });
    if (starter != lineup.end() && row.backup) {
      // A wide gap to the backup keeps the starter in until he is very tired.
      const double divisor = position == Position::C                  ? 0.36
                             : position == Position::DesignatedHitter ? 0.24
                                                                      : 0.72;
      const int64_t floor_value = position == Position::C                  ? 75
                                  : position == Position::DesignatedHitter ? 60
                                                                           : 90;
      const double gap = position_value(hitters[starter->hitter], position) -
                         position_value(hitters[*row.backup], position);
      // At catcher a gap of 3.6 gives 100 - 10 = 90, while a gap of 18 gives 50 and is raised to
      // the floor of 75. A backup better than the starter would push the value past 100, so it is
      // capped there.
      const int64_t q = round_i64(100 - gap / divisor);
      row.rest_below = static_cast<uint8_t>(std::min<int64_t>(100, std::max(floor_value, q)));
    }
    rows.push_back(row);
  }
  return rows;
}

// Batting places and positions stay as they were; only the hitter index changes. Every lineup and
// backup index must lie within `hitters`, as they are used without a check.
std::vector<LineupSpot> rest_starters(std::span<const Hitter> hitters,
                                      std::span<const LineupSpot> lineup,
                                      std::span<const DepthRow> depth) {
  std::vector<LineupSpot> rested(lineup.begin(), lineup.end());
  std::vector<bool> used(hitters.size(), false);
  for (const LineupSpot& spot : lineup) used[spot.hitter] = true;

  // Fill order decides who gets a shared backup: the first tired position takes him and later ones
  // keep their starter.
  for (Position position : kFillOrder) {
    const auto entry = std::find_if(rested.begin(), rested.end(),
                                    [&](const LineupSpot& s) { return s.position == position; });
    const auto row = std::find_if(depth.begin(), depth.end(),
                                  [&](const DepthRow& d) { return d.position == position; });
    if (entry == rested.end() || row == depth.end() || !row->backup) continue;
    const uint8_t starter = hitters[entry->hitter].condition;
    const uint8_t backup = hitters[*row->backup].condition;
    // Both comparisons are strict. With a threshold of 90, a starter at 85 sits for a backup at 95
    // but plays on if the backup is also at 85. A rested starter stays marked as used, so he
    // cannot return at another position.
    if (starter < row->rest_below && starter < backup && !used[*row->backup]) {
      entry->hitter = *row->backup;
      used[*row->backup] = true;
    }
  }
  return rested;
}

}  // namespace engine::sim
