/*
 * Turns a snapshot into the starting state for commitments, ranking all programs for each recruit
 * and counting each program's open spots, and separately tallies signings by position. The lines
 * can be advanced only after both maps are filled, because passing over full programs depends on
 * the open spots.
 */
#include "engine/recruiting/signing_lines.hpp"

#include <algorithm>
#include <utility>

#include "engine/recruiting/leader_score.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace engine::recruiting {

std::vector<int64_t> program_order_for_recruit(const RecruitingSnapshot& snapshot, size_t recruit) {
  std::vector<std::pair<int64_t, int64_t>> scored;  // (score, program id)
  scored.reserve(snapshot.programs.size());
  for (size_t p = 0; p < snapshot.programs.size(); ++p) {
    const int64_t program_id = snapshot.programs[p].id;
    const int64_t score = leader_score_at(snapshot, recruit, p);
    scored.emplace_back(score, program_id);
  }
  // The id tie-break leaves no equal entries as long as program ids are distinct, so an unstable
  // sort gives one fixed order.
  std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second < b.second;
  });
  std::vector<int64_t> order;
  order.reserve(scored.size());
  for (const auto& entry : scored) order.push_back(entry.second);
  return order;
}

CommitmentState fresh_commitment_state(const RecruitingSnapshot& snapshot) {
  CommitmentState state;
  for (size_t r = 0; r < snapshot.recruits.size(); ++r) {
    // Recruits ascend by id, so each new key belongs at the end and the hint saves a search.
    state.lines.emplace_hint(state.lines.end(), snapshot.recruits[r].id,
                             RecruitLine{program_order_for_recruit(snapshot, r), 0});
  }
  for (const SnapshotProgram& program : snapshot.programs) {
    state.open_slots.emplace_hint(state.open_slots.end(), program.id,
                                  static_cast<int32_t>(open_roster_slots(program)));
  }
  advance_lines(state);
  return state;
}

std::map<int64_t, PositionCounts64> committed_by_position(const RecruitingSnapshot& snapshot,
                                                          const std::vector<Commitment>& signings) {
  std::map<int64_t, PositionCounts64> counts;
  for (const Commitment& signing : signings) {
    // A signing whose recruit is not in the snapshot raises an internal error here.
    const Position position =
        snapshot.recruits[snapshot.recruit_index(signing.recruit_id)].position;
    // The first signing creates the program's entry, so programs without signings are absent from
    // the result.
    counts[signing.program_id][position_index(position)] += 1;
  }
  return counts;
}

}  // namespace engine::recruiting
