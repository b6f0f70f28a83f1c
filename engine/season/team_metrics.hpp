#pragma once
// The fourteen team statistics that every team view compares programs on, defined once: each
// metric's key, labels, group, kind, better direction and formula over a program's totals.
#include <span>
#include <string_view>

namespace engine::season {

// One program's totals over the games of a year; sums of integers held as doubles.
struct TeamTotals {
  double games = 0;  // distinct games with a batting line of the program
  double ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sf = 0, sb = 0, r = 0;
  double po = 0, a = 0, e = 0;
  double outs = 0;
  double hits_allowed = 0, runs_allowed = 0, er = 0, walks_allowed = 0, so = 0, hr_allowed = 0;
  bool operator==(const TeamTotals&) const = default;
};

struct TeamMetric {
  std::string_view key;
  std::string_view label;
  std::string_view title;
  std::string_view group;                        // "batting", "pitching" or "fielding"
  std::string_view kind;                         // "per", "rate" or "count"
  bool lower = false;                            // a smaller value is better
  double (*value)(const TeamTotals&) = nullptr;  // never infinite or NaN: 0 over a denominator <= 0
};

// The metrics in their fixed order, the order of every reply built from them.
std::span<const TeamMetric> team_metrics();

}  // namespace engine::season
