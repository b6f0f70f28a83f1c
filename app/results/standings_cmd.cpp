// standings: every conference table of the current season. Read-only.
#include "app/dispatch/command.hpp"
#include "app/results/standings_json.hpp"
#include "app/save/game_row_store.hpp"

namespace app::results {
namespace {

Json standings(OpenSave& save) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  Json tables = Json::array();
  for (const ConferenceStandings& table : *kept_standings(save.connection, year))
    tables.push_back(conference_standings_json(table));
  return tables;
}

const dispatch::Command<"standings"> standings_cmd(standings);

}  // namespace
}  // namespace app::results
