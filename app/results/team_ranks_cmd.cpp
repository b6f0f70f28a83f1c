// team_ranks: where one program stands this season on every team metric, nationally and in the
// conference it plays in this year. Ties share the better rank. Read-only.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/dispatch/command.hpp"
#include "app/results/standings_store.hpp"
#include "app/results/team_metric_json.hpp"
#include "app/results/team_totals_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::results {
namespace {

using engine::season::TeamMetric;
using engine::season::TeamTotals;

// One program of the comparison field. `totals` points into the map that team_ranks holds, so an
// entry is valid only while that map is alive.
struct Ranked {
  std::int64_t id = 0;
  const TeamTotals* totals = nullptr;
  std::optional<std::int64_t> conference;
};

// The comparison is strict, so a team with an equal value is not ahead; that is what lets ties
// share a rank.
bool better(const TeamMetric& metric, double other, double own) {
  return metric.lower ? other < own : other > own;
}

// A rank is one plus the number of teams ahead: with values 9, 7, 7, 5 and higher being better,
// the ranks are 1, 2, 2, 4. The program is itself in `field` but never ahead of itself.
Json metric_rank(const TeamMetric& metric, const TeamTotals& own,
                 const std::optional<std::int64_t>& conference, const std::vector<Ranked>& field) {
  const double value = metric.value(own);
  double sum = 0;
  std::uint32_t national = 1, conference_rank = 1, conference_teams = 0;
  for (const Ranked& team : field) {
    const double other = metric.value(*team.totals);
    sum += other;
    const bool ahead = better(metric, other, value);
    national += ahead ? 1 : 0;
    if (team.conference == conference) {
      ++conference_teams;
      conference_rank += ahead ? 1 : 0;
    }
  }
  Json row = metric_header(metric);
  row["value"] = metric_value(value);
  // A plain mean over the teams, not weighted by games. One non-finite team value makes the whole
  // sum non-finite, so the league member becomes null. The field holds at least the program
  // itself, so the divisor is not zero.
  row["league"] = metric_value(sum / static_cast<double>(field.size()));
  row["national"] = national;
  row["teams"] = static_cast<std::uint32_t>(field.size());
  row["conference"] = conference_rank;
  row["conference_teams"] = conference_teams;
  return row;
}

Json team_ranks(OpenSave& save, const std::int64_t& program) {
  db::Connection& connection = save.connection;
  const std::int64_t year = save::load_game_row(connection).year;
  // This shared pointer must outlive `totals`, `own` and the pointers in `field`, which all refer
  // into its map.
  const auto kept_totals = kept_team_totals(connection, year);
  const auto& totals = *kept_totals;
  const auto own = totals.find(program);
  // A program without an entry, or with pitching lines only and so 0 games, gets an empty list
  // instead of rows.
  if (own == totals.end() || !(own->second.games > 0)) return Json::array();

  std::unordered_map<std::int64_t, std::int64_t> conferences;
  for (const ProgramEntry& entry : load_program_conferences(connection, year))
    conferences.emplace(entry.id, entry.conference_id);
  const auto conference_of = [&](std::int64_t id) -> std::optional<std::int64_t> {
    const auto found = conferences.find(id);
    return found == conferences.end() ? std::nullopt : std::optional(found->second);
  };
  // The same games test as for the program itself, so teams without games affect neither ranks nor
  // averages.
  std::vector<Ranked> field;
  for (const auto& [id, team] : totals)
    if (team.games > 0) field.push_back({id, &team, conference_of(id)});
  // Summed in id order, so the league average does not hang on the map's order.
  std::sort(field.begin(), field.end(),
            [](const Ranked& a, const Ranked& b) { return a.id < b.id; });

  Json rows = Json::array();
  for (const TeamMetric& metric : engine::season::team_metrics())
    rows.push_back(metric_rank(metric, own->second, conference_of(program), field));
  return rows;
}

const dispatch::Command<"team_ranks"> team_ranks_cmd(dispatch::argument<std::int64_t>("programId"),
                                                     team_ranks);

}  // namespace
}  // namespace app::results
