#pragma once
// Each player's box-line sums of the year in play (player_year_batting, player_year_pitching),
// kept so the year's leaders and WAR read a row a player instead of every box line of the year.
// Whatever writes a day's box lines adds their sums here in the same transaction (the day sums
// of league_days_store carry them); closing the year drops its rows.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/league_totals_store.hpp"
#include "engine/sim/game_result.hpp"
#include "engine/stats/season_line.hpp"

namespace app::stats {

// Lines summed by player (a day's, or every day of a day-loop call), as the box lines store them.
struct PlayerDaySums {
  // By (player, program, position code or "" for none): lines, then pa, ab, r, h, doubles,
  // triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e, then oaa, fld, rng, arm, frm in
  // thousandths.
  std::map<std::tuple<std::int64_t, std::int64_t, std::string_view>, std::array<std::int64_t, 24>>
      batting;
  // By (player, program): lines, starts, wins, losses, saves, outs, h, r, er, bb, so, hr, hbp,
  // then def in thousandths.
  std::map<std::pair<std::int64_t, std::int64_t>, std::array<std::int64_t, 14>> pitching;
};

// Adds one side's lines of a finished game, played for `program_id`.
void add_player_lines(PlayerDaySums& sums, std::int64_t program_id,
                      const engine::sim::TeamResult& team);

// Adds `more` (sums of other games) to `sums`.
void add_player_sums(PlayerDaySums& sums, const PlayerDaySums& more);

// Adds the day's sums to the stored rows of the year.
void add_player_year_sums(db::Transaction& transaction, std::int64_t year,
                          const PlayerDaySums& sums);

// Sums again from the year's box lines the rows of every player with a line on `day`, or of
// every player when no day is given; a second call leaves the same rows.
void refresh_player_year(db::Transaction& transaction, std::int64_t year,
                         std::optional<std::int64_t> day);

// Drops the rows of `year`, once its player seasons are stored.
void drop_player_year(db::Transaction& transaction, std::int64_t year);

// The year's stored rows as they stand, one a (player, program, position) and (player, program).
PlayerDaySums read_player_year_sums(db::Connection& connection, std::int64_t year);

// The lines of `year` that `sums` give, by player id then program id, without WAR; a count out
// of range is a damaged save.
std::vector<engine::stats::SeasonStatLine> player_year_lines(const PlayerDaySums& sums,
                                                             std::int64_t year);

// The fielding rows (positions taken) of `year` that `sums` give, by games descending, position,
// player, then program.
std::vector<FieldingRow> player_year_fielding(const PlayerDaySums& sums, std::int64_t year);

// The year's lines by player id then program id, as its box lines sum them, without WAR.
std::vector<engine::stats::SeasonStatLine> load_player_year_lines(db::Connection& connection,
                                                                  std::int64_t year);

// The year's fielding rows (positions taken), by games descending then position.
std::vector<FieldingRow> load_player_year_fielding(db::Connection& connection, std::int64_t year);

}  // namespace app::stats
