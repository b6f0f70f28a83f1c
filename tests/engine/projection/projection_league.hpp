#pragma once
// Leagues for the projection tests: teams in conferences and their regular seasons, either
// drawn by the schedule generator or written game by game.
#include <cstdint>
#include <vector>

#include "engine/projection/season_projection.hpp"
#include "engine/season/schedule.hpp"

namespace engine::projection::test {

struct League {
  std::vector<ProjectionTeam> teams;
  std::vector<ProjectionGame> games;

  // Appends a team (program id = position + 1) and returns its position.
  std::uint32_t add_team(std::int64_t conference, double strength = 50) {
    teams.push_back({static_cast<std::int64_t>(teams.size()) + 1, conference, strength});
    return static_cast<std::uint32_t>(teams.size() - 1);
  }
  void add_game(std::uint32_t home, std::uint32_t away,
                ProjectedResult result = ProjectedResult::Unplayed, bool conference = true) {
    games.push_back({home, away, result, conference});
  }
};

// `conferences` x `size` teams, strengths spread 40..60 by a fixed pattern, and a season drawn
// by the schedule generator from `seed` (56 games a team for 31 conferences of 10).
inline League drawn_league(int conferences, int size, std::uint64_t seed) {
  League league;
  std::vector<season::ScheduleProgram> programs;
  for (int c = 0; c < conferences; ++c)
    for (int i = 0; i < size; ++i) {
      const auto k =
          league.add_team(c + 1, 40.0 + static_cast<double>((league.teams.size() * 37) % 21));
      programs.push_back({league.teams[k].program_id, c + 1, 30.0 + c * 0.5 + i * 0.05,
                          -100.0 + c * 0.7 - i * 0.03});
    }
  Rng rng = rng_from_seed(seed);
  for (const auto& game : season::generate_season_games(programs, 10, true, rng))
    league.add_game(static_cast<std::uint32_t>(game.home_id - 1),
                    static_cast<std::uint32_t>(game.away_id - 1), ProjectedResult::Unplayed,
                    game.conference);
  return league;
}

// Every pair of the conference's teams meets once; the earlier team wins when `played`, so the
// standings follow team order.
inline void round_robin(League& league, std::uint32_t first, std::uint32_t count, bool played) {
  for (std::uint32_t a = first; a < first + count; ++a)
    for (std::uint32_t b = a + 1; b < first + count; ++b)
      league.add_game(a, b, played ? ProjectedResult::HomeWon : ProjectedResult::Unplayed);
}

}  // namespace engine::projection::test
