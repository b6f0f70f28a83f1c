#pragma once
// How computer programs recruit: whom to chase in a pitching week, which coach pitches whom,
// and whom to sign in a signing wave. The player's desk uses the same rules for its automatic
// week, its suggestions and its signing advice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/position.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

struct AiParams {
  double targets_per_slot = 2.0;  // new targets a week per open roster slot
  double min_win_chance = 0.25;   // below this a recruit is never a target
  std::array<double, 5> star_value = {1.0, 1.7, 2.7, 4.2, 6.5};
  double position_decay = 0.5;  // each target already chosen at a position
  // Need factor for a filled position whose group still has room (signing only).
  std::array<double, 5> depth_value = {0.0, 0.0, 0.2, 0.35, 0.5};
};

inline constexpr AiParams kAiParams{};

// One recruit as one program's AI sees him.
struct AiCandidate {
  int64_t id = 0;
  Position position = Position::C;
  double need = 0.0;
  double trail_factor = 1.0;  // scales the expected gain while the program trails
  int32_t own_interest = 0;
  int32_t rival_interest = 0;  // the best interest of any other program
  uint8_t stars = 0;
};

struct CoachSlot {
  int64_t coach_id = 0;
  uint8_t rating = 0;
  uint32_t pitches = 0;
};

struct PitchAssignment {
  int64_t recruit_id = 0;
  int64_t coach_id = 0;

  bool operator==(const PitchAssignment&) const = default;
};

// Counts by position index (C first, RP last).
using PositionCounts64 = std::array<int64_t, kPositionCount>;

// A star table entry: 0 stars read as 1, more than 5 as 5.
double star_entry(const std::array<double, 5>& table, uint8_t stars);

// Chance in (0, 1) that the program wins the recruit, from its lead over the best rival against
// what it can expect to gain in the weeks left.
double win_chance(const AiCandidate& candidate, double expected_gain, uint32_t weeks_left);

// The program's need at a position from its returning roster plus `extra`.
double position_need(std::span<const SnapshotProgram> programs, size_t program_index,
                     Position position, const PositionCounts64& extra);

// This week's targets: last week's targets it can still win first, all kept, then the most
// valuable others up to ceil(targets_per_slot x open slots) in all.
std::vector<int64_t> plan_ai_targets(std::span<const int64_t> previous_week, double expected_gain,
                                     std::span<const AiCandidate> candidates, uint32_t open_slots,
                                     uint32_t weeks_left, const AiParams& params);

// One pitch per target at most, the most open races first, the best recruiters first.
std::vector<PitchAssignment> plan_ai_board(std::span<const int64_t> targets,
                                           std::span<const AiCandidate> candidates,
                                           std::span<const CoachSlot> slots, double expected_gain,
                                           uint32_t weeks_left, const AiParams& params);

// Worth of signing a recruit with the given position and group needs.
double recruit_value(int64_t position_need, int64_t group_need, uint8_t stars,
                     const AiParams& params);

// Whom the program signs this wave among the recruits it leads, in the order chosen: while the
// wave is 1 or 2 only recruits of enough stars for its prestige, then the best value above 0
// until the signings allowed are used. `committed` counts its signings of the year by
// position. A program or recruit missing from the snapshot is an internal failure.
std::vector<int64_t> ai_signing_choices(const RecruitingSnapshot& snapshot, int64_t program_id,
                                        std::span<const int64_t> leads,
                                        const PositionCounts64& committed,
                                        uint32_t signings_allowed, uint32_t wave,
                                        const AiParams& params = kAiParams);

}  // namespace engine::recruiting
