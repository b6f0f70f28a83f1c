/*
 * Sorts indexes instead of recruits, so the input stays untouched and both ranks can be written
 * back at each recruit's own position in the list. Scores are worked out once before the sort, not
 * again in each comparison.
 */
#include "engine/recruiting/recruit_rankings.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/recruiting/scouting.hpp"

namespace engine::recruiting {

std::int32_t ranking_score(std::uint64_t seed, const SnapshotRecruit& recruit) {
  return 2 * public_overall(seed, recruit.id, recruit.overall) + 10;
}

RecruitRankings recruit_rankings(std::uint64_t seed, std::span<const SnapshotRecruit> recruits) {
  std::vector<std::int32_t> scores;
  scores.reserve(recruits.size());
  for (const SnapshotRecruit& recruit : recruits) scores.push_back(ranking_score(seed, recruit));

  std::vector<std::size_t> order(recruits.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Distinct ids settle the last ties, so the result is fixed even though this sort is not stable.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (recruits[a].stars != recruits[b].stars) return recruits[a].stars > recruits[b].stars;
    if (scores[a] != scores[b]) return scores[a] > scores[b];
    return recruits[a].id < recruits[b].id;
  });

  RecruitRankings rankings;
  rankings.national_rank.resize(recruits.size());
  rankings.position_rank.resize(recruits.size());
  std::array<std::uint32_t, kPositionCount> seen_at_position{};
  for (std::size_t place = 0; place < order.size(); ++place) {
    const std::size_t i = order[place];
    rankings.national_rank[i] = static_cast<std::uint32_t>(place + 1);
    // Places are visited best first, so the counter is the position rank: shortstops at places 2
    // and 9, with none between or before, get 1 and 2.
    rankings.position_rank[i] = ++seen_at_position[position_index(recruits[i].position)];
  }
  return rankings;
}

}  // namespace engine::recruiting
