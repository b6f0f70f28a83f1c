/*
 * Computes the record book's statistics from a summed row through one table of small accessor
 * functions. An accessor returns none where the figure has no meaning, such as a zero denominator,
 * and does not look at the qualifying minimums. ranked_value applies those first, for rate
 * statistics only, and then calls the accessor. Because ratios are taken from summed counts, a
 * career rate is weighted by playing time rather than being a mean of season rates.
 */
#include "engine/stats/stat_defs.hpp"

namespace engine::stats {
namespace {

using Value = std::optional<double>;

// Counts are summed wide, then made real; all arithmetic after that is real, so a
// strikeout pitcher's negative FIP term does not wrap.
double real(std::uint64_t count) { return static_cast<double>(count); }

Value quotient(std::uint64_t numerator, std::uint64_t denominator) {
  if (denominator == 0) return std::nullopt;
  return real(numerator) / real(denominator);
}

// Zero becomes none, so a player without a home run has no place on the home run board instead of
// a tie at 0.
Value count_value(std::uint32_t count) {
  if (count == 0) return std::nullopt;
  return real(count);
}

// The scale turns a per-out figure into one per nine innings (27 outs) or per inning (3 outs): 20
// earned runs in 180 outs give 27 x 20 / 180 = 3.0.
Value per_out(const StatRow& row, double scale, double numerator) {
  if (row.pitching.outs == 0) return std::nullopt;
  return scale * numerator / real(row.pitching.outs);
}

// An exact 0.0 is left out like a zero count, while negative values stay in. The row needs a plate
// appearance even though the runs come from fielding.
Value nonzero_run_value(const StatRow& row, double value) {
  if (row.batting.pa == 0 || value == 0.0) return std::nullopt;
  return value;
}

// Each hit already counts one base in h, so doubles add one more, triples two and homers three: 10
// hits with 2 doubles, 1 triple and 1 homer make 10 + 2 + 2 + 3 = 17.
std::uint64_t total_bases(const SeasonBatting& b) {
  return std::uint64_t{b.h} + b.doubles + 2 * std::uint64_t{b.triples} + 3 * std::uint64_t{b.hr};
}

std::uint64_t on_base_times(const SeasonBatting& b) { return std::uint64_t{b.h} + b.bb + b.hbp; }
std::uint64_t on_base_chances(const SeasonBatting& b) {
  return std::uint64_t{b.ab} + b.bb + b.hbp + b.sf;
}

Value obp(const StatRow& r) {
  return quotient(on_base_times(r.batting), on_base_chances(r.batting));
}
Value slg(const StatRow& r) { return quotient(total_bases(r.batting), r.batting.ab); }

Value babip(const StatRow& r) {
  const SeasonBatting& b = r.batting;
  const std::uint64_t in_play = std::uint64_t{b.ab} + b.sf;
  const std::uint64_t taken_out = std::uint64_t{b.so} + b.hr;
  // Must come before the subtraction below, which is unsigned and would wrap. With 100 at-bats, 2
  // sacrifice flies, 20 strikeouts, 5 homers and 30 hits the result is 25 / 77, about .325.
  if (in_play <= taken_out) return std::nullopt;
  const std::uint64_t hits = b.hr > b.h ? 0 : b.h - b.hr;
  return real(hits) / real(in_play - taken_out);
}

Value fip(const StatRow& r) {
  const SeasonPitching& p = r.pitching;
  // The strikeout term can make this negative. The constant sum holds outs x constant / 3 per
  // season, so the scale of 3 over the outs turns it back into the constant: 180 outs at 3.0 store
  // 180, and 3 x 180 / 180 = 3.0. Over a career that gives the mean constant weighted by outs.
  const double raw = 13.0 * real(p.hr) + 3.0 * (real(p.bb) + real(p.hbp)) - 2.0 * real(p.so);
  return per_out(r, 3.0, raw + r.fip_constant_sum);
}

}  // namespace

// The trailing flags are pitching, rate and lower_is_better, each false when omitted. IP carries
// outs, not innings, and leaves the conversion to its "ip" format.
const std::array<StatDef, 30> kStatDefs = {{
    {"WAR", "Wins above replacement", "dec1",
     [](const StatRow& r) -> Value {
       // This is the whole WAR, pitching included; the pitching entry returns the same number and
       // differs only in asking for outs instead of plate appearances.
       if (r.batting.pa == 0) return std::nullopt;
       return r.war.war;
     }},
    {"AVG", "Batting average", "avg",
     [](const StatRow& r) { return quotient(r.batting.h, r.batting.ab); }, false, true},
    {"OBP", "On-base pct", "avg", obp, false, true},
    {"SLG", "Slugging pct", "avg", slg, false, true},
    {"OPS", "On-base plus slugging", "avg",
     [](const StatRow& r) -> Value {
       const Value on_base = obp(r);
       const Value slugging = slg(r);
       if (!on_base || !slugging) return std::nullopt;
       return *on_base + *slugging;
     },
     false, true},
    {"ISO", "Isolated power (SLG minus AVG)", "avg",
     [](const StatRow& r) {
       const SeasonBatting& b = r.batting;
       // Extra bases only, so a single adds nothing; this equals SLG minus AVG without subtracting
       // two rounded quotients.
       return quotient(
           std::uint64_t{b.doubles} + 2 * std::uint64_t{b.triples} + 3 * std::uint64_t{b.hr}, b.ab);
     },
     false, true},
    {"BABIP", "Batting average on balls in play", "avg", babip, false, true},
    {"BB%", "Walks / plate appearances", "pct",
     [](const StatRow& r) { return quotient(r.batting.bb, r.batting.pa); }, false, true},
    {"K%", "Strikeouts / plate appearances (lower is better)", "pct",
     [](const StatRow& r) { return quotient(r.batting.so, r.batting.pa); }, false, true, true},
    {"HR", "Home runs", "count", [](const StatRow& r) { return count_value(r.batting.hr); }},
    {"RBI", "Runs batted in", "count", [](const StatRow& r) { return count_value(r.batting.rbi); }},
    {"H", "Hits", "count", [](const StatRow& r) { return count_value(r.batting.h); }},
    {"R", "Runs", "count", [](const StatRow& r) { return count_value(r.batting.r); }},
    {"2B", "Doubles", "count", [](const StatRow& r) { return count_value(r.batting.doubles); }},
    {"SB", "Stolen bases", "count", [](const StatRow& r) { return count_value(r.batting.sb); }},
    {"Fld", "Fielding runs above average", "dec1",
     [](const StatRow& r) { return nonzero_run_value(r, r.war.fielding); }},
    {"Arm", "Arm runs above average", "dec1",
     [](const StatRow& r) { return nonzero_run_value(r, r.war.arm); }},
    {"Frm", "Framing runs above average", "dec1",
     [](const StatRow& r) { return nonzero_run_value(r, r.war.framing); }},
    {"WAR", "Wins above replacement", "dec1",
     [](const StatRow& r) -> Value {
       if (r.pitching.outs == 0) return std::nullopt;
       return r.war.war;
     },
     true},
    {"ERA", "Earned run average", "era",
     [](const StatRow& r) { return per_out(r, 27.0, real(r.pitching.er)); }, true, true, true},
    {"FIP", "Fielding independent pitching", "era", fip, true, true, true},
    {"WHIP", "Walks plus hits per inning", "era",
     [](const StatRow& r) {
       return per_out(r, 3.0, real(std::uint64_t{r.pitching.h} + r.pitching.bb));
     },
     true, true, true},
    {"K/9", "Strikeouts per nine", "dec1",
     [](const StatRow& r) { return per_out(r, 27.0, real(r.pitching.so)); }, true, true},
    {"BB/9", "Walks per nine", "dec1",
     [](const StatRow& r) { return per_out(r, 27.0, real(r.pitching.bb)); }, true, true, true},
    {"HR/9", "Home runs allowed per nine innings", "era",
     [](const StatRow& r) { return per_out(r, 27.0, real(r.pitching.hr)); }, true, true, true},
    {"K/BB", "Strikeouts / walks (zero walks excluded)", "era",
     [](const StatRow& r) -> Value {
       if (r.pitching.outs == 0) return std::nullopt;
       return quotient(r.pitching.so, r.pitching.bb);
     },
     true, true},
    {"SO", "Strikeouts", "count", [](const StatRow& r) { return count_value(r.pitching.so); },
     true},
    {"W", "Wins", "count", [](const StatRow& r) { return count_value(r.pitching.w); }, true},
    {"SV", "Saves", "count", [](const StatRow& r) { return count_value(r.pitching.sv); }, true},
    {"IP", "Innings pitched", "ip", [](const StatRow& r) { return count_value(r.pitching.outs); },
     true},
}};

std::optional<double> ranked_value(const StatDef& stat, const StatRow& row) {
  // A row exactly at its minimum qualifies. Counting statistics skip the test, so a short season
  // can still rank in them.
  if (stat.rate &&
      (stat.pitching ? row.min_outs > real(row.pitching.outs) : row.min_pa > real(row.batting.pa)))
    return std::nullopt;
  return stat.accessor(row);
}

// The key must match exactly, case included. The pointer refers to the static table, so the caller
// does not own it.
const StatDef* find_stat_def(std::string_view key, bool pitching) {
  for (const StatDef& def : kStatDefs)
    if (def.key == key && def.pitching == pitching) return &def;
  return nullptr;
}

}  // namespace engine::stats
