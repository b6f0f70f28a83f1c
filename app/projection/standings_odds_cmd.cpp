// standings_odds: each program's conference-title, field and final-site odds, now and on opening
// day. Preseason: projected afresh after any change to the save (kept in memory until then);
// regular season: the line the season opened on, and today's cached per count of played games
// and the teams' strengths; any other phase: null.
#include "app/dispatch/command.hpp"
#include "app/projection/kept_projection.hpp"
#include "app/projection/odds_at_day.hpp"
#include "app/projection/projection_json.hpp"

namespace app::projection {
namespace {

Json rows_json(const OddsMap& now, const OddsMap* opening) {
  Json rows = Json::array();
  for (const auto& [program, odds] : now) {
    Json row = Json::object();
    row["program_id"] = program;
    row["now"] = standings_odds_json(odds);
    const auto found = opening ? opening->find(program) : OddsMap::const_iterator{};
    row["opening"] =
        opening && found != opening->end() ? standings_odds_json(found->second) : Json(nullptr);
    rows.push_back(std::move(row));
  }
  return rows;
}

Json regular_season_odds(db::Connection& connection, const save::GameRow& game) {
  const OddsMap opening = opening_line(connection, game);
  // Through the kept projections, so the preview of the player's program shares this one.
  const OddsMap now =
      current_odds(connection, game, played_regular_games(connection, game.year), std::nullopt);
  return rows_json(now, &opening);
}

Json standings_odds(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (game.phase == engine::Phase::RegularSeason) return regular_season_odds(save.connection, game);
  if (game.phase != engine::Phase::Preseason) return nullptr;
  return rows_json(
      odds_map(*kept_projection(save.connection, game, game.user_program_id, std::nullopt)),
      nullptr);
}

const dispatch::Command<"standings_odds"> standings_odds_cmd(standings_odds);

}  // namespace
}  // namespace app::projection
