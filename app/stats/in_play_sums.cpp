/*
 * Keeps one year's running sums for a connection and decides when they can be used again. Each
 * load compares a stamp of the source tables: the same year and stamp returns the kept object, and
 * anything else reads afresh. After a committed day the kept sums are copied, increased and kept
 * under a new stamp, provided they were kept at the stamp taken before the day's writes.
 */
#include "app/stats/in_play_sums.hpp"

#include <sqlite3.h>

#include <string_view>
#include <utility>

#include "app/db/rows.hpp"

namespace app::stats {
namespace {

// Every table the sums read.
constexpr std::string_view kTables[] = {"player_year_batting", "player_year_pitching", "players",
                                        "games", "seasons"};

// Holds a single year, so keeping another one replaces it.
struct KeptSums {
  std::int64_t year = 0;
  db::detail::TablesStamp stamp{-1, -1, -1};
  std::shared_ptr<const InPlaySums> sums;
};

// SQLite turns autocommit off while a transaction is open, so 0 means one is.
bool in_transaction(db::Connection& connection) {
  return sqlite3_get_autocommit(connection.handle()) == 0;
}

}  // namespace

db::detail::TablesStamp in_play_sums_stamp(db::Connection& connection) {
  return db::detail::tables_stamp(connection, kTables);
}

std::shared_ptr<const InPlaySums> load_in_play_sums(db::Connection& connection, std::int64_t year) {
  KeptSums& kept = db::kept_slot_of<KeptSums>(connection);
  // Taken before the reads, so that a change made during them shows when the stamp is compared
  // again below.
  const db::detail::TablesStamp stamp = in_play_sums_stamp(connection);
  if (kept.sums && kept.year == year && kept.stamp == stamp) return kept.sums;
  auto sums = std::make_shared<InPlaySums>();
  sums->players = read_player_year_sums(connection, year);
  {
    // Only the players with a line of the year are valued.
    auto query = connection.cached(
        "SELECT id, position FROM players WHERE id IN (SELECT player_id FROM "
        "player_year_batting WHERE year = ?1 UNION SELECT player_id FROM player_year_pitching "
        "WHERE year = ?1)");
    query->bind(1, year);
    sums->positions = db::load_id_text_map(*query);
  }
  sums->games = load_games_map(connection, engine::stats::Span::season(year), year);
  auto seasons = connection.cached("SELECT EXISTS (SELECT 1 FROM seasons WHERE year = ?1)");
  seasons->bind(1, year);
  seasons->step();
  // EXISTS gives one row holding 0 or 1; 0 means the year has no seasons row, so games holds
  // played games.
  sums->games_played = db::strict_int(*seasons, 0) == 0;
  // Sums read inside a transaction could be rolled back, and a moved stamp means the reads may be
  // mixed. In both cases the caller still gets the sums, but they are not kept.
  if (!in_transaction(connection) && in_play_sums_stamp(connection) == stamp)
    kept = KeptSums{year, stamp, sums};
  return sums;
}

void add_committed_day_sums(db::Connection& connection, std::int64_t year,
                            const db::detail::TablesStamp& before, const PlayerDaySums& players,
                            const std::map<std::int64_t, std::int64_t>& played_games) {
  KeptSums& kept = db::kept_slot_of<KeptSums>(connection);
  if (in_transaction(connection)) {
    kept = KeptSums{};
    return;
  }
  // Once the year has season rows, games comes from those, and adding played games to it would mix
  // two counts.
  if (!kept.sums || kept.year != year || kept.stamp != before || !kept.sums->games_played) {
    // Read afresh once, so the reads after this game day and the next calls find them kept.
    kept = KeptSums{};
    load_in_play_sums(connection, year);
    return;
  }
  // A reader may still hold the kept sums: those are left as they were.
  auto sums = std::make_shared<InPlaySums>(*kept.sums);
  add_player_sums(sums->players, players);
  auto position = connection.cached("SELECT position FROM players WHERE id = ?1");
  const auto add_position = [&](std::int64_t player) {
    // Only players new to the sums are looked up, and an id without a players row gets no
    // position.
    if (sums->positions.count(player)) return;
    position->reset();
    position->bind(1, player);
    if (position->step()) sums->positions.emplace(player, db::strict_text(*position, 0));
  };
  for (const auto& [key, values] : players.batting) add_position(std::get<0>(key));
  for (const auto& [key, values] : players.pitching) add_position(key.first);
  // A program's entry starts at 0, so 4 kept games and 1 played give 5, and a first game gives 1.
  for (const auto& [program, games] : played_games) sums->games[{program, year}] += games;
  // The stamp is taken anew because the day's writes moved it; under the old one the next load
  // would read everything again.
  kept = KeptSums{year, in_play_sums_stamp(connection), std::move(sums)};
}

}  // namespace app::stats
