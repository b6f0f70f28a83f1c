// records_meta: the choices of the record-book, awards and conference screens.
#include "app/db/rows.hpp"
#include "app/dispatch/command.hpp"
#include "app/save/game_row_store.hpp"

namespace app::stats {
namespace {

// The years with a played game or a closed season. Each distinct year is found by one index
// step down from the last, not by reading every game and season row.
constexpr const char* kYearsSql =
    "WITH RECURSIVE season_years(y) AS (SELECT MAX(year) FROM player_seasons UNION ALL "
    "SELECT (SELECT MAX(year) FROM player_seasons WHERE year < y) FROM season_years "
    "WHERE y IS NOT NULL), "
    "game_years(y) AS (SELECT MAX(year) FROM games UNION ALL "
    "SELECT (SELECT MAX(year) FROM games WHERE year < y) FROM game_years WHERE y IS NOT NULL) "
    "SELECT y FROM season_years WHERE y IS NOT NULL UNION "
    "SELECT y FROM game_years WHERE y IS NOT NULL AND "
    "EXISTS (SELECT 1 FROM games WHERE year = y AND home_runs IS NOT NULL) ORDER BY 1 DESC";

Json years_of(db::Connection& connection, const char* sql) {
  auto query = connection.cached(sql);
  return Json(db::collect_i64_rows(*query));
}

Json records_meta(OpenSave& save) {
  db::Connection& connection = save.connection;
  save::load_game_row(connection);
  Json years = years_of(connection, kYearsSql);
  Json programs = Json::array();
  {
    auto query = connection.cached("SELECT id, school FROM programs ORDER BY school");
    while (query->step())
      programs.push_back(Json::object(
          {{"id", db::strict_int(*query, 0)}, {"school", db::strict_text(*query, 1)}}));
  }
  Json award_years = years_of(connection, "SELECT DISTINCT year FROM awards ORDER BY year DESC");
  Json conferences = Json::array();
  {
    auto query = connection.cached(
        "SELECT id, name, abbrev FROM conferences ORDER BY tier IS NULL, tier, name");
    while (query->step())
      conferences.push_back(Json::object({{"id", db::strict_int(*query, 0)},
                                          {"name", db::strict_text(*query, 1)},
                                          {"abbrev", db::strict_text(*query, 2)}}));
  }
  Json reply;
  reply["years"] = std::move(years);
  reply["award_years"] = std::move(award_years);
  reply["conferences"] = std::move(conferences);
  reply["programs"] = std::move(programs);
  return reply;
}

const dispatch::Command<"records_meta"> records_meta_cmd(records_meta);

}  // namespace
}  // namespace app::stats
