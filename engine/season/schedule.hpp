#pragma once
// Drawing one year's regular season: conference series on the last conference weekends,
// non-conference weekend series against nearby programs on the other weekends and, when the
// league plays them, one midweek game a week. Pure: a function of its inputs and the draws of
// the generator it is handed (calendar.hpp gives the days).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/rng.hpp"

namespace engine::season {

struct ScheduleProgram {
  std::int64_t id = 0;
  std::int64_t conference_id = 0;
  double lat = 0;  // degrees
  double lon = 0;
};

struct ScheduledGame {
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::int32_t day = 0;
  bool conference = false;  // a game of a conference series: counts in the conference standings

  bool operator==(const ScheduledGame&) const = default;
};

// `programs` in ascending id: their order fixes every tie and every draw. conference_weekends
// is clamped to 0..14. A program plays at most one weekend series and one midweek game a week.
// The games come sorted by day, games of a day in the order they were made. Advances `rng` by
// every draw, in a fixed order: one shuffle per conference; per week the free programs'
// shuffle and one uniform per scored candidate; one uniform per series with level home counts;
// then, with midweek games, per week the shuffle, the candidates' uniforms and the home draws.
std::vector<ScheduledGame> generate_season_games(std::span<const ScheduleProgram> programs,
                                                 std::int32_t conference_weekends,
                                                 bool midweek_games, Rng& rng);

}  // namespace engine::season
