/*
 * Ranks a year's award candidates in memory, then swaps the result in for that year's stored
 * awards, all inside the caller's transaction.
 */
#include "app/career/award_coaches_step.hpp"

#include "app/career/coach_awards_store.hpp"

namespace app::career {

void award_coaches(db::Transaction& transaction, std::int64_t year) {
  const auto candidates = load_award_candidates(transaction.connection(), year);
  replace_coach_awards(transaction, year, engine::career::select_coach_awards(candidates));
}

}  // namespace app::career
