#pragma once
// The history suites' save, in memory: the four fixture programs (10 and 11 in conference 1,
// 20 and 21 in conference 2), and a drawn history of closed seasons to replay.
#include <cstdint>
#include <string>

#include "app/db/connection.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test {

struct HistoryLeague {
  explicit HistoryLeague(std::int64_t year = 2031);

  // Closed seasons first..last drawn from the seed: every pair of programs meets eight times
  // a season (some in extra innings, some without a linescore), the conference pairs again in
  // their tournament and the regional programs in a regional; season rows with drawn places and
  // finishes; two players of each high-school class 2023-2029 per program with player seasons
  // (graduated classes departed), the year's best WAR named player of the year, and a league
  // year row.
  void add_drawn_history(std::uint64_t seed, std::int64_t first, std::int64_t last);

  db::Connection db;
  LeagueBuilder builder;
};

// The four tables that mountains and rivalries own, as text (reals to the last bit).
std::string history_tables(db::Connection& connection);

}  // namespace app::test
