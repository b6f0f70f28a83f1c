/*
 * Stores a bracket and its games in a fixture save and checks what season::stored_bracket_progress
 * makes of them: the next games, a champion, waiting, or an error of kind Damaged. A test makes
 * bracket 5 and then adds games to it by slot. progress() loads the brackets anew on each call, so
 * changes made by raw SQL between two calls are seen. The damage test relies on this and reshapes
 * one save step by step.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/error.hpp"
#include "app/season/brackets_store.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;
using engine::season::BracketProgress;
using engine::season::Champion;
using engine::season::NextGames;

class StoredBracket : public ::testing::Test {
 protected:
  // Bracket 5 of 2027.
  void make_bracket(const char* format, std::vector<league::Id> field) {
    // The order of the field is the seeding: {10, 11, 20, 21} makes 10 the first seed and 21 the
    // fourth.
    builder_.add(league::Bracket{.id = 5, .format = format, .field = std::move(field)});
  }
  void game(std::int64_t slot, league::Id home, league::Id away,
            std::optional<std::int64_t> home_runs, std::optional<std::int64_t> away_runs) {
    // No winner is stored, only runs; empty runs make an unplayed game.
    builder_.add(league::Game{.day = 60,
                              .bracket_id = 5,
                              .slot = slot,
                              .home_id = home,
                              .away_id = away,
                              .home_runs = home_runs,
                              .away_runs = away_runs});
  }
  BracketProgress progress() {
    return season::stored_bracket_progress(connection_,
                                           season::load_brackets(connection_, 2027).at(0));
  }
  std::string damage() {
    // An expected error yields its message for the caller to compare. If nothing is thrown, the
    // test is marked as failed and the empty string is returned only to satisfy the return type.
    try {
      progress();
    } catch (const AppError& error) {
      EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
      return error.message();
    }
    ADD_FAILURE() << "no error";
    return "";
  }

  // The order of these three members matters: the connection opens a file in data_ and the builder
  // uses the connection, and destruction runs in reverse.
  test::ScopedDataDir data_;
  db::Connection connection_ = test::make_fixture_save(data_.data() / "saves" / "b.sqlite");
  test::LeagueBuilder builder_{connection_};
};

TEST_F(StoredBracket, ReadsWinnersFromTheRuns) {
  make_bracket("double_elim", {10, 11, 20, 21});
  game(1, 10, 21, 2, 5);  // seed 4 wins on the road
  game(2, 11, 20, 7, 1);
  // Seed 1 met seed 4 and seed 2 met seed 3. The losers 10 and 20 now play each other, as do the
  // winners 11 and 21, with the better seed named first.
  EXPECT_EQ(progress(), BracketProgress(NextGames{{10, 20, 1, 3}, {11, 21, 1, 4}}));
}

TEST_F(StoredBracket, EqualRunsCountForTheAwaySideAndUnplayedGamesWait) {
  make_bracket("single", {10, 11});
  // At 3-3 the home side doesn't have more runs, so 11, the away side, is the champion.
  game(1, 10, 11, 3, 3);
  EXPECT_EQ(progress(), BracketProgress(Champion{11}));

  connection_.exec("DELETE FROM games");
  game(1, 10, 11, std::nullopt, std::nullopt);
  EXPECT_EQ(progress(), BracketProgress(engine::season::Waiting{}));
}

TEST_F(StoredBracket, BracketsThatBreakTheRulesAreADamagedSave) {
  make_bracket("double_elim", {10, 11, 20});
  EXPECT_EQ(damage(), "save file is damaged: bracket 5: DoubleElim bracket needs 4 teams, has 3");

  // Dropping seed 3 leaves 10 and 11, a proper field for a series, so the next error can only come
  // from program 20 turning up in a game.
  connection_.exec(
      "DELETE FROM bracket_teams WHERE seed = 3; UPDATE brackets SET format = 'series'");
  game(1, 10, 20, 4, 1);
  EXPECT_EQ(damage(),
            "save file is damaged: bracket 5: program 20 played in a bracket it is not in");

  connection_.exec("DELETE FROM games");
  game(300, 10, 11, 4, 1);
  EXPECT_EQ(damage(), "save file is damaged: bracket 5: game slot 300");

  connection_.exec("DELETE FROM games; UPDATE brackets SET format = 'double_elim'");
  // Brings the field back to four teams, so that the missing games 1 to 3 before slot 4 are what
  // fails; the first of them is reported.
  connection_.exec("INSERT INTO bracket_teams VALUES (5, 3, 20), (5, 4, 21)");
  game(4, 10, 11, 4, 1);
  EXPECT_EQ(damage(), "save file is damaged: bracket 5: double elimination game 1 is missing");
}

}  // namespace
}  // namespace app
