#pragma once
// Box lines for the profile suites: played games of the program save's year between Alder (1)
// and Birch (2), and a player's batting lines in a run of them.
#include <cstdint>
#include <string>

#include "tests/app/roster/program_save.hpp"
#include "tests/support/growth_rows.hpp"

namespace app::test {

// Games first_id .. first_id + count - 1 on consecutive days from `day`, Alder at home, 5-3.
inline void add_played_games(LeagueBuilder& builder, league::Id first_id, int count,
                             std::int64_t day = 0) {
  for (int i = 0; i < count; ++i)
    builder.add(league::Game{.id = first_id + i,
                             .year = kSaveYear,
                             .day = day + i,
                             .home_id = 1,
                             .away_id = 2,
                             .home_runs = 5,
                             .away_runs = 3});
}

// The player's batting lines for program 1 at `position` in games first_id .. + count - 1.
inline void add_lines_at(LeagueBuilder& builder, league::Id player, league::Id first_id, int count,
                         const std::string& position) {
  for (int i = 0; i < count; ++i)
    builder.add(league::BattingLine{
        .game_id = first_id + i, .player_id = player, .program_id = 1, .position = position});
}

}  // namespace app::test
