// game_preview: one unplayed game of the season: both teams' standings, units, probable
// starters and batting orders, the home side's chance and the earlier meetings. Read-only.
#include <cmath>

#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/gameday/game_sides.hpp"
#include "app/projection/units_json.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/results/preview_store.hpp"
#include "app/results/probable_starter_store.hpp"
#include "app/results/standings.hpp"
#include "app/results/standings_json.hpp"
#include "app/results/week_games_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"
#include "engine/projection/team_units.hpp"
#include "engine/season/calendar.hpp"

namespace app::results {
namespace {

using engine::projection::TeamUnits;

// Searches the tables in order and returns a reference into them, so the tables must outlive the
// result. A program in none of them is an error rather than an empty row, since the team block
// can't be written without one.
const StandingsRow& standings_row(const std::vector<ConferenceStandings>& tables,
                                  std::int64_t program) {
  for (const ConferenceStandings& table : tables)
    for (const StandingsRow& row : table.rows)
      if (row.program_id == program) return row;
  throw AppError::message("program " + std::to_string(program) + " has no standings row");
}

// The position comes from the caller's lineup entry, because the loaded line holds only identity
// and batting figures.
Json hitter_json(const HitterLine& line, engine::Position position) {
  Json hitter{{"player_id", line.player_id}, {"name", line.name}};
  recruiting::write_position_field(hitter, "position", position);
  hitter["bats"] = line.bats;
  hitter["pa"] = line.pa;
  hitter["avg"] = line.avg;
  hitter["ops"] = line.ops;
  hitter["hr"] = line.hr;
  return hitter;
}

// Builds one team's block. `side`, `units` and `program` must describe the same team: nothing here
// checks it, and a mix-up would pair one school's record with another's lineup.
Json preview_team(db::Connection& connection, const std::vector<ConferenceStandings>& tables,
                  const engine::sim::Side& side, const TeamUnits& units, std::int64_t program,
                  std::int64_t year) {
  // Looked up first, so a program without a standings row fails before the starter and hitters are
  // read.
  const StandingsRow& row = standings_row(tables, program);
  Json team{
      {"program_id", program},
      {"school", row.school},
      {"w", row.w},
      {"l", row.l},
      {"conf_w", row.conf_w},
      {"conf_l", row.conf_l},
      {"rpi_rank", row.rpi_rank ? Json(*row.rpi_rank) : Json(nullptr)},
      {"last10", won_lost_json(row.last10)},
      {"streak", row.streak},
      {"starter", probable_starter_json(load_probable_starter(connection, side.starter.id, year))}};
  projection::write_units_field(team, units);
  Json lineup = Json::array();
  // One read per lineup entry, appended in lineup order, so the array position is the only record
  // of the batting order.
  for (const auto& entry : side.lineup)
    lineup.push_back(
        hitter_json(load_hitter_line(connection, entry.hitter.id, year), entry.position));
  team["lineup"] = std::move(lineup);
  return team;
}

// The home side's chance from the gap in team strength, with the home edge.
double home_win(const TeamUnits& away, const TeamUnits& home) {
  // Home minus away: a positive gap favours the home side.
  const double gap =
      engine::projection::team_strength(home) - engine::projection::team_strength(away);
  // A logistic curve, so the result stays between 0 and 1. Equal strengths give 1 / (1 +
  // exp(-0.149)), about 0.537; a gap of 1 gives about 0.593 and a gap of -1 about 0.481.
  return 1.0 / (1.0 + std::exp(-(gap * 0.226 + 0.149)));
}

// Weeks count from 1 and hold seven days from day 0: day 13 is in week 2, day 14 in week 3.
Json meeting_json(const Meeting& meeting) {
  return Json{{"game_id", meeting.game_id},
              {"week", engine::floor_div<std::int32_t>(meeting.day, 7) + 1},
              {"weekday", engine::season::weekday_name(meeting.day)},
              {"stage", meeting.stage},
              {"home_id", meeting.home_id},
              {"home_runs", meeting.home_runs},
              {"away_runs", meeting.away_runs}};
}

// Checks the game first, then prepares both sides, rates them and adds standings and meetings. A
// game outside the season is an error, while a played one is answered with null.
Json game_preview(OpenSave& save, const std::int64_t& game_id) {
  db::Connection& connection = save.connection;
  const std::int64_t year = save::load_game_row(connection).year;
  const auto slate = load_season_game(connection, game_id, year);
  if (!slate) throw AppError::fixed("that game isn't on this season's slate");
  if (slate->played) return Json(nullptr);
  const season::DayGame& game = slate->game;
  const auto day = engine::day_number(game.day);
  // Index 0 is the away side and index 1 the home side; the units, the chance and the team blocks
  // below rely on that order.
  const auto sides = gameday::prepare_game_sides(connection, game, day, std::nullopt, std::nullopt);
  const TeamUnits units[2] = {engine::projection::team_units_for_game(sides[0]),
                              engine::projection::team_units_for_game(sides[1])};
  const double chance = home_win(units[0], units[1]);
  // Held until both team blocks are built, as standings_row hands out references into these
  // tables.
  const auto tables = kept_standings(connection, year);
  Json teams = Json::array();
  teams.push_back(preview_team(connection, *tables, sides[0], units[0], game.away_id, year));
  teams.push_back(preview_team(connection, *tables, sides[1], units[1], game.home_id, year));
  Json meetings = Json::array();
  // Either program may have hosted, so each meeting carries its own home id instead of following
  // this game's sides.
  for (const Meeting& meeting : load_meetings(connection, year, game.home_id, game.away_id))
    meetings.push_back(meeting_json(meeting));
  return Json{{"id", game.id},
              {"week", engine::floor_div<std::int32_t>(day, 7) + 1},
              {"weekday", engine::season::weekday_name(day)},
              {"stage", game.stage},
              {"conference", slate->conference},
              {"rival", is_rivalry(connection, game.home_id, game.away_id)},
              {"teams", std::move(teams)},
              {"home_win", chance},
              {"meetings", std::move(meetings)}};
}

const dispatch::Command<"game_preview"> game_preview_cmd(dispatch::argument<std::int64_t>("gameId"),
                                                         game_preview);

}  // namespace
}  // namespace app::results
