#include "app/lineup/workload_store.hpp"

#include <algorithm>
#include <limits>

#include "app/db/rows.hpp"
#include "engine/parse_error.hpp"

namespace app::lineup {
namespace {

constexpr const char* kPitchCounts =
    "SELECT pl.player_id, g.day, pl.pitches FROM pitching_lines pl JOIN games g ON g.id = "
    "pl.game_id\n"
    "WHERE g.year = ?1 AND g.day >= ?2 AND g.home_runs IS NOT NULL ORDER BY g.day, g.id, pl.seq";
constexpr const char* kBattingUsage =
    "SELECT b.player_id, g.day, b.position, b.entered, g.id, (SELECT seed FROM game WHERE id = "
    "1)\n"
    "FROM batting_lines b JOIN games g ON g.id = b.game_id\n"
    "WHERE g.year = ?1 AND g.day >= ?2 AND g.home_runs IS NOT NULL ORDER BY g.day, g.id, b.slot";

std::int32_t day_column(const db::Statement& row, int column) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      db::strict_int(row, column), std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
}

std::optional<engine::Position> appearance_position(const db::Statement& row, int column) {
  try {
    return engine::parse_position(db::strict_text(row, column));
  } catch (const engine::ParseError&) {
    return std::nullopt;
  }
}

}  // namespace

engine::sim::PitchCounts load_recent_pitch_counts(db::Connection& connection, std::int64_t year,
                                                  std::int32_t since) {
  auto rows = connection.cached(kPitchCounts);
  rows->bind_all(year, static_cast<std::int64_t>(since));
  engine::sim::PitchCounts counts;
  while (rows->step()) {
    const std::int64_t pitches = std::clamp<std::int64_t>(
        db::strict_int(*rows, 2), 0, std::numeric_limits<std::uint32_t>::max());
    counts[db::strict_int(*rows, 0)].push_back(
        {day_column(*rows, 1), static_cast<std::uint32_t>(pitches)});
  }
  return counts;
}

engine::sim::BattingUsage load_recent_batting_usage(db::Connection& connection, std::int64_t year,
                                                    std::int32_t since) {
  auto rows = connection.cached(kBattingUsage);
  rows->bind_all(year, static_cast<std::int64_t>(since));
  engine::sim::BattingUsage usage;
  while (rows->step()) {
    const std::int64_t player = db::strict_int(*rows, 0);
    usage[player].push_back(engine::sim::appearance_fatigue(
        day_column(*rows, 1), appearance_position(*rows, 2), rows->is_null(3),
        static_cast<std::uint64_t>(db::strict_int(*rows, 5)), db::strict_int(*rows, 4), player));
  }
  return usage;
}

}  // namespace app::lineup
