/*
 * Turns consecutive columns of a stored row into batting, pitching and WAR values. Each group
 * reader is given the index of its first column and goes by position alone, so a query has to
 * select the columns in the group's order. Counts share one range check, and values kept in
 * thousandths are divided by 1000.
 */
#include "app/stats/stat_columns.hpp"

#include <array>
#include <limits>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/stored_position.hpp"

namespace app::stats {

std::uint32_t read_count(const db::Statement& row, int column) {
  const std::int64_t value = db::strict_int(row, column);
  // The range is tested on the 64-bit value, before narrowing: 4294967296 would otherwise wrap to
  // 0 in the cast.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    const char* name = sqlite3_column_name(row.handle(), column);
    throw AppError::damaged("column " + std::to_string(column) + " (" + (name ? name : "?") +
                            ") is not a count (0-4294967295)");
  }
  return static_cast<std::uint32_t>(value);
}

std::uint32_t read_count_or_zero(const db::Statement& row, int column) {
  return row.is_null(column) ? 0 : read_count(row, column);
}

double read_thousandths_or_zero(const db::Statement& row, int column) {
  return row.is_null(column) ? 0.0 : static_cast<double>(db::strict_int(row, column)) / 1000.0;
}

engine::stats::SeasonBatting read_batting_columns(const db::Statement& row, int first) {
  engine::stats::SeasonBatting b;
  // Column first + i lands in the i-th member listed, so with first = 2 the hits come from column
  // 6. A change of order here without the same change in the queries would silently mix up the
  // statistics.
  const std::array counts = {&b.g,   &b.pa, &b.ab, &b.r,   &b.h,  &b.doubles, &b.triples, &b.hr,
                             &b.rbi, &b.bb, &b.so, &b.hbp, &b.sb, &b.cs,      &b.sf};
  for (std::size_t i = 0; i < counts.size(); ++i)
    *counts[i] = read_count(row, first + static_cast<int>(i));
  return b;
}

engine::stats::SeasonPitching read_pitching_columns(const db::Statement& row, int first) {
  engine::stats::SeasonPitching p;
  const std::array counts = {&p.g, &p.gs, &p.w,  &p.l,  &p.sv, &p.outs, &p.h,
                             &p.r, &p.er, &p.bb, &p.so, &p.hr, &p.hbp};
  for (std::size_t i = 0; i < counts.size(); ++i)
    *counts[i] = read_count_or_zero(row, first + static_cast<int>(i));
  // The 13 counts take first to first + 12, which puts def at first + 13.
  p.def = read_thousandths_or_zero(row, first + static_cast<int>(counts.size()));
  return p;
}

std::optional<engine::stats::WarBreakdown> read_war_columns(const db::Statement& row, int first) {
  // The total alone decides: while it is NULL the parts are not looked at, and once it is set a
  // NULL part reads as 0.
  if (row.is_null(first)) return std::nullopt;
  engine::stats::WarBreakdown war;
  war.war = static_cast<double>(db::strict_int(row, first)) / 1000.0;
  war.fielding = read_thousandths_or_zero(row, first + 1);
  war.arm = read_thousandths_or_zero(row, first + 2);
  war.framing = read_thousandths_or_zero(row, first + 3);
  return war;
}

engine::Position lookup_position(const std::map<std::int64_t, std::string>& positions,
                                 std::int64_t player_id) {
  const auto found = positions.find(player_id);
  if (found == positions.end()) return engine::Position::DesignatedHitter;
  return save::read_position(found->second);
}

}  // namespace app::stats
