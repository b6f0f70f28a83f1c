#pragma once
// The per-line inputs of the record book that are not counts: a season line's WAR (stored once
// its year is closed, computed for the year in play) and the FIP constant's weight.
#include <cstdint>
#include <map>
#include <string>

#include "app/db/connection.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_context_store.hpp"
#include "engine/stats/season_line.hpp"
#include "engine/stats/span.hpp"

namespace app::stats {

class LineValuer {
 public:
  // Loads the league contexts and, unless the span is a season other than the year in play or
  // that year is closed, what the year in play's WAR needs.
  LineValuer(db::Connection& connection, const engine::stats::Span& span,
             std::int64_t year_in_play);

  // Values stored lines only: the year in play's rows come valued from load_in_play_rows, so
  // nothing of that year is read but its context.
  static LineValuer for_stored_lines(db::Connection& connection, std::int64_t year_in_play);

  // The stored WAR; for a line of the year in play without one, computed; else none.
  engine::stats::WarBreakdown war(const engine::stats::SeasonStatLine& line) const;

  // The line's outs times its year's FIP constant, over three (0 without a context).
  double fip_part(const engine::stats::SeasonStatLine& line) const;

 private:
  const engine::stats::LeagueContext* context(std::int64_t year) const;

  std::int64_t year_in_play_;
  ContextsByYear contexts_;
  std::map<std::int64_t, std::string> positions_;
  FieldingByPlayer fielding_;
};

}  // namespace app::stats
