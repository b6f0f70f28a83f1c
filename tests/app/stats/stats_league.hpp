#pragma once
// The statistics suites' save, in memory: the four fixture programs (10 and 11 in conference 1,
// 20 and 21 in conference 2) in 2027, and short ways to add players, played games and lines.
#include <cstdint>
#include <string>

#include "app/db/connection.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test {

inline constexpr std::int64_t kStatsYear = 2027;

struct StatsLeague {
  StatsLeague();

  // A rostered player; hs_class 2026 makes him a freshman of 2027.
  StatsLeague& player(league::Id id, league::Id program, const std::string& position,
                      std::int64_t hs_class = 2020);
  // A played game of the year (or another year) at a stage.
  StatsLeague& game(league::Id id, league::Id home, league::Id away, std::int64_t year = kStatsYear,
                    const std::string& stage = "regular");

  db::Connection db;
  LeagueBuilder builder;
};

}  // namespace app::test
