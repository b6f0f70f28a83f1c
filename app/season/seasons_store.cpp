#include "app/season/seasons_store.hpp"

#include "app/db/rows.hpp"

namespace app::season {
namespace {

std::optional<std::int64_t> single_optional_year(db::Connection& connection, const char* sql) {
  auto statement = connection.cached(sql);
  statement->step();
  if (statement->is_null(0)) return std::nullopt;
  return db::strict_int(*statement, 0);
}

}  // namespace

std::optional<std::int64_t> first_season_year(db::Connection& connection) {
  return single_optional_year(connection, "SELECT MIN(year) FROM seasons");
}

std::int64_t first_season_year(db::Connection& connection, std::int64_t current_year) {
  return first_season_year(connection).value_or(current_year);
}

std::optional<std::int64_t> latest_season_year(db::Connection& connection) {
  return single_optional_year(connection, "SELECT MAX(year) FROM seasons");
}

std::vector<std::int64_t> season_years(db::Connection& connection) {
  auto statement = connection.cached("SELECT DISTINCT year FROM seasons ORDER BY year");
  return db::collect_i64_rows(*statement);
}

}  // namespace app::season
