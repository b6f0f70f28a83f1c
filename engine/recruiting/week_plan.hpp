#pragma once
// The computer programs' pitches of one recruiting week, planned from one snapshot: every
// program decides from the same interest values, so the plans do not depend on their order.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/pitch_gain.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

// One computer pitch as stored.
struct ComputerPitch {
  int64_t recruit_id = 0;
  int64_t program_id = 0;
  int64_t coach_id = 0;
  int32_t gain = 0;

  bool operator==(const ComputerPitch&) const = default;
};

// Roster spots a program can still fill: roster limit minus its returning players, at least 0.
uint32_t open_roster_slots(const SnapshotProgram& program);

// Extra pitches for the head coach from the year's recruiting budget: one per 100,000, at most 10.
uint32_t head_coach_bonus(int64_t recruiting_budget);

// One slot per coach in staff order: 2 + rating / 25 pitches, the bonus on the first coach.
std::vector<CoachSlot> coach_pitch_slots(std::span<const SnapshotCoach> coaches,
                                         uint32_t head_coach_bonus);

// For every recruit the best interest, the index of the first program holding it, and the
// second best: a program's rival is the best among the others.
class RivalInterest {
 public:
  explicit RivalInterest(const RecruitingSnapshot& snapshot);
  int32_t for_program(size_t recruit, size_t program_index) const;

 private:
  std::vector<int32_t> best_;
  std::vector<int32_t> second_;
  std::vector<size_t> best_program_;
};

// One candidate per recruit in snapshot order, as the program at `program_index` sees him.
std::vector<AiCandidate> ai_candidates(const RecruitingSnapshot& snapshot, size_t program_index,
                                       const RivalInterest& rivals, const PositionCounts64& extra);

// What the week's resolution needs besides the snapshot.
struct WeekInputs {
  uint32_t week = 1;                                      // the week being closed, 1 to 4
  std::map<int64_t, std::vector<int64_t>> previous_week;  // program -> recruits pitched, ascending
  std::map<int64_t, uint32_t> head_coach_bonus;           // program -> bonus; absent is 0
  const ExpectedGainTable* gains = nullptr;
};

// Every computer program's pitches of the week, programs in snapshot order and each program's
// pitches in board order. The player's program, when there is one, makes none here.
std::vector<ComputerPitch> plan_computer_pitches(const RecruitingSnapshot& snapshot,
                                                 const WeekInputs& inputs);

}  // namespace engine::recruiting
