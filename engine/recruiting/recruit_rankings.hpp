#pragma once
// The public ranking of a recruit class: what the board shows and what is frozen into a
// class's national and position ranks. Pure.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

// 2 x public_overall + 10: 50 to 150.
std::int32_t ranking_score(std::uint64_t seed, const SnapshotRecruit& recruit);

// Parallel to the class list given: 1-based places in the ranking and among the recruits of
// the same position.
struct RecruitRankings {
  std::vector<std::uint32_t> national_rank;
  std::vector<std::uint32_t> position_rank;
};

// Ranks by stars (more first), then ranking_score (higher first), then id (lower first).
RecruitRankings recruit_rankings(std::uint64_t seed, std::span<const SnapshotRecruit> recruits);

}  // namespace engine::recruiting
