/*
 * Picks the players a week report names from two lists of span totals, and writes hitter and
 * pitcher lines as JSON. The honor picks search the whole lists and are made for one-week spans
 * only; the other picks are limited to rows of the given program. The pitcher and both honors come
 * from one highest-score scan, while the hitters are sorted so that the cold hitter can be sought
 * among those left after the top two.
 */
#include "app/results/week_players.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

namespace app::results {
namespace {

// The row with the highest score among those `eligible` accepts; the earlier stays on ties.
template <class Row, class Eligible>
std::optional<Row> best(const std::vector<Row>& rows, Eligible eligible) {
  const Row* chosen = nullptr;
  for (const Row& row : rows)
    if (eligible(row) && (!chosen || row.score > chosen->score)) chosen = &row;
  return chosen ? std::optional<Row>(*chosen) : std::nullopt;
}

}  // namespace

WeekPlayers pick_week_players(const std::vector<WeekHitter>& batting,
                              const std::vector<WeekPitcher>& pitching, std::int64_t program,
                              bool single_week) {
  WeekPlayers picked;
  if (single_week) {
    picked.honor_hitter = best(batting, [](const WeekHitter& h) { return h.pa >= 10; });
    picked.honor_pitcher = best(pitching, [](const WeekPitcher& p) { return p.outs >= 15; });
  }
  std::vector<WeekHitter> own;
  for (const WeekHitter& hitter : batting)
    if (hitter.program_id == program && hitter.pa > 0) own.push_back(hitter);
  // The total order gives even a NaN score a fixed place, so the comparison stays a valid ordering
  // for the sort. Equal scores fall back to the lower player id.
  std::stable_sort(own.begin(), own.end(), [](const WeekHitter& a, const WeekHitter& b) {
    const auto order = std::strong_order(b.score, a.score);  // IEEE total order, best first
    return order != 0 ? order < 0 : a.player_id < b.player_id;
  });
  const WeekHitter* cold = nullptr;
  // Starting at index 2 keeps the two reported hitters out, so a program with two or fewer batters
  // has no cold one. On equal OPS the better score stays.
  for (std::size_t i = 2; i < own.size(); ++i)
    if (own[i].pa >= 8 && own[i].ops < 0.45 && (!cold || own[i].ops < cold->ops)) cold = &own[i];
  // The copy has to come before the resize below, which destroys the element this pointer refers
  // to.
  if (cold) picked.cold = *cold;
  own.resize(std::min<std::size_t>(own.size(), 2));
  picked.hitters = std::move(own);
  picked.pitcher =
      best(pitching, [&](const WeekPitcher& p) { return p.program_id == program && p.outs > 0; });
  return picked;
}

Json week_hitter_json(const WeekHitter& h) {
  return Json{{"player_id", h.player_id},
              {"name", h.name},
              {"position", h.position},
              {"program_id", h.program_id},
              {"school", h.school},
              {"pa", h.pa},
              {"ab", h.ab},
              {"h", h.h},
              {"doubles", h.doubles},
              {"triples", h.triples},
              {"hr", h.hr},
              {"rbi", h.rbi},
              {"r", h.r},
              {"bb", h.bb},
              {"sb", h.sb},
              {"so", h.so},
              {"ops", std::isfinite(h.ops) ? Json(h.ops) : Json(nullptr)}};
}

Json week_pitcher_json(const WeekPitcher& p) {
  return Json{{"player_id", p.player_id},
              {"name", p.name},
              {"program_id", p.program_id},
              {"school", p.school},
              {"games", p.games},
              {"starts", p.starts},
              {"outs", p.outs},
              {"h", p.h},
              {"er", p.er},
              {"bb", p.bb},
              {"so", p.so},
              {"w", p.w},
              {"l", p.l},
              {"sv", p.sv}};
}

}  // namespace app::results
