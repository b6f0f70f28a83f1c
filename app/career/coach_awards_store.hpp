#pragma once
// The coach_awards table: each year's coach of the year, national and per conference, with the
// finalists. Writers run inside the caller's transaction. Failures are AppError::db.
#include <cstdint>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/career/coach_awards.hpp"

namespace app::career {

// One candidate per evaluation of `year` whose program played a game that season, with the
// program's current conference.
std::vector<engine::career::AwardCandidate> load_award_candidates(db::Connection& connection,
                                                                  std::int64_t year);

// The year's rows replaced by `rows`.
void replace_coach_awards(db::Transaction& transaction, std::int64_t year,
                          std::span<const engine::career::CoachAwardRow> rows);

}  // namespace app::career
