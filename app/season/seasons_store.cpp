#include "app/season/seasons_store.hpp"

#include "app/db/rows.hpp"

namespace app::season {

std::int64_t first_season_year(db::Connection& connection, std::int64_t current_year) {
  auto statement = connection.cached("SELECT COALESCE(MIN(year), ?1) FROM seasons");
  statement->bind(1, current_year);
  statement->step();
  return db::strict_int(*statement, 0);
}

}  // namespace app::season
