#pragma once
// A program's national RPI rank as it stood after each regular-season week with results.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "app/results/week_games_store.hpp"

namespace app::results {

// (week, rank) for weeks 1 to 14 in order: after week w every result of weeks 1 to w counts.
// A week without results, or one after which the program has no result yet, adds nothing;
// games outside weeks 1 to 14 count nowhere.
std::vector<std::pair<std::int32_t, std::uint32_t>> week_ranks(std::span<const DatedGame> games,
                                                               std::int64_t program);

}  // namespace app::results
