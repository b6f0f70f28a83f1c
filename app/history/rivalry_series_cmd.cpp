// rivalry_series: the whole series of a program against one rival: the summary, the record
// year by year and every postseason meeting, latest first. Null for a program that is no
// rival. Only reads.
#include <map>

#include "app/dispatch/command.hpp"
#include "app/history/rival.hpp"
#include "app/history/rivalry_store.hpp"

namespace app::history {
namespace {

struct SeriesArgs {
  std::int64_t program_id = 0;
  std::int64_t rival_id = 0;
};

// The names are the argument keys of the command; both ids are read as 64-bit integers.
SeriesArgs read_series(const dispatch::Args& args) {
  return {args.get<std::int64_t>("programId"), args.get<std::int64_t>("rivalId")};
}

// Totals of one year, seen from the program's side. Runs are summed in 64 bits, wider than the win
// and loss counts.
struct SeriesSeason {
  std::uint32_t w = 0, l = 0;
  std::uint64_t runs_for = 0, runs_against = 0;
};

// Groups the games by year. The map sorts its keys, so the array runs from the oldest year to the
// newest whatever the order of the games, and a year without a meeting has no entry.
Json seasons_json(const std::vector<HeadToHeadGame>& games) {
  std::map<std::int64_t, SeriesSeason> seasons;
  for (const HeadToHeadGame& game : games) {
    SeriesSeason& season = seasons[game.year];
    (game.won() ? season.w : season.l) += 1;
    season.runs_for += game.runs_for;
    season.runs_against += game.runs_against;
  }
  Json array = Json::array();
  for (const auto& [year, season] : seasons)
    array.push_back({{"year", year},
                     {"w", season.w},
                     {"l", season.l},
                     {"runs_for", season.runs_for},
                     {"runs_against", season.runs_against}});
  return array;
}

Json postseason_json(db::Connection& connection, const SeriesArgs& args,
                     const std::vector<HeadToHeadGame>& games) {
  Json array = Json::array();
  // The games come oldest first, so walking backwards puts the latest meeting at the front.
  for (auto it = games.rbegin(); it != games.rend(); ++it) {
    const HeadToHeadGame& game = *it;
    if (game.stage == "regular") continue;
    // won() is told from the side of args.program_id, so a win there makes the rival the loser.
    // ended_season is then asked about that side only, with the year and id of this game.
    const std::int64_t loser = game.won() ? args.rival_id : args.program_id;
    array.push_back({{"game_id", game.id},
                     {"year", game.year},
                     {"stage", game.stage},
                     {"home", game.home},
                     {"runs_for", game.runs_for},
                     {"runs_against", game.runs_against},
                     {"eliminated", ended_season(connection, loser, game.year, game.id)}});
  }
  return array;
}

Json rivalry_series(OpenSave& save, const SeriesArgs& args) {
  db::Connection& connection = save.connection;
  // The program's rivalries are loaded first because they decide whether there is a series to show
  // and also supply the since year and heat used below.
  const std::vector<RivalOf> rivals = load_rivals(connection, args.program_id);
  const auto rival = std::find_if(rivals.begin(), rivals.end(),
                                  [&](const RivalOf& r) { return r.rival_id == args.rival_id; });
  // The null reply comes before any games are read, so a past opponent that is not a current rival
  // gets null too.
  if (rival == rivals.end()) return nullptr;
  // The loader takes a list of opponents, so the single rival is passed as an array of one.
  const std::int64_t opponents[] = {args.rival_id};
  auto by_opponent = load_head_to_head(connection, args.program_id, opponents);
  const std::vector<HeadToHeadGame> games = std::move(by_opponent[args.rival_id]);
  Json reply = Json::object();
  Json seasons = seasons_json(games);
  Json postseason = postseason_json(connection, args, games);
  // The share is measured against the hottest rivalry of the whole table, not the hottest of this
  // program.
  reply["rival"] = write_rival(build_rival(connection, args.rival_id, rival->since, rival->heat,
                                           games, max_rivalry_heat(connection)));
  reply["seasons"] = std::move(seasons);
  reply["postseason"] = std::move(postseason);
  return reply;
}

// Ties the command name to its argument reader and its handler; the reader's result is what the
// handler receives as args.
const dispatch::Command<"rivalry_series"> rivalry_series_cmd(read_series, rivalry_series);

}  // namespace
}  // namespace app::history
