#pragma once
// The short texts an award row shows: a stat line and six labelled cells, for a hitter, a
// pitcher or a fielder at one position. The award lists and the history timeline both use them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/stats/season_line.hpp"

namespace engine::stats {

// [value text, label], such as [".412", "OBP"].
using StatCell = std::pair<std::string, std::string>;
using StatCells = std::array<StatCell, 6>;

struct AwardStatText {
  std::string line;
  StatCells cells;
};

// The quotient with three decimals and no leading zero (.345, 1.000); "---" over 0.
std::string rate_text(std::uint64_t numerator, std::uint64_t denominator);

// Outs as whole innings, a point and the remaining outs (136 outs: "45.1").
std::string innings_text(std::uint64_t outs);

// Earned runs per 27 outs with two decimals ("0.95"); "--" without outs.
std::string era_text(std::uint32_t earned_runs, std::uint32_t outs);

// One decimal: "2.3", "-0.4".
std::string one_decimal(double value);

// Hitter: "{avg}, {hr} HR, {rbi} RBI"; pitcher: "{sv} SV, {era} ERA, {so} SO" when his saves
// exceed his wins, else "{w}-{l}, {era} ERA, {so} SO".
std::string award_stat_line(bool pitcher, const SeasonBatting& batting,
                            const SeasonPitching& pitching);

// Hitter: OBP, SLG, WAR, G, H, SB; pitcher: IP, WHIP, K/9, G, GS, BB (no WAR).
StatCells award_stat_cells(bool pitcher, const SeasonBatting& batting,
                           const SeasonPitching& pitching, double war);

// The summed rows: "{fld:+.1} Fld, {oaa:+.1} OAA, {fpct} FPCT" and Inn, G, WAR, PO, A, E.
AwardStatText award_fielding_cells(std::span<const FieldingLine> rows, double war);

}  // namespace engine::stats
