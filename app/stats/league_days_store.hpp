#pragma once
// The league sums of each played day of a year, kept so the totals of the year in play are read
// from one row a day instead of every box line, and each program's team sums of the day beside
// them. Whatever writes a day's box lines adds them here in the same
// transaction (the day loop does, once a day's games are written).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "app/db/connection.hpp"
#include "app/season/games_store.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "engine/sim/game_result.hpp"
#include "engine/stats/league_totals.hpp"

namespace app::stats {

// The sums of the games written on one day, as their box lines store them: counts, and run
// values in thousandths.
struct DaySums {
  std::int64_t games = 0;
  // pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, then the pitchers' g, gs, outs, r, er,
  // hr, bb, hbp, so, def.
  std::array<std::int64_t, 20> counts{};
  // By position text: pa, outs, oaa, fld, rng, arm, frm.
  std::map<std::string, std::array<std::int64_t, 7>, std::less<>> fielding;
  // By program id, in the order of kProgramDayColumns: games batted in, the batting and
  // fielding counts, then the program's pitchers' counts.
  std::map<std::int64_t, std::array<std::int64_t, 21>> programs;
  // Each player's lines, added to the year's player rows with the day.
  PlayerDaySums players;
};

// Adds a finished game's lines, as write_game_result stores them, to the day's sums.
void add_game(DaySums& sums, const season::DayGame& game, const engine::sim::GameResult& result);

// Adds the day's sums to its stored row and its players' to their rows of the year (a day may be
// played in more than one call); the day loop calls it once a day's games are written. Nothing
// is written for a day without games.
void add_day_totals(db::Transaction& transaction, std::int64_t year, std::int64_t day,
                    const DaySums& sums);

// Replaces the stored sums of the day with the sums of its box lines, and the year's rows of its
// players with theirs, for box lines written without their DaySums; a second call for the same
// day leaves the same rows.
void refresh_day_totals(db::Transaction& transaction, std::int64_t year, std::int64_t day);

// The same for every day of the year.
void refresh_year_day_totals(db::Transaction& transaction, std::int64_t year);

// The totals of the year in play from its stored days: the sums of its box lines, zeros before
// its first game, fielding in code-text order of the positions.
engine::stats::LeagueTotals in_play_totals(db::Connection& connection, std::int64_t year);

struct ProgramBatting {
  std::uint32_t hits = 0;
  std::uint32_t home_runs = 0;
  std::uint32_t stolen_bases = 0;
  bool operator==(const ProgramBatting&) const = default;
};

// The columns of a program's stored day, in the order of DaySums::programs.
inline constexpr std::array<const char*, 21> kProgramDayColumns = {
    "games", "ab", "h", "doubles", "triples", "hr",  "bb",   "hbp",  "sf",   "sb",  "r",
    "po",    "a",  "e", "p_outs",  "p_h",     "p_r", "p_er", "p_bb", "p_so", "p_hr"};

// Each program's sums of its batting lines of the year, every stage, from its stored days; a
// program without lines has no entry.
std::unordered_map<std::int64_t, ProgramBatting> program_batting_totals(db::Connection& connection,
                                                                        std::int64_t year);

}  // namespace app::stats
