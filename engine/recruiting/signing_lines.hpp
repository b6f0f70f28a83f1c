#pragma once
// The lines of a year's class before any wave: rebuilt from the snapshot by every command that
// needs them, never stored.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/commitment.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

// Every program id in the order the recruit at `recruit` (a position in `recruits`) likes them:
// interest x 1000 plus a fixed per-pair hash mod 1000, highest first, equal scores by lower id.
// The hash only breaks ties within one point of interest.
std::vector<int64_t> program_order_for_recruit(const RecruitingSnapshot& snapshot, size_t recruit);

// A line for every recruit of the class at cursor 0, each program's open spots (roster limit
// minus its returning players, at least 0), wave 1, and the lines advanced past full programs.
CommitmentState fresh_commitment_state(const RecruitingSnapshot& snapshot);

// Program id -> its signings of the year counted at each recruit's listed position.
std::map<int64_t, PositionCounts64> committed_by_position(const RecruitingSnapshot& snapshot,
                                                          const std::vector<Commitment>& signings);

}  // namespace engine::recruiting
