/*
 * Collects one year's played games and conference places for the rivalry heat. Finishes are loaded
 * first, because the both_regional flag is set while each game row is read. The games then go
 * through two passes: the first stores them and remembers the index of each program's last one,
 * the second uses those indexes to mark the losses that ended a season. The conference places are
 * read last and do not depend on the games.
 */
#include "app/history/rivalry_games_store.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/season/stage_finish.hpp"

namespace app::history {
namespace {

using engine::history::Finish;

constexpr const char* kFinishesSql = "SELECT program_id, finish FROM seasons WHERE year = ?1";
// All stages are read, since a program's last game can be found only among all its games. The
// ordering matters too: positions in the result stand for time.
constexpr const char* kGamesSql =
    "SELECT stage, home_id, away_id, home_runs, away_runs, linescore FROM games "
    "WHERE year = ?1 AND home_runs IS NOT NULL ORDER BY day, slot, id";
// The season's own conference wins over the program's present one, so a later move does not change
// an old year's places.
constexpr const char* kPlacesSql =
    "SELECT COALESCE(s.conference_id, p.conference_id), s.conf_rank, s.program_id "
    "FROM seasons s JOIN programs p ON p.id = s.program_id WHERE s.year = ?1 AND s.conf_rank <= 2";

constexpr std::uint32_t kInningsWithoutLinescore = 9;

// A negative count would turn into a huge one in the unsigned cast (-1 into 4294967295), so it is
// refused first.
std::uint32_t runs(const db::Statement& row, int column) {
  const std::int64_t value = db::strict_int(row, column);
  if (value < 0 || value > static_cast<std::int64_t>(UINT32_MAX))
    throw AppError::db("games column " + std::to_string(column) + " holds no run count");
  return static_cast<std::uint32_t>(value);
}

std::map<std::int64_t, Finish> load_finishes(db::Connection& connection, std::int64_t year) {
  std::map<std::int64_t, Finish> finishes;
  auto rows = connection.cached(kFinishesSql);
  rows->bind(1, year);
  while (rows->step())
    finishes[db::strict_int(*rows, 0)] =
        engine::history::read_stored_finish(db::strict_text(*rows, 1));
  return finishes;
}

// Rank and program id are grouped under year and conference, the form conference_top_two takes.
std::vector<engine::history::ConferenceTopTwo> load_top_two(db::Connection& connection,
                                                            std::int64_t year) {
  engine::season::ConferencePlaces places;
  auto rows = connection.cached(kPlacesSql);
  rows->bind(1, year);
  while (rows->step())
    places[{year, db::strict_int(*rows, 0)}].emplace_back(db::strict_int(*rows, 1),
                                                          db::strict_int(*rows, 2));
  return engine::season::conference_top_two(std::move(places));
}

}  // namespace

std::uint32_t linescore_innings(const std::optional<std::string>& linescore) {
  if (!linescore) return kInningsWithoutLinescore;
  // Entries are separated by commas, so "0,1,0|2,0,0" has two commas in the away part and gives 3.
  // Without a "|" the whole text is counted.
  const std::string_view away = std::string_view(*linescore).substr(0, linescore->find('|'));
  return static_cast<std::uint32_t>(std::count(away.begin(), away.end(), ',') + 1);
}

RivalryYear load_rivalry_games(db::Connection& connection, std::int64_t year) {
  const std::map<std::int64_t, Finish> finishes = load_finishes(connection, year);
  // A program with no season row this year counts as not having reached a regional.
  auto reached_regional = [&](std::int64_t program) {
    const auto found = finishes.find(program);
    return found != finishes.end() && found->second >= Finish::Regional;
  };

  RivalryYear result;
  std::map<std::int64_t, std::size_t> last_game;  // by program
  {
    auto rows = connection.cached(kGamesSql);
    rows->bind(1, year);
    while (rows->step()) {
      engine::history::RivalryGame game{
          .year = year,
          .home_id = db::strict_int(*rows, 1),
          .away_id = db::strict_int(*rows, 2),
          .home_runs = runs(*rows, 3),
          .away_runs = runs(*rows, 4),
          .innings = linescore_innings(rows->column_optional_text(5)),
          .stage_finish = engine::season::finish_from_stage(db::strict_text(*rows, 0))};
      game.both_regional = reached_regional(game.home_id) && reached_regional(game.away_id);
      // Later games overwrite earlier ones, so each program ends with the index of its last game.
      last_game[game.home_id] = result.games.size();
      last_game[game.away_id] = result.games.size();
      result.games.push_back(game);
    }
  }
  // This needs its own pass, because whether a game was a program's last is known only after all
  // rows are read.
  for (std::size_t i = 0; i < result.games.size(); ++i) {
    engine::history::RivalryGame& game = result.games[i];
    // Equal runs make the home side the loser.
    const std::int64_t loser = game.home_runs > game.away_runs ? game.away_id : game.home_id;
    // If a program loses postseason games at indexes 40 and 42 and 42 is its last, only 42 is
    // marked. The loser must also have a season row. The at() lookup cannot miss, since both sides
    // of every game were entered above.
    game.eliminated =
        game.stage_finish != Finish::None && finishes.contains(loser) && last_game.at(loser) == i;
  }
  result.top_two = load_top_two(connection, year);
  return result;
}

}  // namespace app::history
