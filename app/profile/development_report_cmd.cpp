// development_report: a program's growth of the current year; player_history: one player's
// overall by season. Only read.
#include "app/dispatch/command.hpp"
#include "app/profile/development_report.hpp"
#include "app/save/game_row_store.hpp"

namespace app::profile {
namespace {

// The year comes from the save's own game row, so the caller names only the program and cannot ask
// for another year.
Json development_report(OpenSave& save, const std::int64_t& program_id) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  return development_report_json(load_development_report(save.connection, program_id, year));
}

Json player_history(OpenSave& save, const std::int64_t& player_id) {
  // Starting as an array makes a player without development rows answer [] and not null. Entries
  // arrive already in year order and are written as they come.
  Json reply = Json::array();
  for (const OverallYear& entry : load_player_history(save.connection, player_id))
    reply.push_back(Json{{"year", entry.year}, {"ovr", entry.ovr}});
  return reply;
}

const dispatch::Command<"development_report"> development_report_cmd(
    dispatch::argument<std::int64_t>("programId"), development_report);
const dispatch::Command<"player_history"> player_history_cmd(
    dispatch::argument<std::int64_t>("playerId"), player_history);

}  // namespace
}  // namespace app::profile
