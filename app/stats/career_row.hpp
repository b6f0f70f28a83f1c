#pragma once
// How the record book sums a career: season lines added one by one into a row, in the order
// they are given (the sums of the decimals depend on it).
#include "app/stats/line_valuer.hpp"
#include "engine/stats/season_line.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// Adds `line` to `row`; `first` when the row has no line yet. The career's program is that of
// its latest season (the last given when years tie).
void add_career_line(engine::stats::StatRow& row, bool first,
                     const engine::stats::SeasonStatLine& line, const LineValuer& valuer);

// The same for a season's row already valued (its WAR and FIP part those of its line).
void add_career_season(engine::stats::StatRow& row, bool first,
                       const engine::stats::StatRow& season);

}  // namespace app::stats
