// brackets: every bracket of the current year with its teams and games. Read-only.
#include "app/dispatch/command.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/bracket_view_store.hpp"

namespace app::season {
namespace {

// An explicit null keeps the key in the object, so a reader can tell "not yet" from a score of 0.
Json optional_int(const std::optional<std::int64_t>& runs) {
  return runs ? Json(*runs) : Json(nullptr);
}

// Teams and games keep the order of the view, by seed and by slot. The two arrays are built first
// and then moved into the result, so they are not copied.
Json bracket_json(const BracketView& view) {
  Json teams = Json::array();
  for (const BracketViewTeam& team : view.teams)
    teams.push_back(Json{{"seed", team.seed},
                         {"program_id", team.program_id},
                         {"school", team.school},
                         {"w", team.w},
                         {"l", team.l}});
  Json games = Json::array();
  for (const BracketViewGame& game : view.games)
    games.push_back(Json{{"id", game.id},
                         {"slot", game.slot},
                         {"day", game.day},
                         {"home_id", game.home_id},
                         {"away_id", game.away_id},
                         {"home_runs", optional_int(game.home_runs)},
                         {"away_runs", optional_int(game.away_runs)}});
  // An undecided bracket has a null champion, by the same rule as unplayed scores.
  return Json{{"id", view.id},
              {"stage", view.stage},
              {"number", view.number},
              {"name", view.name},
              {"format", view.format},
              {"champion_id", optional_int(view.champion_id)},
              {"teams", std::move(teams)},
              {"games", std::move(games)}};
}

// The year comes from the save's game row, not from the caller. A year without brackets answers an
// empty array, not an error.
Json brackets(OpenSave& save) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  Json list = Json::array();
  for (const BracketView& view : load_bracket_views(save.connection, year))
    list.push_back(bracket_json(view));
  return list;
}

// Ties the handler to its command name through the template argument; nothing else here calls
// `brackets`.
const dispatch::Command<"brackets"> brackets_cmd(brackets);

}  // namespace
}  // namespace app::season
