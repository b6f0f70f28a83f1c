#pragma once
// The year in play's running sums as its player_year rows hold them, each summed player's listed
// position and each program's played games, kept beside the connection while none of the tables
// they come from changes. The day loop adds what its call played once it has committed, so the
// first read after a game day reads none of them again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/db/connection.hpp"
#include "app/db/kept_value.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/season_rows.hpp"

namespace app::stats {

struct InPlaySums {
  PlayerDaySums players;
  // Players with a row of the year, by id.
  std::map<std::int64_t, std::string> positions;
  // By (program, year): the season rows' games, or the played games while the year has none.
  GamesMap games;
  bool games_played = true;
};

// The kept sums of `year`, else read from the save (kept when read outside a transaction).
std::shared_ptr<const InPlaySums> load_in_play_sums(db::Connection& connection, std::int64_t year);

// What the sums are kept at: taken by the day loop before its first write.
db::detail::TablesStamp in_play_sums_stamp(db::Connection& connection);

// Adds a committed day-loop call's player sums and played games (by program) to the sums kept
// at `before`; sums kept at any other stamp are read again from the save. Inside an open
// transaction (which may yet be rolled back) the sums are dropped.
void add_committed_day_sums(db::Connection& connection, std::int64_t year,
                            const db::detail::TablesStamp& before, const PlayerDaySums& players,
                            const std::map<std::int64_t, std::int64_t>& played_games);

}  // namespace app::stats
