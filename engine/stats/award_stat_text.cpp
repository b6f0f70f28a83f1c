/*
 * Formats season numbers as the short texts of an award row. Small helpers turn counts into rates
 * and handle a zero denominator before dividing, and the line and cell builders combine them for a
 * hitter, a pitcher or a fielder.
 */
#include "engine/stats/award_stat_text.hpp"

#include <cstdio>

namespace engine::stats {
namespace {

std::string fixed(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Per-outs rate with two decimals, "---" without outs.
std::string per_outs(std::uint64_t count, double outs_per_unit, std::uint32_t outs) {
  if (outs == 0) return "---";
  return fixed(static_cast<double>(count) * outs_per_unit / static_cast<double>(outs), "%.2f");
}

std::string count(std::uint64_t value) { return std::to_string(value); }

}  // namespace

std::string rate_text(std::uint64_t numerator, std::uint64_t denominator) {
  if (denominator == 0) return "---";
  std::string text =
      fixed(static_cast<double>(numerator) / static_cast<double>(denominator), "%.3f");
  // Only a leading "0." loses its zero, so 0.345 becomes .345 and 1.000 stays whole.
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

std::string innings_text(std::uint64_t outs) {
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

std::string era_text(std::uint32_t earned_runs, std::uint32_t outs) {
  if (outs == 0) return "--";
  return fixed(static_cast<double>(earned_runs) * 27.0 / static_cast<double>(outs), "%.2f");
}

std::string one_decimal(double value) { return fixed(value, "%.1f"); }

std::string award_stat_line(bool pitcher, const SeasonBatting& batting,
                            const SeasonPitching& pitching) {
  if (!pitcher)
    return rate_text(batting.h, batting.ab) + ", " + count(batting.hr) + " HR, " +
           count(batting.rbi) + " RBI";
  const std::string rest =
      ", " + era_text(pitching.er, pitching.outs) + " ERA, " + count(pitching.so) + " SO";
  // Saves must exceed wins: 12 saves and 3 wins show "12 SV", but 4 of each show the win-loss
  // record.
  if (pitching.sv > pitching.w) return count(pitching.sv) + " SV" + rest;
  return count(pitching.w) + "-" + count(pitching.l) + rest;
}

StatCells award_stat_cells(bool pitcher, const SeasonBatting& b, const SeasonPitching& p,
                           double war) {
  if (pitcher)
    return {{{innings_text(p.outs), "IP"},
             {per_outs(std::uint64_t{p.bb} + p.h, 3.0, p.outs), "WHIP"},
             {per_outs(p.so, 27.0, p.outs), "K/9"},
             {count(p.g), "G"},
             {count(p.gs), "GS"},
             {count(p.bb), "BB"}}};
  const std::uint64_t on_base = std::uint64_t{b.h} + b.bb + b.hbp;
  // Sacrifice flies count as chances but not as times on base, so they lower the OBP.
  const std::uint64_t chances = std::uint64_t{b.ab} + b.bb + b.hbp + b.sf;
  // Hits already count one base each, so a double adds one more, a triple two and a homer three.
  // Ten hits with 2 doubles, 1 triple and 3 homers make 10 + 2 + 2 + 9 = 23.
  const std::uint64_t total_bases =
      std::uint64_t{b.h} + b.doubles + 2 * std::uint64_t{b.triples} + 3 * std::uint64_t{b.hr};
  return {{{rate_text(on_base, chances), "OBP"},
           {rate_text(total_bases, b.ab), "SLG"},
           {one_decimal(war), "WAR"},
           {count(b.g), "G"},
           {count(b.h), "H"},
           {count(b.sb), "SB"}}};
}

AwardStatText award_fielding_cells(std::span<const FieldingLine> rows, double war) {
  std::uint64_t g = 0, outs = 0, po = 0, a = 0, e = 0;
  double fld = 0.0, oaa = 0.0;
  for (const FieldingLine& row : rows) {
    g += row.g;
    outs += row.outs;
    po += row.po;
    a += row.a;
    e += row.e;
    fld += row.fld;
    oaa += row.oaa;
  }
  AwardStatText text;
  // The plus flag shows the sign of gains as well as losses. The last figure is the share of plays
  // made without an error: 200 putouts, 90 assists and 10 errors give 290 / 300, or .967.
  text.line = fixed(fld, "%+.1f") + " Fld, " + fixed(oaa, "%+.1f") + " OAA, " +
              rate_text(po + a, po + a + e) + " FPCT";
  text.cells = {{{innings_text(outs), "Inn"},
                 {count(g), "G"},
                 {one_decimal(war), "WAR"},
                 {count(po), "PO"},
                 {count(a), "A"},
                 {count(e), "E"}}};
  return text;
}

}  // namespace engine::stats
