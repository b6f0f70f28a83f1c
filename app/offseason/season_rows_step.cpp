/*
 * Closes a year for the programs: writes a seasons row for each and moves its prestige toward the
 * score the year earned. Results, RPI ranks, conference places and finishes are loaded into maps
 * keyed by program id, and the loop over the programs table looks each one up, with a default
 * where a map has no entry. Prestige is read for all programs before the first update.
 */
#include "app/offseason/season_rows_step.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "app/db/rows.hpp"
#include "app/season/brackets_store.hpp"
#include "app/season/conference_field.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/history/finish.hpp"
#include "engine/season/prestige_score.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/stage_finish.hpp"
#include "engine/season/value_places.hpp"

namespace app::offseason {
namespace {

using engine::history::Finish;

// Relies on each conference's programs already being in finishing order; the first gets 1, not 0.
std::map<std::int64_t, std::int64_t> conference_ranks(
    const std::vector<season::ConferenceMembers>& conferences) {
  std::map<std::int64_t, std::int64_t> ranks;
  for (const auto& conference : conferences)
    for (std::size_t i = 0; i < conference.programs.size(); ++i)
      ranks[conference.programs[i]] = static_cast<std::int64_t>(i + 1);
  return ranks;
}

// Each program's deepest bracket of the year; the national champion reads "champion".
std::map<std::int64_t, Finish> best_finishes(db::Connection& connection, std::int64_t year) {
  std::map<std::int64_t, Finish> finishes;
  auto statement = connection.cached(
      "SELECT t.program_id, b.stage FROM bracket_teams t JOIN brackets b ON b.id = t.bracket_id "
      "WHERE b.year = ?1");
  statement->bind(1, year);
  while (statement->step()) {
    const Finish finish = engine::season::finish_from_stage(db::strict_text(*statement, 1));
    // A program seen for the first time starts at the enum's zero value, and std::max keeps the
    // later enumerator, so Finish has to run from shallow to deep.
    Finish& best = finishes[db::strict_int(*statement, 0)];
    best = std::max(best, finish);
  }
  // Done after the loop, so the bracket rows cannot overwrite it.
  if (const auto champion = season::national_champion(connection, year))
    finishes[*champion] = Finish::Champion;
  return finishes;
}

// The standing a rank gives: 1 for the best of n programs, 0 for the last or an unranked one.
double standing(std::optional<std::int64_t> rank, std::size_t n) {
  if (!rank) return 0.0;
  // With a single program n - 1 is 0, so the division below must not be reached.
  if (n == 1) return 1.0;
  // In a field of 5, rank 1 gives 1.0, rank 3 gives 1 - 2/4 = 0.5 and rank 5 gives 0.
  return 1.0 - static_cast<double>(*rank - 1) / static_cast<double>(n - 1);
}

template <class Map>
std::optional<typename Map::mapped_type> find_value(const Map& map, std::int64_t id) {
  const auto found = map.find(id);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void season_rows_step(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const season::SeasonResults results = season::load_season_results(connection, year);
  const auto rpi = engine::season::rpi_values(results.played);
  const auto national_ranks = engine::season::places_by_value(rpi);
  // Places are the regular season's; the record and RPI rank count the postseason too.
  const auto conference_places = conference_ranks(season::regular_season_order(connection, year));
  const auto finishes = best_finishes(connection, year);

  auto programs_statement = connection.cached("SELECT id, prestige, conference_id FROM programs");
  const auto programs = db::query_int_triples(*programs_statement);
  const std::size_t n = programs.size();

  auto insert = connection.cached(
      "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
      "prestige_before, prestige_after, conference_id) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
  auto update = connection.cached("UPDATE programs SET prestige = ?1 WHERE id = ?2");
  for (const auto& [id, prestige, conference_id] : programs) {
    const auto place = find_value(national_ranks, id);
    // Stays empty for a program without an RPI value; standing then gives 0.
    std::optional<std::int64_t> rpi_rank;
    if (place) rpi_rank = *place;
    const Finish finish = find_value(finishes, id).value_or(Finish::None);
    const double score = engine::season::prestige_score(finish, standing(rpi_rank, n));
    // Prestige covers 15 percent of the gap to the score: from 50 with a score of 70 it goes to
    // 53. Because of rounding, a gap of 3 adds 0.45 and moves nothing.
    const auto moved = static_cast<std::int64_t>(
        std::round(static_cast<double>(prestige) + 0.15 * (score - static_cast<double>(prestige))));
    const std::int64_t after = std::clamp<std::int64_t>(moved, 0, 99);
    const auto record = find_value(results.records, id).value_or(engine::season::TeamRecord{});
    // A program without a conference place is stored with conf_rank 0, and one without results
    // with a default TeamRecord.
    insert->reset();
    insert->bind_all(id, year, static_cast<std::int64_t>(record.w),
                     static_cast<std::int64_t>(record.l), static_cast<std::int64_t>(record.conf_w),
                     static_cast<std::int64_t>(record.conf_l),
                     find_value(conference_places, id).value_or(0), rpi_rank,
                     engine::history::finish_text(finish), prestige, after, conference_id);
    insert->run();
    update->reset();
    // Parameter 1 is the prestige and 2 the id, unlike the insert, where the id comes first.
    update->bind_all(after, id);
    update->run();
  }
}

}  // namespace app::offseason
