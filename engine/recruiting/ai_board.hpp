#pragma once
// The class as the recruiting AI sees it for one program, for the desk's automatic week and
// its suggested targets. Pure.
#include <cstddef>
#include <vector>

#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace engine::recruiting {

// One entry per recruit in snapshot order: the program's need at his position (no signings
// counted), its interest and the best interest of any other program (0 when there is none).
// With `prestige_factor` the trail factor is the program's star_prestige_multiplier for the
// recruit / 100, so a recruit above the program's standing is harder to catch; else 1.
std::vector<AiCandidate> build_ai_board(const RecruitingSnapshot& snapshot, std::size_t program,
                                        bool prestige_factor);

}  // namespace engine::recruiting
