/*
 * Works out how a mountain changes without touching the stored faces. It first builds the new set
 * of players, then compares it with the current faces in both directions to find who leaves and
 * who arrives, and last uses the candidates' scores to pair arrivals with departures.
 */
#include "engine/history/rushmore_carving.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/numeric.hpp"

namespace engine::history {
namespace {

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::int64_t> new_mountain(std::span<const RushmoreCandidate> candidates,
                                       std::span<const MountainFace> faces,
                                       const std::set<std::int64_t>& barred) {
  std::vector<std::int64_t> mountain;
  // Picks go in before any candidate, and neither the bar nor the qualifying test applies to them.
  for (const MountainFace& face : faces)
    if (face.picked_by && mountain.size() < kMountainFaces) mountain.push_back(face.player_id);
  for (const RushmoreCandidate& candidate : candidates) {
    if (barred.contains(candidate.player_id) || !qualifies_for_face(candidate)) continue;
    if (mountain.size() >= kMountainFaces) break;
    // A picked player may also be a candidate and must not take a second place.
    if (!contains(mountain, candidate.player_id)) mountain.push_back(candidate.player_id);
  }
  return mountain;
}

// By score (IEEE total order), then lower player id first.
void sort_by_score(std::vector<std::int64_t>& players,
                   const std::unordered_map<std::int64_t, double>& scores, bool highest_first) {
  auto score = [&](std::int64_t id) {
    const auto found = scores.find(id);
    // A departing face may no longer be among the candidates; it then counts as 0.0.
    return found == scores.end() ? 0.0 : found->second;
  };
  std::sort(players.begin(), players.end(), [&](std::int64_t a, std::int64_t b) {
    const auto order = total_order(score(a), score(b));
    if (order != 0) return highest_first ? order > 0 : order < 0;
    return a < b;
  });
}

}  // namespace

CarvingPlan plan_carving(std::span<const RushmoreCandidate> candidates,
                         std::span<const MountainFace> faces,
                         const std::set<std::int64_t>& barred) {
  const std::vector<std::int64_t> mountain = new_mountain(candidates, faces, barred);
  std::vector<std::int64_t> current;
  for (const MountainFace& face : faces) current.push_back(face.player_id);

  CarvingPlan plan;
  for (std::int64_t id : current)
    if (!contains(mountain, id)) plan.departures.push_back(id);
  std::vector<std::int64_t> arrivals;
  for (std::int64_t id : mountain)
    if (!contains(current, id)) arrivals.push_back(id);
  if (plan.departures.empty() && arrivals.empty()) return plan;

  std::unordered_map<std::int64_t, double> scores;  // the first entry of each player counts
  for (const RushmoreCandidate& candidate : candidates)
    scores.try_emplace(candidate.player_id, candidate.score);
  // Sorted as a copy, because the plan keeps its departures in the faces' order.
  std::vector<std::int64_t> paired = plan.departures;
  sort_by_score(arrivals, scores, true);
  sort_by_score(paired, scores, false);
  // The best arrival takes the place of the weakest departure: arrivals at 0.9 and 0.7 against
  // departures at 0.5 and 0.2 pair 0.9 with 0.2 and 0.7 with 0.5. Arrivals beyond the departures
  // replace nobody, and departures beyond the arrivals stay unpaired.
  for (std::size_t i = 0; i < arrivals.size(); ++i)
    plan.arrivals.push_back(
        {arrivals[i], i < paired.size() ? std::optional(paired[i]) : std::nullopt});
  return plan;
}

}  // namespace engine::history
