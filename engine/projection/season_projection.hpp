#pragma once
// The Monte Carlo projection of a year: the unplayed regular-season games, the conference
// tournaments and the national postseason played 1,000 times, in fixed chunks of runs that each
// draw from a generator of their own, tallied per team. Pure: no storage, no threads of its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/rng.hpp"
#include "engine/rules.hpp"

namespace engine::projection {

inline constexpr std::uint32_t kProjectionRuns = 1000;
// The runs fall into this many chunks of kChunkRuns each. The split is fixed, so the projection
// is the same whatever runs the chunks, in whatever order or on how many threads.
inline constexpr std::uint32_t kProjectionChunks = 40;
inline constexpr std::uint32_t kChunkRuns = kProjectionRuns / kProjectionChunks;
static_assert(kChunkRuns * kProjectionChunks == kProjectionRuns);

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

// The generator of one chunk of the projection of a save's year: derive_stream(seed,
// kTagProjection, {year, chunk}).
Rng projection_stream(std::uint64_t seed, std::uint64_t year, std::uint32_t chunk);

// Calls chunk(c) once for every c below `count` and returns when all have returned, in any order
// and on any threads; an exception a call throws is passed on once the calls have stopped.
using ChunkExecutor =
    std::function<void(std::uint32_t count, const std::function<void(std::uint32_t)>& chunk)>;

// The executor of the caller's thread: the chunks one after another.
void run_chunks_in_order(std::uint32_t count, const std::function<void(std::uint32_t)>& chunk);

// One projection per team, in team order. Chunk c plays its kChunkRuns runs from
// projection_stream(seed, year, c); in each run the generator advances through the unplayed
// games in list order, the conference tournaments by ascending conference id, the national
// rounds bracket by bracket, the final. The chunks' tallies are added in chunk order. The
// chunks only read what they share, so `execute` may run them on threads of its own. The
// caller guarantees consistent input: every game's teams are positions of the list and
// rules.field is 8, 16, 32 or 64.
std::vector<SeasonProjection> project_season(std::span<const ProjectionTeam> teams,
                                             std::span<const ProjectionGame> games,
                                             const Rules& rules, std::uint64_t seed,
                                             std::uint64_t year,
                                             const ChunkExecutor& execute = run_chunks_in_order);

}  // namespace engine::projection
