#pragma once
// A small league for the projection commands: two conferences of five rostered programs
// (101-105, 201-205) with their colours and a conference round robin on days 0-9, unplayed.
#include "tests/app/results/results_save.hpp"

namespace app::test {

class ProjectionSave : public ResultsSave {
 protected:
  void add_league(const std::string& phase = "regular_season",
                  std::optional<league::Id> user = std::nullopt) {
    set_game_row(phase, user);
    league::Id game = 1;
    for (league::Id conference : {1, 2}) {
      add_conference(conference, 5);
      for (int i = 1; i <= 5; ++i) add_roster(conference * 100 + i, 400 + 40 * i);
      std::int64_t day = 0;
      for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
          add_game(game++, day++, conference * 100 + a, conference * 100 + b, {}, {}, true);
    }
    db().exec("UPDATE programs SET primary_color = '#1f3a5f', secondary_color = '#f2f2f2'");
  }

  // Plays game `id` with the given score.
  void play(league::Id id, std::int64_t home_runs, std::int64_t away_runs) {
    auto statement = db().prepare("UPDATE games SET home_runs = ?2, away_runs = ?3 WHERE id = ?1");
    statement.bind_all(id, home_runs, away_runs);
    statement.step();
  }

  std::int64_t count(const std::string& sql) { return db().query_int(sql); }
};

}  // namespace app::test
