/*
 * Reads the ladder from the conferences that have a tier, sorted by it, as ids, as places by id or
 * as full rows.
 */
#include "app/promotion/tiers_store.hpp"

#include "app/db/rows.hpp"

namespace app::promotion {

std::vector<std::int64_t> tier_order(db::Connection& connection) {
  auto statement =
      connection.cached("SELECT id FROM conferences WHERE tier IS NOT NULL ORDER BY tier");
  return db::collect_i64_rows(*statement);
}

std::map<std::int64_t, std::size_t> tier_ranks(db::Connection& connection) {
  std::map<std::int64_t, std::size_t> ranks;
  // The size is taken before the insertion, so it is the next free place: a ladder of 9, 4, 7
  // gives 9 place 0, 4 place 1 and 7 place 2.
  for (std::int64_t conference : tier_order(connection)) ranks.emplace(conference, ranks.size());
  return ranks;
}

std::vector<TierConference> load_tier_conferences(db::Connection& connection) {
  auto statement = connection.cached(
      "SELECT id, abbrev, name, tier FROM conferences WHERE tier IS NOT NULL ORDER BY tier");
  std::vector<TierConference> tiers;
  while (statement->step())
    tiers.push_back({statement->column_int(0), statement->column_text(1), statement->column_text(2),
                     statement->column_int(3)});
  return tiers;
}

}  // namespace app::promotion
