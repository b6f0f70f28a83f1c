/*
 * Holds the table of team statistics and hands it out as a span. Each entry pairs its labels with
 * a captureless lambda, stored as a plain function pointer, that computes the value from the
 * totals it is given. The divisions go through ratio, while the count metrics are read straight
 * from the totals.
 */
#include "engine/season/team_metrics.hpp"

#include <array>

namespace engine::season {
namespace {

double ratio(double numerator, double denominator) {
  // With 3 earned runs in 18 outs the ERA entry calls ratio(81, 18) = 4.5; a team without outs
  // gets 0 instead of a division by zero.
  return denominator > 0 ? numerator / denominator : 0.0;
}

// h already counts each hit once, so extra-base hits add only their further bases: 10 hits with 2
// doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
double total_bases(const TeamTotals& t) { return t.h + t.doubles + 2 * t.triples + 3 * t.hr; }

// Innings are never formed: per nine is 27 per out, per inning 3.
constexpr std::array kMetrics{
    TeamMetric{"rpg", "R/G", "Runs per game", "batting", "per", false,
               [](const TeamTotals& t) { return ratio(t.r, t.games); }},
    TeamMetric{"avg", "AVG", "Batting average", "batting", "rate", false,
               [](const TeamTotals& t) { return ratio(t.h, t.ab); }},
    TeamMetric{
        "obp", "OBP", "On-base pct", "batting", "rate", false,
        [](const TeamTotals& t) { return ratio(t.h + t.bb + t.hbp, t.ab + t.bb + t.hbp + t.sf); }},
    TeamMetric{"slg", "SLG", "Slugging pct", "batting", "rate", false,
               [](const TeamTotals& t) { return ratio(total_bases(t), t.ab); }},
    TeamMetric{"hr", "HR", "Home runs", "batting", "count", false,
               [](const TeamTotals& t) { return t.hr; }},
    TeamMetric{"sb", "SB", "Stolen bases", "batting", "count", false,
               [](const TeamTotals& t) { return t.sb; }},
    TeamMetric{"era", "ERA", "Earned run average", "pitching", "per", true,
               [](const TeamTotals& t) { return ratio(27 * t.er, t.outs); }},
    TeamMetric{"ra", "RA/G", "Runs allowed per game", "pitching", "per", true,
               [](const TeamTotals& t) { return ratio(t.runs_allowed, t.games); }},
    TeamMetric{
        "whip", "WHIP", "Walks plus hits per inning", "pitching", "per", true,
        [](const TeamTotals& t) { return ratio(3 * (t.walks_allowed + t.hits_allowed), t.outs); }},
    TeamMetric{"k9", "K/9", "Strikeouts per nine", "pitching", "per", false,
               [](const TeamTotals& t) { return ratio(27 * t.so, t.outs); }},
    TeamMetric{"bb9", "BB/9", "Walks per nine", "pitching", "per", true,
               [](const TeamTotals& t) { return ratio(27 * t.walks_allowed, t.outs); }},
    TeamMetric{"hr9", "HR/9", "Home runs allowed per nine", "pitching", "per", true,
               [](const TeamTotals& t) { return ratio(27 * t.hr_allowed, t.outs); }},
    TeamMetric{"fpct", "FPct", "Fielding pct", "fielding", "rate", false,
               [](const TeamTotals& t) { return ratio(t.po + t.a, t.po + t.a + t.e); }},
    TeamMetric{"e", "E", "Errors", "fielding", "count", true,
               [](const TeamTotals& t) { return t.e; }},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const TeamMetric> team_metrics() { return kMetrics; }

}  // namespace engine::season
