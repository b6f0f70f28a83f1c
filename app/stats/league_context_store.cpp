/*
 * Builds a league context for each closed year and for the year in play. The closed ones are kept
 * between calls, tied to the tables they are read from, while the year in play is worked out on
 * each call from its day sums. Both kinds pass through build_league_context, so they differ only
 * in where the totals come from.
 */
#include "app/stats/league_context_store.hpp"

#include <string_view>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/league_totals_store.hpp"

namespace app::stats {
namespace {

// Used only as a template argument, to name this kept value.
struct ClosedContextsTag {};

// Every table the closed years' totals come from: a game day writes none of them.
constexpr std::string_view kClosedTables[] = {"league_years", "seasons", "player_seasons",
                                              "player_fielding"};

}  // namespace

bool player_seasons_exist(db::Connection& connection, std::int64_t year) {
  auto query = connection.cached("SELECT EXISTS (SELECT 1 FROM player_seasons WHERE year = ?1)");
  query->bind(1, year);
  // SELECT EXISTS gives exactly one row, 0 or 1, so the result of step needs no test.
  query->step();
  return db::strict_int(*query, 0) != 0;
}

ContextsByYear load_league_contexts(db::Connection& connection, std::int64_t year_in_play) {
  const auto closed = db::kept_value_of_tables<ClosedContextsTag, ContextsByYear>(
      connection, kClosedTables, 0, [&] {
        // Stored totals come first; the query then picks only years with player rows but no
        // league_years row, so no stored year is summed again or overwritten.
        TotalsByYear totals = load_stored_totals(connection);
        auto query = connection.cached(
            "SELECT DISTINCT s.year FROM seasons s "
            "WHERE NOT EXISTS (SELECT 1 FROM league_years l WHERE l.year = s.year) "
            "AND EXISTS (SELECT 1 FROM player_seasons p WHERE p.year = s.year) ORDER BY s.year");
        for (std::int64_t year : db::collect_i64_rows(*query))
          totals[year] = closed_year_totals(connection, year);
        return contexts_from_totals(totals);
      });
  // A copy, because the year in play is added to it and the kept map must hold closed years only.
  ContextsByYear contexts = *closed;
  // Once the year has player_seasons rows it counts as closed, and its context is already in the
  // map.
  if (!player_seasons_exist(connection, year_in_play))
    contexts.insert_or_assign(year_in_play, engine::stats::build_league_context(
                                                in_play_totals(connection, year_in_play)));
  return contexts;
}

ContextsByYear contexts_from_totals(const TotalsByYear& totals) {
  ContextsByYear contexts;
  for (const auto& [year, year_totals] : totals)
    contexts.emplace(year, engine::stats::build_league_context(year_totals));
  return contexts;
}

}  // namespace app::stats
