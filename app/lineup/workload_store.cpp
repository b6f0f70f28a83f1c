/*
 * Loads recent pitching and batting lines into per-player lists in memory. Both loaders go through
 * recent_lines, which picks the league query or the two-program query and binds its parameters;
 * they then step through the rows and append to the player's list, so the ORDER BY of the SQL
 * becomes the order of each list. Nothing is written.
 */
#include "app/lineup/workload_store.hpp"

#include <algorithm>
#include <limits>

#include "app/db/rows.hpp"
#include "engine/day_number.hpp"
#include "engine/parse_error.hpp"

namespace app::lineup {
namespace {

// The league's lines, or (with ?3 and ?4) those of the two programs' rostered players, read
// through the players' index instead of every game of the window. A player has one line per
// game, so each player's lines come in the same order either way.
constexpr const char* kPitchCounts =
    "SELECT pl.player_id, g.day, pl.pitches FROM pitching_lines pl JOIN games g ON g.id = "
    "pl.game_id\n"
    "WHERE g.year = ?1 AND g.day >= ?2 AND g.home_runs IS NOT NULL ORDER BY g.day, g.id, pl.seq";
// In SQLite, CROSS JOIN keeps the tables in the written order: players first, then their lines,
// then the games. A plain JOIN would let the planner start from the games instead.
constexpr const char* kProgramPitchCounts =
    "SELECT pl.player_id, g.day, pl.pitches FROM players p CROSS JOIN pitching_lines pl ON "
    "pl.player_id = p.id CROSS JOIN games g ON g.id = pl.game_id\n"
    "WHERE p.status = 'rostered' AND p.program_id IN (?3, ?4) AND g.year = ?1 AND g.day >= ?2 "
    "AND g.home_runs IS NOT NULL ORDER BY g.day, g.id, pl.seq";
constexpr const char* kBattingUsage =
    "SELECT b.player_id, g.day, b.position, b.entered, g.id, (SELECT seed FROM game WHERE id = "
    "1)\n"
    "FROM batting_lines b JOIN games g ON g.id = b.game_id\n"
    "WHERE g.year = ?1 AND g.day >= ?2 AND g.home_runs IS NOT NULL ORDER BY g.day, g.id, b.slot";
// Column order must match kBattingUsage, since one loop reads both by number; the save's seed
// comes along as column 5 of each row.
constexpr const char* kProgramBattingUsage =
    "SELECT b.player_id, g.day, b.position, b.entered, g.id, (SELECT seed FROM game WHERE id = "
    "1)\n"
    "FROM players p CROSS JOIN batting_lines b ON b.player_id = p.id CROSS JOIN games g ON "
    "g.id = b.game_id\n"
    "WHERE p.status = 'rostered' AND p.program_id IN (?3, ?4) AND g.year = ?1 AND g.day >= ?2 "
    "AND g.home_runs IS NOT NULL ORDER BY g.day, g.id, b.slot";

db::CachedStatement recent_lines(db::Connection& connection, const char* league_sql,
                                 const char* programs_sql, std::int64_t year, std::int32_t since,
                                 const ProgramPair& programs) {
  auto rows = connection.cached(programs ? programs_sql : league_sql);
  rows->bind_all(year, static_cast<std::int64_t>(since));
  // ?3 and ?4 exist only in the two-program text, so they are bound only for it.
  if (programs) rows->bind(3, (*programs)[0]).bind(4, (*programs)[1]);
  return rows;
}

std::int32_t day_column(const db::Statement& row, int column) {
  return engine::day_number(db::strict_int(row, column));
}

// Only a ParseError turns into an empty position; any other exception passes on to the caller.
std::optional<engine::Position> appearance_position(const db::Statement& row, int column) {
  try {
    return engine::parse_position(db::strict_text(row, column));
  } catch (const engine::ParseError&) {
    return std::nullopt;
  }
}

}  // namespace

engine::sim::PitchCounts load_recent_pitch_counts(db::Connection& connection, std::int64_t year,
                                                  std::int32_t since, const ProgramPair& programs) {
  auto rows = recent_lines(connection, kPitchCounts, kProgramPitchCounts, year, since, programs);
  engine::sim::PitchCounts counts;
  while (rows->step()) {
    // Limits the stored count before it is narrowed to 32 bits: -3 becomes 0 and 5000000000
    // becomes 4294967295 rather than wrapping round.
    const std::int64_t pitches = std::clamp<std::int64_t>(
        db::strict_int(*rows, 2), 0, std::numeric_limits<std::uint32_t>::max());
    counts[db::strict_int(*rows, 0)].push_back(
        {day_column(*rows, 1), static_cast<std::uint32_t>(pitches)});
  }
  return counts;
}

engine::sim::BattingUsage load_recent_batting_usage(db::Connection& connection, std::int64_t year,
                                                    std::int32_t since,
                                                    const ProgramPair& programs) {
  auto rows = recent_lines(connection, kBattingUsage, kProgramBattingUsage, year, since, programs);
  engine::sim::BattingUsage usage;
  while (rows->step()) {
    const std::int64_t player = db::strict_int(*rows, 0);
    // The fatigue is computed from the row's own day, position, game id and player together with
    // the seed, so no other loaded row is passed in.
    usage[player].push_back(engine::sim::appearance_fatigue(
        day_column(*rows, 1), appearance_position(*rows, 2), rows->is_null(3),
        static_cast<std::uint64_t>(db::strict_int(*rows, 5)), db::strict_int(*rows, 4), player));
  }
  return usage;
}

}  // namespace app::lineup
