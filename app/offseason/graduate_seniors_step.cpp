/*
 * Marks rostered players as departed with one UPDATE; for year 2030, classes up to 2026 go and
 * 2027 stays.
 */
#include "app/offseason/graduate_seniors_step.hpp"

namespace app::offseason {

void graduate_seniors(db::Transaction& transaction, std::int64_t year) {
  auto statement = transaction.connection().cached(
      "UPDATE players SET status = 'departed' WHERE status = 'rostered' AND hs_class <= ?1");
  statement->bind(1, year - 4);
  statement->run();
}

}  // namespace app::offseason
