// home_week: a program's remaining games of the coming week with both probable starters, and
// its RPI rank after each week played. Read-only; kept as reply text until the next write, as
// the ranks rate the whole year's results.
#include "app/dispatch/command.hpp"
#include "app/dispatch/kept_reply.hpp"
#include "app/results/probable_starter_store.hpp"
#include "app/results/week_games_store.hpp"
#include "app/results/week_ranks.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"
#include "engine/season/calendar.hpp"

namespace app::results {
namespace {

std::int64_t week_index(std::int64_t day) { return engine::floor_div<std::int64_t>(day, 7); }

// From the first remaining game: a regular-season game opens the run of regular-season games
// of its week; any other stage stands alone.
std::vector<SlateGame> coming_week(std::vector<SlateGame> remaining) {
  if (remaining.empty()) return remaining;
  const SlateGame& first = remaining.front();
  std::size_t taken = 1;
  if (first.game.stage == "regular")
    while (taken < remaining.size() && remaining[taken].game.stage == "regular" &&
           week_index(remaining[taken].game.day) == week_index(first.game.day))
      ++taken;
  remaining.resize(taken);
  return remaining;
}

Json build_home_week(db::Connection& connection, std::int64_t program) {
  const std::int64_t year = save::load_game_row(connection).year;
  const auto week = coming_week(load_remaining_games(connection, program, year));
  Json games = Json::array();
  for (const SlateGame& slate : week) {
    const season::DayGame& game = slate.game;
    const bool home = game.home_id == program;
    const auto starters = probable_starter_ids(connection, game);
    const ProbableStarter ours = load_probable_starter(connection, starters[home ? 1 : 0], year);
    const ProbableStarter theirs = load_probable_starter(connection, starters[home ? 0 : 1], year);
    const auto day = engine::day_number(game.day);
    games.push_back(Json{{"game_id", game.id},
                         {"day", day},
                         {"week", engine::day_number(week_index(week.front().game.day) + 1)},
                         {"weekday", engine::season::weekday_name(day)},
                         {"stage", game.stage},
                         {"home", home},
                         {"conference", slate.conference},
                         {"opponent_id", home ? game.away_id : game.home_id},
                         {"ours", probable_starter_json(ours)},
                         {"theirs", probable_starter_json(theirs)}});
  }
  Json ranks = Json::array();
  for (const auto& [number, rank] : week_ranks(load_regular_results(connection, year), program))
    ranks.push_back(Json{{"week", number}, {"rank", rank}});
  return Json{{"games", std::move(games)}, {"rpi", std::move(ranks)}};
}

struct KeptHomeWeek {};

dispatch::Answered home_week(OpenSave& save, const std::int64_t& program) {
  return dispatch::kept_reply<KeptHomeWeek>(
      save.connection, program, [&] { return build_home_week(save.connection, program); });
}

const dispatch::Command<"home_week"> home_week_cmd(dispatch::argument<std::int64_t>("programId"),
                                                   home_week);

}  // namespace
}  // namespace app::results
