// program_history: one program's closed seasons, newest first; season_review: every program's
// season of the current year, best finish first. Only read.
#include "app/dispatch/command.hpp"
#include "app/history/program_seasons_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::profile {
namespace {

Json rows_json(const std::vector<history::SeasonRow>& rows) {
  Json reply = Json::array();
  for (const history::SeasonRow& row : rows) reply.push_back(history::season_row_json(row));
  return reply;
}

Json program_history(OpenSave& save, const std::int64_t& program_id) {
  return rows_json(history::load_program_seasons(save.connection, program_id));
}

Json season_review(OpenSave& save) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  std::vector<history::SeasonRow> rows =
      history::load_season_rows(save.connection, history::SeasonFilter::Year, year);
  history::sort_review_seasons(rows);
  return rows_json(rows);
}

const dispatch::Command<"program_history"> program_history_cmd(
    dispatch::argument<std::int64_t>("programId"), program_history);
const dispatch::Command<"season_review"> season_review_cmd(season_review);

}  // namespace
}  // namespace app::profile
