#pragma once
// A regular-season save for the game-day commands, open in a context: four programs with full
// rosters (the player's program 1 rated 55 throughout, the others 50), game 1 on day 1 with the
// player at home against program 2 (marked to be managed unless told otherwise) beside game 2
// (3 v 4), and games 3 (1 at 2) and 4 on day 4. Game 9, played on day 0 (program 1 at program
// 3, 1-1), left starter 151 tired.
#include <gtest/gtest.h>

#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"
#include "tests/support/table_text.hpp"

namespace app::gameday::testing {

inline const Json kNoPick = Json{{"pick", Json{{"starter", nullptr}, {"order", nullptr}}}};

class GameDaySave {
 public:
  explicit GameDaySave(bool managed = true) {
    using lineup::testing::full_program;
    full_program(save, 1, 550);
    for (std::int64_t id = 2; id <= 4; ++id) full_program(save, id);
    save.game(1, 1, 1, 2, false);
    save.game(2, 1, 3, 4, false);
    save.game(3, 4, 2, 1, false);
    save.game(4, 4, 4, 3, false);
    save.game(9, 0, 3, 1);
    save.pitching_line(9, 151, 1, 0, 110);
    save.connection.exec("UPDATE game SET user_program_id = 1");
    // Every save gets colours when it is created or opened.
    save.connection.exec(
        "UPDATE programs SET primary_color = '#10' || id, secondary_color = '#20'");
    if (managed) save.connection.exec("UPDATE games SET managed = 1 WHERE id = 1");
    context.session.open.emplace("save-1", std::move(save.connection));
  }

  dispatch::Reply call(const char* command, const Json& args = Json::object()) {
    return dispatch::invoke(context, command, args);
  }
  Json ok(const char* command, const Json& args = Json::object()) {
    auto reply = call(command, args);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.value;
  }
  std::string error(const char* command, const Json& args = Json::object()) {
    auto reply = call(command, args);
    EXPECT_FALSE(reply.ok) << command << " answered " << reply.value.dump().substr(0, 200);
    return reply.error;
  }
  db::Connection& db() { return context.session.open->connection; }
  void exec(const std::string& sql) { db().exec(sql); }
  std::string rows(const std::string& sql) { return test::table_text(db(), sql); }
  std::string stored_actions() { return rows("SELECT actions FROM live_games"); }

  // Everything the finished game 1 left behind, the managed mark aside.
  std::string game_one_record() {
    return rows(
               "SELECT home_runs, away_runs, home_hits, away_hits, home_errors, away_errors, "
               "linescore, plays FROM games WHERE id = 1") +
           rows("SELECT * FROM batting_lines WHERE game_id = 1 ORDER BY player_id") +
           rows("SELECT * FROM pitching_lines WHERE game_id = 1 ORDER BY player_id") +
           rows("SELECT * FROM league_days ORDER BY 1, 2") +
           rows("SELECT * FROM league_day_fielding ORDER BY 1, 2, 3");
  }

  lineup::testing::LineupSave save;
  AppContext context;
};

}  // namespace app::gameday::testing
