/*
 * Builds a side for one game from a roster, an optional card and the day's workloads. Readiness
 * comes first, since the starter depends on it; the bullpen is then ordered around that starter,
 * and the caller's own picks are applied after the automatic choices. Players are passed between
 * the steps as indices into the roster's lists, so those lists must keep their order throughout.
 */
#include "engine/sim/side_builder.hpp"

#include <algorithm>
#include <numeric>

#include "engine/numeric.hpp"
#include "engine/sim/day_fitness.hpp"
#include "engine/sim/staff_order.hpp"

namespace engine::sim {
namespace {

// The rotation place whose turn `day` is: weekend days 4, 5, 6 the first three starters,
// every other day the fourth.
size_t scheduled_place(int32_t day) {
  // Day 12 has remainder 5 and so belongs to the second starter, place 1.
  const int32_t weekday = floor_mod<int32_t>(day, 7);
  return weekday >= 4 ? static_cast<size_t>(weekday - 4) : 3;
}

std::vector<size_t> rotation_of(const Roster& roster, const ResolvedCard* card) {
  if (card) return card->rotation;
  std::vector<size_t> ranked = rank_for_position(roster.pitchers, Position::StartingPitcher);
  // A staff of fewer than four gives a shorter rotation, which choose_starter allows for.
  ranked.resize(std::min<size_t>(ranked.size(), 4));
  return ranked;
}

// Nobody may start: the most rested arm, then the better start score; among pitchers equal
// in both the last of them in the start order.
size_t most_rested(std::span<const Pitcher> staff, std::span<const size_t> start_order) {
  // Needs a non-empty staff, which build_side ensures by refusing a roster without pitchers.
  size_t best = start_order.front();
  for (size_t i : start_order) {
    const Pitcher& p = staff[i];
    const Pitcher& b = staff[best];
    if (p.readiness.percent != b.readiness.percent) {
      if (p.readiness.percent > b.readiness.percent) best = i;
    } else if (total_order(start_score(p), start_score(b)) >= 0) {
      best = i;
    }
  }
  return best;
}

size_t choose_starter(std::span<const Pitcher> staff, std::span<const size_t> rotation,
                      const SideDay& day) {
  if (day.regular) {
    // The remainder wraps a short rotation: with two starters, place 3 falls to index 1. If that
    // man is not available, the search below covers the whole staff rather than the next in the
    // rotation.
    const size_t scheduled = rotation[scheduled_place(day.day) % rotation.size()];
    if (staff[scheduled].readiness.start_available) return scheduled;
  }
  std::vector<size_t> start_order(staff.size());
  std::iota(start_order.begin(), start_order.end(), size_t{0});
  order_rotation(start_order, staff);
  for (size_t i : start_order)
    if (staff[i].readiness.start_available) return i;
  return most_rested(staff, start_order);
}

// Relievers in relief order, then the card's setup man and closer moved to the front when
// they may pitch in relief, so the closer leads and the setup man follows him.
std::vector<size_t> order_relievers(std::span<const Pitcher> staff,
                                    std::span<const size_t> rotation, size_t starter,
                                    const ResolvedCard* card, bool regular) {
  auto in = [](std::span<const size_t> list, size_t i) {
    return std::find(list.begin(), list.end(), i) != list.end();
  };
  std::vector<size_t> pen;
  // In a regular-season game the other rotation starters are kept out of relief, unless that would
  // leave the bullpen empty.
  for (size_t i = 0; i < staff.size(); ++i)
    if (i != starter && !(regular && in(rotation, i))) pen.push_back(i);
  if (pen.empty())
    for (size_t i = 0; i < staff.size(); ++i)
      if (i != starter) pen.push_back(i);
  order_bullpen(pen, staff);

  auto to_front = [&](size_t i) {
    const auto at = std::find(pen.begin(), pen.end(), i);
    // Rotating moves one man to the front and keeps the others in relief order. A man who is not
    // in the pen, such as today's starter, is passed over.
    if (at != pen.end()) std::rotate(pen.begin(), at, at + 1);
  };
  // The setup man goes first so that the closer, moved after him, ends up ahead. When the closer
  // is not available, the setup man leads.
  if (card && card->setup && staff[*card->setup].readiness.relief_available &&
      card->setup != card->closer)
    to_front(*card->setup);
  if (card && card->closer && staff[*card->closer].readiness.relief_available)
    to_front(*card->closer);
  return pen;
}

}  // namespace

ResolvedCard staff_plan(const Roster& roster) {
  ResolvedCard plan;
  plan.lineup = auto_lineup(roster.hitters);
  plan.depth = build_depth_chart(roster.hitters, plan.lineup);
  // With a null card this ranks the staff, the same way build_side does without a card, which
  // keeps the two results alike.
  plan.rotation = rotation_of(roster, nullptr);
  return plan;
}

Hitter hitter_for_game(const Hitter& hitter) {
  Hitter playing = hitter;
  // At condition 75 each rating drops 3 points, speed and gloves included; there is no floor at
  // 20.
  const double lowered = 0.12 * (100 - hitter.condition);
  for (double& rating : playing.ratings) rating -= lowered;
  return playing;
}

std::variant<Side, std::string_view> build_side(const Roster& roster, const ResolvedCard* card,
                                                const SideDay& day, const SidePicks& picks) {
  if (roster.pitchers.empty()) return kNoPitchers;
  if (roster.hitters.size() < 9) return kLineupNeedsNine;

  const std::vector<Pitcher> staff = pitcher_readiness(roster.pitchers, day.pitch_counts, day.day);
  const std::vector<size_t> rotation = rotation_of(roster, card);
  size_t starter = choose_starter(staff, rotation, day);
  std::vector<size_t> pen = order_relievers(staff, rotation, starter, card, day.regular);

  // Applied after the pen is built, so the automatic starter he replaces does not turn up in
  // relief, and the picked man leaves the pen. His readiness is not checked: the choice overrides
  // it.
  if (const auto picked =
          picks.starter ? index_of_player<Pitcher>(staff, *picks.starter) : std::nullopt) {
    starter = *picked;
    std::erase(pen, starter);
  }

  const DayLineup hitters = lineup_for_day(roster.hitters, card, day.batting_usage, day.day);
  // Both orders index the same hitters.hitters list below, so it has to match the roster's order
  // for a picked lineup to name the right men.
  const std::vector<LineupSpot>& lineup = picks.order ? *picks.order : hitters.lineup;

  Side side;
  // Marks who is in the lineup, so that everyone else lands on the bench, with ratings lowered in
  // the same way for when he comes in.
  std::vector<bool> plays(hitters.hitters.size(), false);
  for (const LineupSpot& spot : lineup) {
    side.lineup.push_back(
        LineupEntry{hitter_for_game(hitters.hitters[spot.hitter]), spot.position});
    plays[spot.hitter] = true;
  }
  for (size_t i = 0; i < hitters.hitters.size(); ++i)
    if (!plays[i]) side.bench.push_back(hitter_for_game(hitters.hitters[i]));
  // Taken from staff, not roster.pitchers, because only staff carries this day's readiness.
  side.starter = staff[starter];
  for (size_t i : pen) side.bullpen.push_back(staff[i]);
  return side;
}

}  // namespace engine::sim
