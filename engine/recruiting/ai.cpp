/*
 * Scores recruits for one program and turns the scores into weekly targets, pitch assignments and
 * signings. In a pitching week plan_ai_targets picks the recruits and plan_ai_board spreads the
 * coaches' pitches over such a list; both rest on win_chance and on the need already stored in
 * each candidate. Signing takes a separate path: ai_signing_choices works out needs from the
 * snapshot and scores with recruit_value. Nothing is kept between calls, so last week's targets
 * and the signings so far must be passed in.
 */
#include "engine/recruiting/ai.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/numeric.hpp"
#include "engine/recruiting/picks_by_worth.hpp"
#include "engine/world/recruit.hpp"

namespace engine::recruiting {

namespace {

// Position groups: catchers, infield, outfield and DH, pitchers.
constexpr std::array<size_t, kPositionCount> kGroupOf = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
// Indexed by the values in kGroupOf. Only position_need uses these; ai_signing_choices adds up its
// group needs from the position targets instead.
constexpr std::array<int64_t, 4> kGroupTargets = {3, 8, 7, 16};

constexpr double kShortfallBase = 0.35;  // a filled position or group weighs 0.35^(1 - room)

int64_t position_target(size_t position) {
  return static_cast<int64_t>(world::kRosterTargets[position]);
}

// Callers pass a room of 0 or less: 0 gives 0.35 and -1 gives 0.1225, so each player over the
// target cuts the weight again.
double filled_factor(int64_t room) {
  return std::pow(kShortfallBase, static_cast<double>(1 - room));
}

// A binary search, so the ids must be ascending. plan_ai_targets returns its list in the order
// chosen, which means last week's result has to be sorted before it is passed back in.
bool previous_contains(std::span<const int64_t> sorted_ids, int64_t id) {
  return std::binary_search(sorted_ids.begin(), sorted_ids.end(), id);
}

// win_chance for one expected gain and number of weeks, computed once a lead: unless he trails
// with a factor other than 1, a candidate's chance depends on his lead alone.
class ChanceByLead {
 public:
  ChanceByLead(double expected_gain, uint32_t weeks_left)
      : expected_gain_(expected_gain),
        weeks_left_(weeks_left),
        chances_(2 * kSpan, std::numeric_limits<double>::quiet_NaN()) {}

  double operator()(const AiCandidate& candidate) {
    const int64_t lead = int64_t{candidate.own_interest} - candidate.rival_interest;
    // The table holds leads from -1024 to 1023. Others, and trailing candidates with their own
    // factor, are computed directly, because the lead alone would not identify their chance.
    if ((lead < 0 && candidate.trail_factor != 1.0) || lead < -kSpan || lead >= kSpan)
      return win_chance(candidate, expected_gain_, weeks_left_);
    double& chance = chances_[static_cast<size_t>(lead + kSpan)];
    // NaN marks a lead that has not been computed yet.
    if (std::isnan(chance)) chance = win_chance(candidate, expected_gain_, weeks_left_);
    return chance;
  }

 private:
  static constexpr int64_t kSpan = 1024;
  double expected_gain_;
  uint32_t weeks_left_;
  std::vector<double> chances_;
};

}  // namespace

double star_entry(const std::array<double, 5>& table, uint8_t stars) {
  return table[std::clamp<size_t>(stars, 1, 5) - 1];
}

// A logistic curve over the lead: level interest gives 0.5. With a lead of 10, an expected gain of
// 5 and 4 weeks left, the scale is 20 and the chance about 0.70. Trailing by 10 with a factor of
// 0.5 halves the scale to 10 and gives about 0.15.
double win_chance(const AiCandidate& candidate, double expected_gain, uint32_t weeks_left) {
  const auto lead =
      static_cast<double>(static_cast<int64_t>(candidate.own_interest) - candidate.rival_interest);
  const double factor = lead >= 0 ? 1.0 : candidate.trail_factor;
  // The floor of 1 keeps the division valid when no weeks or no expected gain remain; a lead of 1
  // then already gives about 0.85.
  const double scale = std::max(factor * expected_gain * static_cast<double>(weeks_left), 1.0);
  return 1.0 / (1.0 + std::exp(-1.7 * lead / scale));
}

// Multiplies a position factor by a group factor. An infield group of 6 against a target of 8
// gives 3 * 2 / 8 + 0.2 = 0.95, and 5 or fewer is capped at 1. If the position itself is exactly
// filled, 0.95 drops to about 0.33. The extra counts enter both factors.
double position_need(std::span<const SnapshotProgram> programs, size_t program_index,
                     Position position, const PositionCounts64& extra) {
  const SnapshotProgram& program = programs[program_index];
  const size_t at = position_index(position);
  const size_t group = kGroupOf[at];
  auto count_at = [&](size_t p) {
    return static_cast<int64_t>(program.roster_overalls[p].size()) + extra[p];
  };
  int64_t group_count = 0;
  for (size_t p = 0; p < kPositionCount; ++p) {
    if (kGroupOf[p] == group) group_count += count_at(p);
  }
  const int64_t room = position_target(at) - count_at(at);
  const int64_t group_target = kGroupTargets[group];
  const double group_factor = group_count < group_target
                                  ? std::min(3.0 * static_cast<double>(group_target - group_count) /
                                                     static_cast<double>(group_target) +
                                                 0.2,
                                             1.0)
                                  : 0.1;
  const double position_factor = room > 0 ? 1.0 : filled_factor(room);
  return position_factor * group_factor;
}

std::vector<int64_t> plan_ai_targets(std::span<const int64_t> previous_week, double expected_gain,
                                     std::span<const AiCandidate> candidates, uint32_t open_slots,
                                     uint32_t weeks_left, const AiParams& params) {
  // Rounds up, so 1.5 targets per slot and 3 slots give 5. With no open slots the cap is 0 and
  // only kept targets remain.
  const auto cap =
      static_cast<size_t>(std::ceil(params.targets_per_slot * static_cast<double>(open_slots)));
  std::vector<int64_t> targets;
  PositionCounts64 counted{};
  ChanceByLead chance_of(expected_gain, weeks_left);
  std::vector<WorthEntry> open_races;  // not kept from last week
  for (const AiCandidate& candidate : candidates) {
    const double chance = chance_of(candidate);
    // This applies to last week's targets too, so one that has become hopeless is dropped here.
    if (chance < params.min_win_chance) continue;
    const size_t position = position_index(candidate.position);
    if (previous_contains(previous_week, candidate.id)) {
      targets.push_back(candidate.id);
      counted[position] += 1;
    } else {
      open_races.push_back(
          {chance * chance * candidate.need * star_entry(params.star_value, candidate.stars),
           candidate.id, position});
    }
  }
  // Kept targets may exceed the cap. Returning here also stops the unsigned subtraction below from
  // wrapping.
  if (targets.size() >= cap) return targets;
  for (size_t pick :
       picks_by_worth(open_races, counted, params.position_decay, cap - targets.size()))
    targets.push_back(open_races[pick].id);
  return targets;
}

std::vector<PitchAssignment> plan_ai_board(std::span<const int64_t> targets,
                                           std::span<const AiCandidate> candidates,
                                           std::span<const CoachSlot> slots, double expected_gain,
                                           uint32_t weeks_left, const AiParams& params) {
  std::vector<int64_t> sorted_targets(targets.begin(), targets.end());
  std::sort(sorted_targets.begin(), sorted_targets.end());
  std::vector<std::pair<double, int64_t>> ranked;
  auto rank = [&](const AiCandidate& candidate) {
    const double chance = win_chance(candidate, expected_gain, weeks_left);
    // chance * (1 - chance) peaks at 0.25 for an even race and falls to 0.09 at 0.9, so pitches go
    // where the outcome is least settled.
    ranked.emplace_back(
        chance * (1.0 - chance) * candidate.need * star_entry(params.star_value, candidate.stars),
        candidate.id);
  };
  // The ranking orders by id on ties, so the order the candidates are found in does not matter:
  // a board in id order is searched for the few targets instead of walked whole.
  const auto by_id = [](const AiCandidate& a, const AiCandidate& b) { return a.id < b.id; };
  // Equal neighbours count as out of order, so a board with repeated ids takes the full walk.
  const bool ids_ascend =
      std::adjacent_find(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.id >= b.id;
      }) == candidates.end();
  if (ids_ascend) {
    // A repeated target would find the same candidate twice and earn two pitches. The full walk
    // visits each candidate once and needs no such step.
    sorted_targets.erase(std::unique(sorted_targets.begin(), sorted_targets.end()),
                         sorted_targets.end());
    auto from = candidates.begin();
    for (int64_t id : sorted_targets) {
      AiCandidate key;
      key.id = id;
      // Both sides ascend, so each search can start where the last one ended, and reaching the end
      // means no later id can match.
      from = std::lower_bound(from, candidates.end(), key, by_id);
      if (from == candidates.end()) break;
      if (from->id == id) rank(*from);
    }
  } else {
    for (const AiCandidate& candidate : candidates)
      if (std::binary_search(sorted_targets.begin(), sorted_targets.end(), candidate.id))
        rank(candidate);
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return ranks_before(a.first, a.second, b.first, b.second);
  });

  std::vector<CoachSlot> coaches(slots.begin(), slots.end());
  std::sort(coaches.begin(), coaches.end(), [](const CoachSlot& a, const CoachSlot& b) {
    if (a.rating != b.rating) return a.rating > b.rating;
    return a.coach_id < b.coach_id;
  });
  std::vector<PitchAssignment> assignments;
  size_t coach = 0;
  // The best coach uses up his pitches on the top recruits before the next one starts. When the
  // coaches run out, the remaining targets get no pitch.
  for (const auto& [priority, recruit_id] : ranked) {
    while (coach < coaches.size() && coaches[coach].pitches == 0) ++coach;
    if (coach == coaches.size()) break;
    assignments.push_back({recruit_id, coaches[coach].coach_id});
    // Counts down in the local copy; the loop above has ruled out 0, which would wrap.
    coaches[coach].pitches -= 1;
  }
  return assignments;
}

// With the default tables, a four-star recruit at position need 2 in a group with need is worth
// 1.2 * 4.2 = 5.04. At a filled position in an exactly full group he is worth 0.35 * 4.2 * 0.35,
// about 0.51. If position and group are both over target the worth is 0, which ai_signing_choices
// never signs.
double recruit_value(int64_t position_need, int64_t group_need, uint8_t stars,
                     const AiParams& params) {
  double factor = 0.0;
  if (position_need > 0) {
    factor = 1.0 + 0.1 * static_cast<double>(position_need);
  } else if (group_need >= 0) {
    factor = star_entry(params.depth_value, stars);
  }
  return factor * star_entry(params.star_value, stars) *
         (group_need > 0 ? 1.0 : filled_factor(group_need));
}

std::vector<int64_t> ai_signing_choices(const RecruitingSnapshot& snapshot, int64_t program_id,
                                        std::span<const int64_t> leads,
                                        const PositionCounts64& committed,
                                        uint32_t signings_allowed, uint32_t wave,
                                        const AiParams& params) {
  const SnapshotProgram* program = &snapshot.programs[snapshot.program_index(program_id)];

  PositionCounts64 position_needs{};
  std::array<int64_t, 4> group_needs{};
  for (size_t p = 0; p < kPositionCount; ++p) {
    // A need turns negative once a position is over its target, and that surplus lowers the need
    // of its whole group.
    position_needs[p] = position_target(p) - committed[p] -
                        static_cast<int64_t>(program->roster_overalls[p].size());
    group_needs[kGroupOf[p]] += position_needs[p];
  }
  // Prestige 0 to 29 asks for 1 star, 30 to 59 for 2, 60 to 89 for 3 and 90 up for 4; later waves
  // have no floor.
  const uint32_t star_floor =
      wave <= 2 ? 1 + static_cast<uint32_t>(std::clamp<int64_t>(program->prestige, 0, 99) / 30) : 0;

  struct Option {
    int64_t id;
    size_t position;
    uint8_t stars;
  };
  std::vector<Option> options;
  for (int64_t recruit_id : leads) {
    const SnapshotRecruit& recruit = snapshot.recruits[snapshot.recruit_index(recruit_id)];
    if (recruit.stars >= star_floor)
      options.push_back({recruit_id, position_index(recruit.position), recruit.stars});
  }

  std::vector<int64_t> chosen;
  // Every round scores all remaining options again, because each signing lowers the needs that the
  // others are valued by.
  while (chosen.size() < signings_allowed) {
    std::optional<size_t> best;
    double best_value = 0.0;
    for (size_t i = 0; i < options.size(); ++i) {
      const Option& option = options[i];
      const double value =
          recruit_value(position_needs[option.position], group_needs[kGroupOf[option.position]],
                        option.stars, params);
      if (!(value > 0.0)) continue;
      if (!best || ranks_before(value, option.id, best_value, options[*best].id)) {
        best = i;
        best_value = value;
      }
    }
    // Signings may stay unused when nothing left has a worth above 0.
    if (!best) break;
    // Copied before the erase, which shifts the later options into this place.
    const Option taken = options[*best];
    options.erase(options.begin() + static_cast<std::ptrdiff_t>(*best));
    position_needs[taken.position] -= 1;
    group_needs[kGroupOf[taken.position]] -= 1;
    chosen.push_back(taken.id);
  }
  return chosen;
}

}  // namespace engine::recruiting
