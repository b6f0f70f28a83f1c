#pragma once
// The season's award candidates and the awards and award_finalists rows. Writers run inside
// the caller's transaction.
#include <cstdint>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/award_selection.hpp"

namespace app::stats {

// One candidate per player_seasons row of the year, by player id then program id, each with
// the raw fielding of his lines of that year and program. A NULL or negative count is a
// database error; a listed position that is no position is a damaged save.
std::vector<engine::stats::AwardCandidate> load_award_candidates(db::Connection& connection,
                                                                 std::int64_t year);

// One awards row per pick, in list order.
void insert_awards(db::Transaction& transaction, std::int64_t year,
                   std::span<const engine::stats::AwardPick> picks);

// Replaces the year's finalists with those chosen from the candidates.
void write_award_finalists(db::Transaction& transaction, std::int64_t year,
                           std::span<const engine::stats::AwardCandidate> candidates);

}  // namespace app::stats
