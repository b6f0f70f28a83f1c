/*
 * Scores the pool's seasons and careers as of the year, then hands the same pool to the yearly
 * sums and the scores to the carving, and returns the scores. Everything written goes through the
 * caller's transaction; nothing is committed here.
 */
#include "app/history/rushmore_season_step.hpp"

#include "app/history/carve_rushmore.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/history/rushmore_sums_store.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::history {

engine::history::ScopeCandidates rushmore_season_step(db::Transaction& transaction,
                                                      std::int64_t year) {
  const engine::history::CandidatePool pool = build_rushmore_candidates(transaction.connection());
  engine::history::ScopeCandidates scores =
      engine::history::score_rushmore_candidates(pool.seasons, pool.careers, year);
  add_rushmore_year(transaction, pool, year);
  carve_rushmore_scopes(transaction, year, scores);
  return scores;
}

}  // namespace app::history
