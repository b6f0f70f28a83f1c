#pragma once
// The Monte Carlo projection of a year: the unplayed regular-season games, the conference
// tournaments and the national postseason played 1,000 times from one generator, tallied per
// team. Pure: no storage.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/rng.hpp"
#include "engine/rules.hpp"

namespace engine::projection {

inline constexpr std::uint32_t kProjectionRuns = 1000;

// One program; the list is in ascending program id order.
struct ProjectionTeam {
  std::int64_t program_id = 0;
  std::int64_t conference_id = 0;
  double strength = 0;  // team_strength of its units
};

enum class ProjectedResult : std::uint8_t { Unplayed, HomeWon, AwayWon };

// One regular-season game; teams are positions in the team list.
struct ProjectionGame {
  std::uint32_t home = 0;
  std::uint32_t away = 0;
  ProjectedResult result = ProjectedResult::Unplayed;
  bool conference = false;
};

// Means over the runs and shares of runs (each in 0..1).
struct SeasonProjection {
  double wins = 0;
  double losses = 0;
  double conf_wins = 0;
  double conf_losses = 0;
  double conf_place = 0;
  std::vector<double> win_counts;  // share of runs with exactly k wins; length max games + 1
  double conf_title = 0;
  double conf_tournament = 0;
  double field = 0;
  double national_seed = 0;
  double super_regional = 0;
  double cws = 0;
  double champion = 0;
};

// The chance that the first-listed team wins: 1 / (1 + exp(-((a - b) x 0.226 + 0.149))).
double first_team_win_chance(double strength_a, double strength_b);

// One projection per team, in team order. The generator advances through every run: the
// unplayed games in list order, the conference tournaments by ascending conference id, the
// national rounds bracket by bracket, the final. The caller guarantees consistent input:
// every game's teams are positions of the list and rules.field is 8, 16, 32 or 64.
std::vector<SeasonProjection> project_season(std::span<const ProjectionTeam> teams,
                                             std::span<const ProjectionGame> games,
                                             const Rules& rules, Rng& rng);

}  // namespace engine::projection
