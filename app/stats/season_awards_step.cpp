#include "app/stats/season_awards_step.hpp"

#include "app/stats/award_store.hpp"

namespace app::stats {

void season_awards_step(db::Transaction& transaction, std::int64_t year) {
  // Candidates first: a failure to read them leaves the year's awards untouched.
  const std::vector<engine::stats::AwardCandidate> candidates =
      load_award_candidates(transaction.connection(), year);
  {
    auto remove = transaction.connection().cached("DELETE FROM awards WHERE year = ?1");
    remove->bind(1, year);
    remove->run();
  }
  insert_awards(transaction, year, engine::stats::season_award_picks(candidates));
  write_award_finalists(transaction, year, candidates);
}

}  // namespace app::stats
