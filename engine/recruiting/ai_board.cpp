/*
 * Builds one program's candidate board from the snapshot, then adjusts each entry's rival interest
 * and trailing factor.
 */
#include "engine/recruiting/ai_board.hpp"

#include "engine/recruiting/pitch.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace engine::recruiting {

std::vector<AiCandidate> build_ai_board(const RecruitingSnapshot& snapshot, std::size_t program,
                                        bool prestige_factor) {
  std::vector<AiCandidate> board =
      ai_candidates(snapshot, program, RivalInterest(snapshot), PositionCounts64{});
  const bool alone = snapshot.programs.size() < 2;
  const std::int64_t prestige = snapshot.programs[program].prestige;
  for (AiCandidate& entry : board) {
    // A lone program has no rival, so its lead becomes its own interest.
    if (alone) entry.rival_interest = 0;
    // The multiplier is in hundredths: 80 becomes 0.8.
    if (prestige_factor)
      entry.trail_factor =
          static_cast<double>(star_prestige_multiplier(entry.stars, prestige)) / 100.0;
  }
  return board;
}

}  // namespace engine::recruiting
