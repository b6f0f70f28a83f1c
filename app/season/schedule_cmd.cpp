// schedule and national_games: the season's games as lists, one program's with its results and
// one week's across the league. Read-only.
#include "app/dispatch/command.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/schedule_store.hpp"
#include "engine/season/calendar.hpp"

namespace app::season {
namespace {

// An absent count becomes JSON null, which keeps an unplayed game apart from one with 0 runs.
Json optional_count(const std::optional<std::uint32_t>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// Runs are already seen from the program's side here, so `runs_for` needs no look at `home`.
Json schedule_row_json(const ScheduleRow& row) {
  return Json{{"id", row.id},
              {"day", row.day},
              {"week", row.week},
              {"weekday", row.weekday},
              {"stage", row.stage},
              {"home", row.home},
              {"conference", row.conference},
              {"opponent_id", row.opponent_id},
              {"opponent", row.opponent},
              {"runs_for", optional_count(row.runs_for)},
              {"runs_against", optional_count(row.runs_against)},
              {"managed", row.managed},
              {"rival", row.rival}};
}

// `week` comes from the request because NationalGame does not carry it; the games were selected by
// that same week, so one value fits the whole list. The weekday is worked out from the day.
Json national_game_json(const NationalGame& game, std::int32_t week) {
  return Json{{"id", game.id},
              {"day", game.day},
              {"week", week},
              {"weekday", engine::season::weekday_name(game.day)},
              {"home_id", game.home_id},
              {"home", game.home},
              {"away_id", game.away_id},
              {"away", game.away},
              {"home_runs", optional_count(game.home_runs)},
              {"away_runs", optional_count(game.away_runs)},
              {"home_hits", optional_count(game.home_hits)},
              {"away_hits", optional_count(game.away_hits)},
              {"home_errors", optional_count(game.home_errors)},
              {"away_errors", optional_count(game.away_errors)},
              {"conference", game.conference},
              {"rival", game.rival}};
}

std::int64_t read_program(const dispatch::Args& args) {
  return args.get<std::int64_t>("programId");
}

// The year comes from the game row, so the list covers the current season only. It starts as an
// empty array, and a program without games therefore answers [] and not null.
Json schedule(OpenSave& save, const std::int64_t& program) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  Json list = Json::array();
  for (const auto& row : load_team_schedule(save.connection, program, year))
    list.push_back(schedule_row_json(row));
  return list;
}

std::int32_t read_week(const dispatch::Args& args) { return args.get<std::int32_t>("week"); }

Json national_games(OpenSave& save, const std::int32_t& week) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  Json list = Json::array();
  // A week outside 1 to kRegularSeasonWeeks answers an empty list without a query; week 0, for
  // example, would otherwise ask for days -7 to -1.
  if (week < 1 || week > engine::season::kRegularSeasonWeeks) return list;
  for (const auto& game : load_national_games(save.connection, year, week))
    list.push_back(national_game_json(game, week));
  return list;
}

// Each command pairs a reader with its handler: what read_program or read_week returns is the type
// the handler takes as its second parameter, so the two must change together.
const dispatch::Command<"schedule"> schedule_cmd(read_program, schedule);
const dispatch::Command<"national_games"> national_games_cmd(read_week, national_games);

}  // namespace
}  // namespace app::season
