/*
 * Turns one recruiting snapshot into the week's pitches of the computer programs. The rival and
 * interest tables are built once for all programs; then each program in turn gets its candidates,
 * target list, coach slots and board, and the board's assignments become pitches with drawn gains.
 * Every program reads the same snapshot and draws from its own random stream, so no plan or gain
 * depends on another program's. The candidate buffer is reused from turn to turn and refilled
 * before each use.
 */
#include "engine/recruiting/week_plan.hpp"

#include <algorithm>
#include <limits>

#include "engine/finance/allocation_effects.hpp"
#include "engine/recruiting/pitch.hpp"

namespace engine::recruiting {

namespace {
constexpr size_t kUnknownCoachRating = 50;

// ai_candidates into `candidates` (cleared first), the program's own interest in recruit r given
// by own_interest(r).
template <class OwnInterest>
void fill_candidates(const RecruitingSnapshot& snapshot, size_t program_index,
                     const RivalInterest& rivals, const PositionCounts64& extra,
                     OwnInterest&& own_interest, std::vector<AiCandidate>& candidates) {
  // Need depends on the program and the position, not on the recruit, so it is worked out once per
  // position. The lookup below relies on position_index giving each position's place in
  // kAllPositions.
  std::array<double, kPositionCount> needs{};
  for (size_t p = 0; p < kPositionCount; ++p) {
    needs[p] = position_need(snapshot.programs, program_index, kAllPositions[p], extra);
  }
  candidates.clear();
  candidates.reserve(snapshot.recruits.size());
  for (size_t r = 0; r < snapshot.recruits.size(); ++r) {
    const SnapshotRecruit& recruit = snapshot.recruits[r];
    candidates.push_back({recruit.id, recruit.position, needs[position_index(recruit.position)],
                          1.0, own_interest(r), rivals.for_program(r, program_index),
                          recruit.stars});
  }
}

// The interest table with one program's entries side by side: a program's planning reads its
// interest in every recruit, a step of the whole row apart in the snapshot's layout. Copied in
// blocks of recruits so both tables are read and written a cache line at a time.
std::vector<int32_t> interest_by_program(const RecruitingSnapshot& snapshot) {
  constexpr size_t kBlock = 16;
  const size_t programs = snapshot.programs.size();
  const size_t recruits = snapshot.recruits.size();
  // Program p's interest in recruit r moves from r * programs + p to p * recruits + r: with 3
  // programs and 100 recruits, program 2 and recruit 5 go from index 17 to 205.
  std::vector<int32_t> by_program(programs * recruits);
  for (size_t first = 0; first < recruits; first += kBlock) {
    const size_t last = std::min(first + kBlock, recruits);
    for (size_t p = 0; p < programs; ++p)
      for (size_t r = first; r < last; ++r)
        by_program[p * recruits + r] = snapshot.interest[r * programs + p];
  }
  return by_program;
}

}  // namespace

uint32_t open_roster_slots(const SnapshotProgram& program) {
  int64_t returning = 0;
  for (const auto& list : program.roster_overalls) returning += static_cast<int64_t>(list.size());
  // A program over its limit, say 37 returning against 35, comes to -2, which the max turns into 0
  // before the cast to unsigned.
  return static_cast<uint32_t>(std::max<int64_t>(program.roster_limit - returning, 0));
}

uint32_t head_coach_bonus(int64_t recruiting_budget) {
  return finance::budget_bonus_pitches(recruiting_budget);
}

std::vector<CoachSlot> coach_pitch_slots(std::span<const SnapshotCoach> coaches, uint32_t bonus) {
  std::vector<CoachSlot> slots;
  for (const SnapshotCoach& coach : coaches) {
    // Clamped before narrowing, since a stored 300 would wrap to 44 in eight bits.
    const auto rating = static_cast<uint8_t>(std::clamp<int64_t>(coach.recruiting, 0, 100));
    // The list is empty only for the first coach, which puts the bonus on him alone. With a bonus
    // of 4 and ratings 80 and 60, the coaches get 2 + 3 + 4 = 9 and 2 + 2 = 4 pitches.
    const uint32_t pitches = 2 + rating / 25 + (slots.empty() ? bonus : 0);
    slots.push_back({coach.id, rating, pitches});
  }
  return slots;
}

RivalInterest::RivalInterest(const RecruitingSnapshot& snapshot) {
  const size_t programs = snapshot.programs.size();
  for (size_t r = 0; r < snapshot.recruits.size(); ++r) {
    // With a single program the second best stays at the lowest int32_t, and for_program returns
    // that value for it, not 0.
    int32_t best = std::numeric_limits<int32_t>::min();
    int32_t second = std::numeric_limits<int32_t>::min();
    size_t best_program = 0;
    for (size_t p = 0; p < programs; ++p) {
      const int32_t value = snapshot.interest_of(r, p);
      // Strictly greater keeps the first of tied programs as the holder and sends the tie to
      // second: 40, 70, 70 leaves best 70 at index 1 and second 70, so index 1 still sees a rival
      // at 70.
      if (value > best) {
        second = best;
        best = value;
        best_program = p;
      } else if (value > second) {
        second = value;
      }
    }
    best_.push_back(best);
    second_.push_back(second);
    best_program_.push_back(best_program);
  }
}

int32_t RivalInterest::for_program(size_t recruit, size_t program_index) const {
  return program_index == best_program_[recruit] ? second_[recruit] : best_[recruit];
}

std::vector<AiCandidate> ai_candidates(const RecruitingSnapshot& snapshot, size_t program_index,
                                       const RivalInterest& rivals, const PositionCounts64& extra) {
  std::vector<AiCandidate> candidates;
  fill_candidates(
      snapshot, program_index, rivals, extra,
      [&](size_t recruit) { return snapshot.interest_of(recruit, program_index); }, candidates);
  return candidates;
}

std::vector<ComputerPitch> plan_computer_pitches(const RecruitingSnapshot& snapshot,
                                                 const WeekInputs& inputs) {
  // The caller must set gains, which WeekInputs leaves null by default.
  const ExpectedGainTable& gains = *inputs.gains;
  const double expected = gains[kExpectedGainRating];
  // Counts the week being planned: week 1 gives 4, week 4 gives 1. The subtraction is unsigned, so
  // the week must not pass 5.
  const uint32_t weeks_left = 5 - inputs.week;
  const RivalInterest rivals(snapshot);
  const std::vector<int32_t> interest = interest_by_program(snapshot);
  const size_t recruits = snapshot.recruits.size();

  std::vector<ComputerPitch> pitches;
  std::vector<AiCandidate> candidates;  // one buffer for every program
  for (size_t p = 0; p < snapshot.programs.size(); ++p) {
    const SnapshotProgram& program = snapshot.programs[p];
    // Skipping a program shifts nobody else's draws, because each program derives its own stream
    // below.
    if (snapshot.user_program_id == program.id) continue;
    const int32_t* own = interest.data() + p * recruits;
    fill_candidates(
        snapshot, p, rivals, PositionCounts64{}, [own](size_t recruit) { return own[recruit]; },
        candidates);
    auto previous = inputs.previous_week.find(program.id);
    const std::span<const int64_t> pitched_before =
        previous == inputs.previous_week.end() ? std::span<const int64_t>{} : previous->second;
    const std::vector<int64_t> targets = plan_ai_targets(
        pitched_before, expected, candidates, open_roster_slots(program), weeks_left, kAiParams);
    auto bonus = inputs.head_coach_bonus.find(program.id);
    const std::vector<CoachSlot> slots = coach_pitch_slots(
        program.coaches, bonus == inputs.head_coach_bonus.end() ? 0 : bonus->second);
    const std::vector<PitchAssignment> board =
        plan_ai_board(targets, candidates, slots, expected, weeks_left, kAiParams);

    // Gains are drawn in board order from this stream, so a change in the board's order changes
    // the gains.
    Rng rng = derive_stream(
        snapshot.seed, kTagComputerPitches,
        {static_cast<uint64_t>(snapshot.year), inputs.week, static_cast<uint64_t>(program.id)});
    for (const PitchAssignment& assignment : board) {
      auto coach =
          std::find_if(program.coaches.begin(), program.coaches.end(),
                       [&](const SnapshotCoach& c) { return c.id == assignment.coach_id; });
      const size_t rating =
          coach == program.coaches.end()
              ? kUnknownCoachRating
              : static_cast<size_t>(std::clamp<int64_t>(coach->recruiting, 0, 100));
      const SnapshotRecruit& recruit =
          snapshot.recruits[snapshot.recruit_index(assignment.recruit_id)];
      const int32_t multiplier = star_prestige_multiplier(recruit.stars, program.prestige);
      // The multiplier is a percentage: 150 with a table gain of 4.0 passes 6.0 to ai_pitch_gain.
      const int32_t gain =
          ai_pitch_gain(rng, static_cast<double>(multiplier) / 100.0 * gains[rating]);
      pitches.push_back({assignment.recruit_id, program.id, assignment.coach_id, gain});
    }
  }
  return pitches;
}

}  // namespace engine::recruiting
