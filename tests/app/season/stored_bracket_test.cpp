#include <gtest/gtest.h>

#include <string>

#include "app/error.hpp"
#include "app/season/brackets_store.hpp"
#include "tests/app/save/fixture_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

using engine::season::BracketProgress;
using engine::season::Champion;
using engine::season::NextGames;

class StoredBracket : public ::testing::Test {
 protected:
  // Bracket 5 of 2027 with the given format and seeds.
  void make_bracket(const char* format, std::initializer_list<int> seeds) {
    connection_.exec(
        std::string("INSERT INTO brackets (id, year, stage, number, format, first_day) "
                    "VALUES (5, 2027, 'regional', 1, '") +
        format + "', 60)");
    int seed = 1;
    for (int program : seeds)
      connection_.exec("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (5, " +
                       std::to_string(seed++) + ", " + std::to_string(program) + ")");
  }
  // A game of bracket 5; runs "NULL, NULL" while unplayed.
  void game(int slot, int home, int away, const char* runs) {
    connection_.exec(
        "INSERT INTO games (year, day, stage, bracket_id, slot, home_id, away_id, home_runs, "
        "away_runs) VALUES (2027, 60, 'regional', 5, " +
        std::to_string(slot) + ", " + std::to_string(home) + ", " + std::to_string(away) + ", " +
        runs + ")");
  }
  BracketProgress progress() {
    return season::stored_bracket_progress(connection_,
                                           season::load_brackets(connection_, 2027).at(0));
  }
  std::string damage() {
    try {
      progress();
    } catch (const AppError& error) {
      EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
      return error.message();
    }
    ADD_FAILURE() << "no error";
    return "";
  }

  test::ScopedDataDir data_;
  db::Connection connection_ = test::make_fixture_save(data_.data() / "saves" / "b.sqlite");
};

TEST_F(StoredBracket, ReadsWinnersFromTheRuns) {
  make_bracket("double_elim", {10, 11, 20, 21});
  game(1, 10, 21, "2, 5");  // seed 4 wins on the road
  game(2, 11, 20, "7, 1");
  EXPECT_EQ(progress(), BracketProgress(NextGames{{10, 20, 1, 3}, {11, 21, 1, 4}}));
}

TEST_F(StoredBracket, EqualRunsCountForTheAwaySideAndUnplayedGamesWait) {
  make_bracket("single", {10, 11});
  game(1, 10, 11, "3, 3");
  EXPECT_EQ(progress(), BracketProgress(Champion{11}));

  connection_.exec("DELETE FROM games");
  game(1, 10, 11, "NULL, NULL");
  EXPECT_EQ(progress(), BracketProgress(engine::season::Waiting{}));
}

TEST_F(StoredBracket, BracketsThatBreakTheRulesAreADamagedSave) {
  make_bracket("double_elim", {10, 11, 20});
  EXPECT_EQ(damage(), "save file is damaged: bracket 5: DoubleElim bracket needs 4 teams, has 3");

  connection_.exec("DELETE FROM bracket_teams; UPDATE brackets SET format = 'series'");
  connection_.exec("INSERT INTO bracket_teams VALUES (5, 1, 10), (5, 2, 11)");
  game(1, 10, 20, "4, 1");
  EXPECT_EQ(damage(),
            "save file is damaged: bracket 5: program 20 played in a bracket it is not in");

  connection_.exec("DELETE FROM games");
  game(300, 10, 11, "4, 1");
  EXPECT_EQ(damage(), "save file is damaged: bracket 5: game slot 300");
}

}  // namespace
}  // namespace app
