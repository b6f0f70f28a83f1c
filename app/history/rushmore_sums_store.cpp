/*
 * Keeps one running career row per player and scope, so a closing year can be added without
 * reading all earlier seasons again. A state row records the last year summed and whether the
 * change counter still equals its value at that time. When both fit, add_rushmore_year extends the
 * stored rows; otherwise the table is emptied and rebuilt from the pool. Both paths end in
 * sum_into and then mark_summed, and both feed a player's seasons in year order, so they add up
 * alike.
 */
#include "app/history/rushmore_sums_store.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "app/db/rows.hpp"
#include "app/db/summary_state.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/seasons_store.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::history {
namespace {

using engine::history::RushmoreCandidate;
using engine::history::RushmoreSeason;
using engine::history::Scope;

using State = db::SummaryState;

// The second column compares the change counter with its value at the last summing; any difference
// makes the sums stale.
State load_state(db::Connection& connection) {
  return db::load_summary_state(
      connection,
      "SELECT summed_through, changes = summed_at FROM rushmore_sums_state WHERE id = 1");
}

// The conference and program are those of the season itself, so a player who moved gets a separate
// row for each program and conference he played in.
std::array<Scope, 3> scopes_of(const RushmoreSeason& season) {
  return {Scope::national(), Scope::conference(season.conference_id),
          Scope::program(season.program_id)};
}

void write_row(db::Connection& connection, const Scope& scope, const RushmoreCandidate& row) {
  auto insert = connection.cached(
      "INSERT OR REPLACE INTO rushmore_sums (scope, scope_id, player_id, war, honor_points, "
      "finish_bonus, first_year, last_year, program_id, seasons) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  insert->bind_all(engine::history::scope_text(scope.kind), engine::history::scope_stored_id(scope),
                   row.player_id, row.war, row.honor_points, row.finish_bonus, row.first, row.last,
                   row.program_id, std::int64_t{row.seasons});
  insert->run();
}

std::optional<RushmoreCandidate> read_row(db::Connection& connection, const Scope& scope,
                                          std::int64_t player_id) {
  auto query = connection.cached(
      "SELECT war, honor_points, finish_bonus, first_year, last_year, program_id, seasons "
      "FROM rushmore_sums WHERE scope = ?1 AND scope_id = ?2 AND player_id = ?3");
  query->bind_all(engine::history::scope_text(scope.kind), engine::history::scope_stored_id(scope),
                  player_id);
  if (!query->step()) return std::nullopt;
  return RushmoreCandidate{.player_id = player_id,
                           .war = query->column_double(0),
                           .honor_points = query->column_double(1),
                           .finish_bonus = query->column_double(2),
                           .first = db::strict_int(*query, 3),
                           .last = db::strict_int(*query, 4),
                           .program_id = db::strict_int(*query, 5),
                           .seasons = static_cast<std::uint32_t>(db::strict_int(*query, 6))};
}

// Sums the seasons, in the order given, into rows that start from the stored ones (`stored`)
// or from nothing, and writes them.
void sum_into(db::Connection& connection, std::span<const RushmoreSeason* const> seasons,
              bool stored) {
  // Collecting the rows in memory first means each one is read at most once and written once,
  // however many seasons feed it.
  std::map<std::tuple<Scope, std::int64_t>, RushmoreCandidate> rows;
  for (const RushmoreSeason* season : seasons) {
    for (const Scope& scope : scopes_of(*season)) {
      // A key is fresh just the first time this batch meets it; later seasons of the same player
      // and scope build on the row in memory, not on the stored one.
      auto [at, fresh] = rows.try_emplace({scope, season->player_id});
      if (fresh) {
        const auto row = stored ? read_row(connection, scope, season->player_id) : std::nullopt;
        // Without a stored row the candidate starts from this season, which still goes through
        // add_season below like the later ones.
        at->second = row ? *row : engine::history::start_candidate(*season);
      }
      // The sums are floating point, so the order of the additions can alter the last digits;
      // callers therefore sort the seasons first.
      engine::history::add_season(at->second, *season);
    }
  }
  for (const auto& [key, row] : rows) write_row(connection, std::get<0>(key), row);
}

// Copies the change counter as it stands into summed_at, which is what makes load_state report the
// sums as current. It must follow the writing of the rows it vouches for.
void mark_summed(db::Connection& connection, std::int64_t through) {
  auto update = connection.cached(
      "UPDATE rushmore_sums_state SET summed_through = ?1, summed_at = changes WHERE id = 1");
  update->bind(1, through).run();
}

// Every season of the pool up to `through`, in the ranking's order (player, year, program).
void sum_afresh(db::Connection& connection, const engine::history::CandidatePool& pool,
                std::int64_t through) {
  // Replacing rows alone would leave behind those of players or scopes that the pool no longer
  // holds.
  connection.exec("DELETE FROM rushmore_sums");
  std::vector<const RushmoreSeason*> seasons;
  for (const RushmoreSeason& season : pool.seasons)
    if (season.year <= through) seasons.push_back(&season);
  // The pool's own order is not relied on. Seasons equal in all three keys keep their pool order.
  std::stable_sort(seasons.begin(), seasons.end(),
                   [](const RushmoreSeason* a, const RushmoreSeason* b) {
                     return std::tie(a->player_id, a->year, a->program_id) <
                            std::tie(b->player_id, b->year, b->program_id);
                   });
  sum_into(connection, seasons, false);
  mark_summed(connection, through);
}

}  // namespace

// Extends the sums just when they are current and end at the year before. Closing 2031 with sums
// through 2030 adds one year; sums through 2029 would leave a gap, and sums through 2031 would
// count the year twice, so both are rebuilt.
void add_rushmore_year(db::Transaction& transaction, const engine::history::CandidatePool& pool,
                       std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const State state = load_state(connection);
  // The year's own rows count no change: they lie beyond the years summed.
  if (!state.current || !state.through || *state.through != year - 1) {
    sum_afresh(connection, pool, year);
    return;
  }
  std::vector<const RushmoreSeason*> seasons;
  for (const RushmoreSeason& season : pool.seasons)
    if (season.year == year) seasons.push_back(&season);
  // The year is the same for all of these, so player and program suffice to match the order
  // sum_afresh uses.
  std::stable_sort(
      seasons.begin(), seasons.end(), [](const RushmoreSeason* a, const RushmoreSeason* b) {
        return std::tie(a->player_id, a->program_id) < std::tie(b->player_id, b->program_id);
      });
  sum_into(connection, seasons, true);
  mark_summed(connection, year);
}

// The check on state.through comes before the comparison because two empty optionals compare
// equal, which would pass a save with no closed season as summed.
bool rushmore_sums_current(db::Connection& connection) {
  const State state = load_state(connection);
  // Season rows of a later year (the year in play's before its close) are none of the sums'.
  return state.current && state.through && season::latest_season_year(connection) == state.through;
}

void ensure_rushmore_sums(db::Connection& connection) {
  const std::optional<std::int64_t> latest = season::latest_season_year(connection);
  const State state = load_state(connection);
  // With no season there is nothing to sum. Past that test latest holds a value, so an empty
  // state.through cannot equal it.
  if (!latest || (state.current && state.through == latest)) return;
  // Season rows of the year in play before its statistics close: no year to sum yet.
  if (live_seasons_count(connection, save::load_game_row(connection).year)) return;
  // Deleting, refilling and marking share one transaction, so a half-built table is never
  // committed.
  db::Transaction transaction(connection);
  sum_afresh(connection, build_rushmore_candidates(connection), *latest);
  transaction.commit();
}

}  // namespace app::history
