// league_team_stats: the league's team table of one season, one row per program that played,
// with the column descriptions of the team metrics. Read-only; kept per season until the next
// write.
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "app/db/kept_value.hpp"
#include "app/dispatch/command.hpp"
#include "app/results/standings_store.hpp"
#include "app/results/team_metric_json.hpp"
#include "app/results/team_totals_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/season_results_store.hpp"

namespace app::results {
namespace {

// Columns follow the order of team_metrics(). Each team's `values` array is filled in the same
// order without keys, so the two loops must keep walking the same list: column 3 describes value
// 3.
Json columns_json() {
  Json columns = Json::array();
  for (const auto& metric : engine::season::team_metrics()) {
    Json column = metric_header(metric);
    column["lower"] = metric.lower;
    columns.push_back(std::move(column));
  }
  return columns;
}

// The programs whose conference of the year is a conference, by school (bytes), then id.
struct TableProgram {
  // Both pointers refer to elements of the vectors given to table_programs; those vectors must
  // stay alive and unchanged while the rows are in use.
  const ProgramEntry* program = nullptr;
  const std::string* abbrev = nullptr;
};

// Joins programs to conferences through a map by id. A program whose conference id isn't among the
// loaded conferences gets no row, and a repeated conference id keeps its first abbreviation.
std::vector<TableProgram> table_programs(const std::vector<ProgramEntry>& programs,
                                         const std::vector<ConferenceInfo>& conferences) {
  std::unordered_map<std::int64_t, const std::string*> abbrevs;
  for (const ConferenceInfo& conference : conferences)
    abbrevs.emplace(conference.id, &conference.abbrev);
  std::vector<TableProgram> rows;
  for (const ProgramEntry& program : programs) {
    const auto found = abbrevs.find(program.conference_id);
    if (found != abbrevs.end()) rows.push_back({&program, found->second});
  }
  // Only the school is compared. Programs with equal school names keep the order they were loaded
  // in, so the order by id among them rests on the loader and on the sort being stable.
  std::stable_sort(rows.begin(), rows.end(), [](const TableProgram& a, const TableProgram& b) {
    return a.program->school < b.program->school;
  });
  return rows;
}

Json build_league_team_stats(db::Connection& connection, std::int64_t year) {
  // Keeps the totals alive for the whole build, as `totals` is only a reference into them.
  const auto kept_totals = kept_team_totals(connection, year);
  const auto& totals = *kept_totals;
  const season::SeasonResults results = season::load_season_results(connection, year);
  const auto programs = load_program_conferences(connection, year);
  const auto conferences = load_standings_conferences(connection);

  Json teams = Json::array();
  // `programs` and `conferences` are locals of this function, so the pointers in each entry stay
  // valid throughout the loop.
  for (const TableProgram& entry : table_programs(programs, conferences)) {
    const ProgramEntry& program = *entry.program;
    const auto team = totals.find(program.id);
    // Leaves out a program without totals as well as one whose totals count no games.
    if (team == totals.end() || !(team->second.games > 0)) continue;
    const auto record = results.records.find(program.id);
    // A program can have totals but no entry among the season's records; it then gets a default
    // record instead of being dropped.
    const engine::season::TeamRecord counts =
        record == results.records.end() ? engine::season::TeamRecord{} : record->second;
    Json values = Json::array();
    // Must walk the metrics in the order used by columns_json.
    for (const auto& metric : engine::season::team_metrics())
      values.push_back(metric_value(metric.value(team->second)));
    teams.push_back(Json{{"program_id", program.id},
                         {"school", program.school},
                         {"conference_id", program.conference_id},
                         {"conference", *entry.abbrev},
                         {"w", counts.w},
                         {"l", counts.l},
                         {"conf_w", counts.conf_w},
                         {"conf_l", counts.conf_l},
                         {"values", std::move(values)}});
  }
  return Json{{"columns", columns_json()}, {"teams", std::move(teams)}};
}

// Never instantiated: the type serves only as the tag of this command's kept tables.
struct KeptLeagueTeamStats {};

// The year is settled before the lookup, so a call without a season and one naming the save's
// current year use the same key.
Json league_team_stats(OpenSave& save, const std::optional<std::int64_t>& season) {
  db::Connection& connection = save.connection;
  const std::int64_t year = season ? *season : save::load_game_row(connection).year;
  return *db::kept_value<KeptLeagueTeamStats, Json>(
      connection, year, [&] { return build_league_team_stats(connection, year); });
}

// An absent season stays empty here, because the fallback year needs the open save.
std::optional<std::int64_t> read_season(const dispatch::Args& args) {
  return args.get_optional<std::int64_t>("season");
}

const dispatch::Command<"league_team_stats"> league_team_stats_cmd(read_season, league_team_stats);

}  // namespace
}  // namespace app::results
