// team_stats: one program's batting, pitching and fielding lines of the current season, player
// by player. Read-only.
#include "app/dispatch/command.hpp"
#include "app/lineup/lineup_writers.hpp"
#include "app/projection/season_lines.hpp"
#include "app/save/game_row_store.hpp"

namespace app::results {
namespace {

// Loads the three lists in one call for the save's current year, then writes each entry through
// its lineup writer, keeping the loader's order.
Json team_stats(OpenSave& save, const std::int64_t& program) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  const projection::SeasonLines lines =
      projection::load_season_lines(save.connection, program, year);
  // Created as arrays up front, so a program with no lines of one kind still gets an empty array
  // for it, not null.
  Json batting = Json::array(), pitching = Json::array(), fielding = Json::array();
  for (const auto& line : lines.batting) batting.push_back(lineup::write_season_batting_line(line));
  for (const auto& line : lines.pitching)
    pitching.push_back(lineup::write_season_pitching_line(line));
  for (const auto& row : lines.fielding) fielding.push_back(lineup::write_season_fielding_row(row));
  return Json{{"batting", std::move(batting)},
              {"pitching", std::move(pitching)},
              {"fielding", std::move(fielding)}};
}

const dispatch::Command<"team_stats"> team_stats_cmd(dispatch::argument<std::int64_t>("programId"),
                                                     team_stats);

}  // namespace
}  // namespace app::results
