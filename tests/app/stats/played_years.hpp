#pragma once
// A save of six full programs that plays the years from `first` to `in_play`, a few days each
// through the day loop, closing each year's statistics but the last, which stays in play.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "app/season/day_loop.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::stats::testing {

// Plays three days of `year`, twelve games numbered on from `last_game_id`.
inline void play_year(lineup::testing::LineupSave& save, std::int64_t year,
                      std::int64_t& last_game_id) {
  save.connection.exec("UPDATE game SET year = " + std::to_string(year));
  for (std::int64_t day : {1, 2, 4})
    for (auto [home, away] : {std::pair{1, 2}, {3, 4}, {6, 5}, {2, 3}})
      save.builder.add(test::league::Game{
          .id = ++last_game_id, .year = year, .day = day, .home_id = home, .away_id = away});
  season::simulate_through_day(save.connection, std::numeric_limits<std::int32_t>::max(),
                               std::nullopt);
}

inline void close_year(db::Connection& connection, std::int64_t year) {
  db::Transaction transaction(connection);
  close_season_statistics(transaction, year);
  transaction.commit();
}

inline void play_years(lineup::testing::LineupSave& save, std::int64_t first,
                       std::int64_t in_play) {
  for (std::int64_t id = 1; id <= 6; ++id) lineup::testing::full_program(save, id);
  std::int64_t game_id = 0;
  for (std::int64_t year = first; year <= in_play; ++year) {
    play_year(save, year, game_id);
    if (year != in_play) close_year(save.connection, year);
  }
}

}  // namespace app::stats::testing
