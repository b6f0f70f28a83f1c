/*
 * Ranks candidates once and reads both the national and the conference awards from that single
 * order, so the two can't disagree about who is ahead. Fewer candidates than places simply give
 * fewer rows.
 */
#include "engine/career/coach_awards.hpp"

#include <algorithm>
#include <map>

#include "engine/numeric.hpp"

namespace engine::career {

std::vector<CoachAwardRow> select_coach_awards(std::span<const AwardCandidate> candidates) {
  std::vector<AwardCandidate> order(candidates.begin(), candidates.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const AwardCandidate& a, const AwardCandidate& b) {
                     // A total order keeps the comparison consistent even for NaN, which a plain <
                     // would not; the coach id settles full ties.
                     if (const auto c = total_order(a.margin, b.margin); c != 0) return c > 0;
                     if (const auto c = total_order(a.score, b.score); c != 0) return c > 0;
                     return a.coach_id < b.coach_id;
                   });
  std::vector<CoachAwardRow> rows;
  for (std::size_t i = 0; i < order.size() && i < 5; ++i)
    rows.push_back(
        {std::nullopt, static_cast<std::int64_t>(i + 1), order[i].coach_id, order[i].program_id});
  std::map<std::int64_t, std::int64_t> placed;  // by conference, ascending
  // Repeated conferences keep their one entry, and the map's key order becomes the row order.
  for (const AwardCandidate& candidate : order) placed.emplace(candidate.conference_id, 0);
  for (auto& [conference, count] : placed)
    for (const AwardCandidate& candidate : order)
      if (candidate.conference_id == conference && count < 3)
        rows.push_back({conference, ++count, candidate.coach_id, candidate.program_id});
  return rows;
}

}  // namespace engine::career
