// conference_summary: every conference before and after the season just played. Only reads.
#include "app/dispatch/command.hpp"
#include "app/promotion/conference_summary.hpp"
#include "app/save/game_row_store.hpp"

namespace app::promotion {
namespace {

// One year, read from the game row, goes to both tally loads, so the season played and the moves
// applied on top of it belong together.
Json conference_summary(OpenSave& save) {
  db::Connection& connection = save.connection;
  const std::int64_t year = save::load_game_row(connection).year;
  const auto rows =
      build_summary_rows(load_season_tallies(connection, year),
                         load_member_tallies(connection, year), load_conference_names(connection));
  // Starts as an array, so a save with no rows to show answers an empty list.
  Json reply = Json::array();
  for (const ConferenceSummaryRow& row : rows) reply.push_back(summary_row_json(row));
  return reply;
}

const dispatch::Command<"conference_summary"> conference_summary_cmd(conference_summary);

}  // namespace
}  // namespace app::promotion
