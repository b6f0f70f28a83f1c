#pragma once
// A postseason save for the bracket tests: the game row in 2027's postseason, programs without
// players, and shorthands to write brackets and results and to play every due bracket game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/brackets_store.hpp"
#include "app/season/progress_brackets.hpp"
#include "engine/join_text.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/numbered_conference.hpp"

namespace app::season::testing {

namespace league = app::test::league;

class PostseasonSave {
 public:
  explicit PostseasonSave(const std::string& phase = "postseason") {
    league::GameRow row;
    row.phase = phase;
    builder.add(row);
  }

  // Programs first..last in `conference` (created when new).
  void programs(std::int64_t conference, std::int64_t first, std::int64_t last) {
    builder.add(league::numbered_conference(conference));
    for (std::int64_t id = first; id <= last; ++id) {
      league::Program program;
      program.id = id;
      program.conference_id = conference;
      program.school = engine::join_text("School ", std::to_string(id));
      builder.add(program);
    }
  }

  void rules(const engine::Rules& rules) {
    db::Transaction transaction(connection);
    save::store_rules(transaction, rules);
    transaction.commit();
  }

  // A played regular-season game; the home side wins by one.
  void regular_win(std::int64_t day, std::int64_t home, std::int64_t away, bool conference) {
    league::Game game;
    game.day = day;
    game.home_id = home;
    game.away_id = away;
    game.home_runs = 2;
    game.away_runs = 1;
    builder.add(game);
    if (conference)
      connection.exec("UPDATE games SET conference = 1 WHERE id = (SELECT MAX(id) FROM games)");
  }

  void progress() {
    db::Transaction transaction(connection);
    progress_brackets(transaction, save::load_game_row(connection));
    transaction.commit();
  }

  // Every unplayed bracket game goes to its home side (or to the away side with `away_wins`).
  void play_due_games(bool away_wins = false) {
    connection.exec(away_wins ? "UPDATE games SET home_runs = 0, away_runs = 1 WHERE home_runs IS "
                                "NULL AND bracket_id IS NOT NULL"
                              : "UPDATE games SET home_runs = 1, away_runs = 0 WHERE home_runs IS "
                                "NULL AND bracket_id IS NOT NULL");
  }

  std::vector<Bracket> brackets(const std::string& stage) {
    std::vector<Bracket> out;
    for (auto& bracket : load_brackets(connection, 2027))
      if (bracket.stage == stage) out.push_back(bracket);
    return out;
  }

  const Bracket* bracket(const std::string& stage, std::int64_t number) {
    all = load_brackets(connection, 2027);
    for (const auto& b : all)
      if (b.stage == stage && b.number == number) return &b;
    return nullptr;
  }

  // (day, slot, home, away) of the bracket's games by id.
  std::vector<std::array<std::int64_t, 4>> games_of(std::int64_t bracket_id) {
    auto statement = connection.prepare(
        "SELECT day, slot, home_id, away_id FROM games WHERE bracket_id = ?1 ORDER BY id");
    statement.bind(1, bracket_id);
    std::vector<std::array<std::int64_t, 4>> out;
    while (statement.step())
      out.push_back({statement.column_int(0), statement.column_int(1), statement.column_int(2),
                     statement.column_int(3)});
    return out;
  }

  std::int64_t count(const std::string& sql) { return connection.query_int(sql); }

  db::testing::TempDir dir;
  db::Connection connection = db::open_save_db(dir.file("postseason.sqlite"));
  test::LeagueBuilder builder{connection};
  std::vector<Bracket> all;
};

}  // namespace app::season::testing
