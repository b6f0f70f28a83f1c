/*
 * Builds rates as base values times exponentials of ratings, which are first centred on 50 and
 * divided by 10, so a rating of 50 leaves its factor at 1. Two helpers fill separate fields of
 * Rates: one from the batter's power and speed, the other from everything that involves the
 * pitcher. matchup_rates and MatchupCache both go through them, which keeps cached and direct
 * results equal.
 */
#include "engine/sim/matchup.hpp"

#include <cmath>

namespace engine::sim {
namespace {

struct BatterInputs {
  double cn, pw, ey, sp;
};

// Contact 60 gives 1.0 away and 1.2 at home; eye and speed are the same in both.
BatterInputs batter_inputs(const Hitter& batter, bool batting_home) {
  // The home bonus enters only through contact and power.
  const double home = batting_home ? 2.0 : 0.0;
  const auto& b = batter.ratings;
  return {(b[kContact] + home - 50) / 10, (b[kPower] + home - 50) / 10, (b[kEye] - 50) / 10,
          (b[kSpeed] - 50) / 10};
}

// The fields that only the batter's power and speed set.
void add_batter_terms(Rates& r, const BatterInputs& in) {
  const double pw = in.pw, sp = in.sp;
  r.speed_factor = sp;
  const double t = std::exp(0.05 * sp + 0.2 * pw);
  r.line_double_share = 0.12 * t;
  r.double_share = 0.31 * t;
  r.triple_share = 0.05 * std::exp(0.35 * sp);
  r.ground_factor = std::exp(-0.12 * pw);
  r.fly_factor = std::exp(0.12 * pw);
}

// The outcome weights and hit factor, which the pitcher and his fatigue change.
void add_pitcher_terms(Rates& r, const BatterInputs& in, Hand bats, const Pitcher& pitcher,
                       double fatigue) {
  // Fatigue is in rating points and leaves kIq alone. At 25 points a fastball of 50 becomes -2.5,
  // which multiplies r.hr by exp(0.375), about 1.45.
  const double x = fatigue;
  const auto& p = pitcher.ratings;
  const double cn = in.cn, pw = in.pw, ey = in.ey, sp = in.sp;
  const double fb = (p[kFastball] - x - 50) / 10;
  const double os = (p[kOffspeed] - x - 50) / 10;
  const double ct = (p[kControl] - x - 50) / 10;
  const double iq = (p[kIq] - 50) / 10;
  const double stuff = 0.55 * fb + 0.45 * os;
  const bool same = same_side(bats, pitcher.throws);
  r.k = 0.2206 * std::exp(0.22 * stuff + 0.05 * iq - 0.2 * cn - 0.05 * ey) * (same ? 1.1 : 0.95);
  r.bb = 0.1078 * std::exp(0.25 * ey - 0.25 * ct - 0.05 * iq) * (same ? 0.92 : 1.03);
  r.hbp = 0.024 * std::exp(-0.2 * ct);
  r.hr = 0.0222 * std::exp(0.4 * pw - 0.15 * fb - 0.08 * iq) * (same ? 0.85 : 1.07);
  r.hit_factor = std::exp(0.07 * cn + 0.02 * sp - 0.06 * stuff) * (same ? 0.96 : 1.02);
}

}  // namespace

Rates matchup_rates(const Hitter& batter, const Pitcher& pitcher, bool batting_home,
                    double fatigue) {
  const BatterInputs in = batter_inputs(batter, batting_home);
  Rates r;
  add_pitcher_terms(r, in, batter.bats, pitcher, fatigue);
  add_batter_terms(r, in);
  return r;
}

Rates MatchupCache::rates(const Hitter& batter, const Pitcher& pitcher, bool batting_home,
                          double fatigue) {
  const BatterInputs in = batter_inputs(batter, batting_home);
  const std::uint64_t key =
      static_cast<std::uint64_t>(batter.id) * 0x9e3779b97f4a7c15ULL + (batting_home ? 1u : 0u);
  // The top six bits of the key give 0 to 63. Batters sharing an entry overwrite each other's
  // terms, which costs a recomputation but can't give wrong rates, because the inputs are
  // compared.
  Entry& entry = entries_[static_cast<size_t>(key >> 58) & (kEntries - 1)];
  // The terms follow from power and speed alone, so equal inputs give equal terms.
  if (!entry.used || entry.power != in.pw || entry.speed != in.sp) {
    entry.used = true;
    entry.power = in.pw;
    entry.speed = in.sp;
    entry.terms = Rates{};
    add_batter_terms(entry.terms, in);
  }
  // A copy, so the pitcher's terms never enter the cached entry.
  Rates r = entry.terms;
  add_pitcher_terms(r, in, batter.bats, pitcher, fatigue);
  return r;
}

}  // namespace engine::sim
