/*
 * Turns matchup rates into display odds or into one random outcome. draw_plate_appearance adds
 * fatigue and framing and draws, while expected_outcomes computes averages from the rates it is
 * given, without a draw or framing. In both, balls in play take what the other weights leave of 1.
 * Pitches are charged separately by throw_pitches, so the fatigue behind a draw comes from pitches
 * already charged.
 */
#include "engine/sim/plate_appearance.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::sim {

double fatigue_points(const PitchingLine& line) {
  const double limit = line.limit;
  // With a limit of 90 and 100 pitches thrown, 30 are past the mark and cost 15 points; readiness
  // of 80 adds 3 for 18. A limit under 20 puts the mark at zero.
  const double past = std::max(0.0, static_cast<double>(line.pitches) - std::max(0.0, limit - 20));
  const double readiness = line.pitcher.readiness.percent;
  return std::min(25.0, std::min(25.0, 0.5 * past) + 0.15 * (100 - readiness));
}

Odds expected_outcomes(const Rates& r) {
  // Fielders 1B, 2B, SS, 3B, LF, CF, RF.
  const std::array<double, 7> weights = {0.09 * r.ground_factor, 0.15 * r.ground_factor,
                                         0.16 * r.ground_factor, 0.12 * r.ground_factor,
                                         0.15 * r.fly_factor,    0.18 * r.fly_factor,
                                         0.15 * r.fly_factor};
  constexpr std::array<double, 7> kThrowingError = {0, 0.012, 0.03, 0.04, 0, 0, 0};
  double weight_sum = 0;
  for (double w : weights) weight_sum += w;

  auto air_reach = [&](double base_rate) {
    const double v = std::min(0.9, base_rate * r.hit_factor);
    return v + (1 - v) * 0.022;
  };
  const double line_drive = air_reach(0.698);
  const double popup = air_reach(0.02);
  const double fly = air_reach(0.189);

  double n = 0;
  for (size_t f = 0; f < weights.size(); ++f) {
    const double share = weights[f] / weight_sum;
    double reach;
    if (f < 4) {
      const double v = std::min(0.9, 0.243 * r.hit_factor);
      const double u = std::min(0.5, 0.08 * std::exp(0.45 * r.speed_factor));
      const double w = 0.088;
      const double t = kThrowingError[f];
      // Each chance applies only to what the earlier ones left. With both factors neutral, a
      // shortstop's ground ball gives 0.243 at first and about 0.384 after all steps.
      const double ground = v + (1 - v) * (w + (1 - w) * (u + (1 - u) * t));
      reach = 0.77 * ground + 0.115 * line_drive + 0.115 * popup;
    } else {
      reach = 0.69 * fly + 0.31 * line_drive;
    }
    n += share * reach;
  }

  // The floor can push the sum above 1, hence the division by total.
  const double rest = std::max(0.05, 1 - r.k - r.bb - r.hbp - r.hr);
  const double total = r.k + r.bb + r.hbp + r.hr + rest;
  return Odds{(rest * n + r.bb + r.hbp + r.hr) / total, r.k / total, r.hr / total};
}

PaDraw draw_plate_appearance(GameState& state, const Hitter& batter) {
  GameTeam& fielding = state.fielding_team();
  PitchingLine& pitcher = fielding.pitcher();
  const Rates r = state.matchups.rates(batter, pitcher.pitcher, state.batting == kHome,
                                       fatigue_points(pitcher));

  // A good receiver steals strikes and saves walks; the run value is his framing credit.
  const double k = r.k * fielding.framing_k;
  const double bb = r.bb * fielding.framing_bb;
  // Negative when framing helps: k from 0.22 to 0.23 and bb from 0.10 to 0.09 give about -0.0085,
  // so subtracting it credits the catcher and pitcher.
  const double credit = 0.472 * (bb - r.bb) - 0.377 * (k - r.k);
  if (const std::optional<size_t> slot = fielding.slot_at(Position::C)) {
    BattingLine& catcher = fielding.batting[fielding.slot_line[*slot]];
    catcher.frm -= credit;
    catcher.fld -= credit;
    pitcher.def -= credit;
  }

  const double rest = std::max(0.05, 1 - k - bb - r.hbp - r.hr);
  // Must stay in the order of PaOutcome, as the drawn index is cast to it.
  const std::array<double, 5> weights = {k, bb, r.hbp, r.hr, rest};
  const size_t index = rng_weighted_index(*state.rng, weights);
  return PaDraw{static_cast<PaOutcome>(index), r};
}

uint32_t draw_pitch_count(Rng& rng, PitchedPlay play) {
  struct Spread {
    uint32_t base, span;
  };
  // Indexed by PitchedPlay, so the order must match. A walk, {4, 4}, takes 4 to 7 pitches.
  static constexpr std::array<Spread, 6> kSpreads = {Spread{3, 4}, Spread{4, 4}, Spread{1, 4},
                                                     Spread{1, 6}, Spread{1, 6}, Spread{1, 4}};
  const Spread s = kSpreads[static_cast<size_t>(play)];
  return s.base + rng_range_inclusive(rng, uint32_t{0}, s.span - 1);
}

uint32_t throw_pitches(GameState& state, PitchedPlay play) {
  const uint32_t pitches = draw_pitch_count(*state.rng, play);
  PitchingLine& pitcher = state.fielding_team().pitcher();
  pitcher.bf += 1;
  pitcher.pitches += pitches;
  state.play_pitches = pitches;
  return pitches;
}

}  // namespace engine::sim
