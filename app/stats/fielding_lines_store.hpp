#pragma once
// Players' fielding lines by position: closed years from player_fielding, the year in play
// summed from its box lines (the whole year from its running sums), each made league-relative with
// the context of its year.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/league_totals_store.hpp"
#include "engine/stats/season_line.hpp"

namespace app::stats {

// Which lines to read: one player (every year and program), one program in one year, one
// year, or all.
struct FieldingFilter {
  std::optional<std::int64_t> player_id;
  std::optional<std::int64_t> program_id;
  std::optional<std::int64_t> year;

  static FieldingFilter player(std::int64_t id) { return {id, std::nullopt, std::nullopt}; }
  static FieldingFilter program_year(std::int64_t program, std::int64_t year) {
    return {std::nullopt, program, year};
  }
  static FieldingFilter of_year(std::int64_t year) { return {std::nullopt, std::nullopt, year}; }
  static FieldingFilter all() { return {}; }
};

using FieldingByPlayer = std::map<std::int64_t, std::vector<engine::stats::FieldingLine>>;

// Stored lines ordered by year, games descending, position; then, when the filter covers the
// year in play and it is not closed, its box-line sums ordered by games descending, position.
// A line of a year without a context keeps its raw values.
FieldingByPlayer load_fielding_lines(db::Connection& connection, const FieldingFilter& filter,
                                     std::int64_t year_in_play, const ContextsByYear& contexts);

// The rows as lines by player, in their order, each made league-relative with its year's context.
FieldingByPlayer fielding_lines_of(const std::vector<FieldingRow>& rows,
                                   const ContextsByYear& contexts);

}  // namespace app::stats
