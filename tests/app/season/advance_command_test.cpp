// advance through the dispatcher: the gate, the preseason's one transition and its rollback.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/app/roster/program_save.hpp"

namespace app::season {
namespace {

namespace league = test::league;
using test::rated;

using TrainingRow = std::tuple<std::int64_t, std::string, std::int64_t>;

// The player coaches program 1. Program 2 has two picks (development 30) and three players,
// program 3 three picks and one player, program 4 no players; one regular-season game is left.
void build_league(AppContext& context, std::optional<std::int64_t> user_program = 1) {
  // Nothing below adds programs 1 and 2, so they come with the opened save; the coaches, players
  // and game refer to them.
  db::Connection& connection = test::open_program_save(context, "preseason", user_program);
  test::LeagueBuilder builder(connection);
  builder.add(
      {league::Program{
           .id = 3, .school = "Cedar", .primary_color = "#000000", .secondary_color = "#ffffff"},
       league::Program{.id = 4,
                       .school = "Dogwood",
                       .primary_color = "#000000",
                       .secondary_color = "#ffffff"}});
  // The last value is the development rating: 30 gives program 2 two picks and 50 gives program 3
  // three, though program 3 has just one player to train.
  builder.add({league::Coach{1, 1, "Hal", "Hunt", "head", 50, {}, 50, 80},
               league::Coach{2, 2, "Al", "Ames", "head", 50, {}, 50, 30},
               league::Coach{3, 3, "Bo", "Bell", "head", 50, {}, 50, 50},
               league::Coach{4, 4, "Cy", "Cole", "head", 50, {}, 50, 50}});
  builder.add({rated(1, 1, "SS", 600), rated(2, 1, "SP", 600)});
  // Rated 500, 700 and 650, so two picks take players 11 and 12 and leave out player 10. A change
  // to these numbers changes the training rows expected below.
  builder.add({rated(10, 2, "SS", 500), rated(11, 2, "SP", 700), rated(12, 2, "C", 650)});
  builder.add(rated(20, 3, "CF", 550));
  // No runs are given, so the game counts as unplayed and holds the regular season open.
  builder.add(league::Game{.id = 1, .home_id = 1, .away_id = 2});
}

// Ordered by player, so rows can be checked by index and two leagues' results compared as whole
// lists.
std::vector<TrainingRow> training_rows(db::Connection& connection) {
  auto statement =
      connection.prepare("SELECT player_id, rating, gain FROM training ORDER BY player_id");
  std::vector<TrainingRow> rows;
  while (statement.step())
    rows.emplace_back(statement.column_int(0), statement.column_text(1), statement.column_int(2));
  return rows;
}

// One sum of ten ratings for each player, joined by commas, serves as a before-and-after snapshot.
// IFNULL is needed because a single NULL rating would make a player's whole sum NULL, and
// group_concat would then skip that player.
std::string ratings_of_program(db::Connection& connection, std::int64_t program) {
  return test::query_text(
      connection,
      "SELECT group_concat(IFNULL(contact, 0) + IFNULL(power, 0) + IFNULL(eye, 0) + "
      "IFNULL(speed, 0) + IFNULL(arm, 0) + IFNULL(stamina, 0) + IFNULL(fastball, 0) + "
      "IFNULL(control, 0) + IFNULL(iq, 0) + IFNULL(offspeed, 0), ',') FROM players "
      "WHERE program_id = ?1",
      program);
}

// Joins phase and year, as in "preseason 2027", so one comparison catches a change in either.
std::string phase(db::Connection& connection) {
  auto statement = connection.prepare("SELECT phase || ' ' || year FROM game");
  statement.step();
  return statement.column_text(0);
}

TEST(AdvanceCommand, WithoutAProgramNothingIsWritten) {
  AppContext context;
  build_league(context, std::nullopt);
  db::Connection& connection = context.session.open->connection;
  EXPECT_EQ(test::ask(context, "advance").error, "choose a program first");
  EXPECT_EQ(phase(connection), "preseason 2027");
  EXPECT_TRUE(training_rows(connection).empty());
}

TEST(AdvanceCommand, IntoTheRegularSeasonTheComputerProgramsTrain) {
  AppContext context;
  build_league(context);
  db::Connection& connection = context.session.open->connection;
  // Taken before the advance, so that any training of the player's own roster would show up in the
  // comparison at the end.
  const std::string own_ratings = ratings_of_program(connection, 1);
  const dispatch::Reply reply = test::ask(context, "advance");
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["phase"], "regular_season");
  EXPECT_EQ(reply.value["year"], 2027);
  EXPECT_EQ(reply.value["can_advance"], false) << "a regular-season game is left";
  // The reply has already named the new phase; this reads it back from the database to show that
  // it was stored.
  EXPECT_EQ(phase(connection), "regular_season 2027");

  // Program 2's two best (11 and 12), program 3's only player; the player's roster untouched.
  const auto rows = training_rows(connection);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::get<0>(rows[0]), 11);
  EXPECT_EQ(std::get<0>(rows[1]), 12);
  EXPECT_EQ(std::get<0>(rows[2]), 20);
  EXPECT_EQ(ratings_of_program(connection, 1), own_ratings);

  // A second league built the same way must get the same training rows, including which rating was
  // trained and by how much, so the picks may depend only on what is in the save.
  AppContext copy;
  build_league(copy);
  ASSERT_TRUE(test::ask(copy, "advance").ok);
  EXPECT_EQ(training_rows(copy.session.open->connection), rows) << "same seed, same picks";
}

TEST(AdvanceCommand, AFailingStepRollsPhaseAndTrainingBack) {
  AppContext context;
  build_league(context);
  db::Connection& connection = context.session.open->connection;
  // Player 20 is the only one in program 3, so the unknown position stops the advance after
  // program 2 has trained, when there is something to roll back.
  connection.exec("UPDATE players SET position = 'P' WHERE id = 20;");
  // Program 2's ratings are compared as well as the training table, since training changes the
  // players' own rows too.
  const std::string ratings = ratings_of_program(connection, 2);
  EXPECT_EQ(test::ask(context, "advance").error, "save file is damaged: unknown position: P");
  EXPECT_EQ(phase(connection), "preseason 2027");
  EXPECT_TRUE(training_rows(connection).empty()) << "program 2 trained before program 3 failed";
  EXPECT_EQ(ratings_of_program(connection, 2), ratings);
}

TEST(AdvanceCommand, EachGateRefusesWithItsTextAndWritesNothing) {
  struct Case {
    const char* phase;
    const char* setup;
    const char* error;
  };
  // The unplayed game 1 holds the regular season, and the missing final holds the postseason. The
  // wrap case fires coach 1, the head coach of the player's program, in the current year.
  // Recruiting is refused at week 5.
  const Case cases[] = {
      {"regular_season", "", "finish the regular season first"},
      {"postseason", "", "the postseason isn't over"},
      {"postseason_wrap",
       "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, "
       "seasons, outcome) VALUES (1, 2027, 1, 0.5, 0.1, -40, 10, 3, 'fired');",
       "take a job first"},
      {"recruiting", "UPDATE game SET recruiting_week = 5;", "finish signing first"},
  };
  for (const auto& c : cases) {
    AppContext context;
    build_league(context);
    db::Connection& connection = context.session.open->connection;
    // Only the phase is rewritten, so every case starts from the same league and its refusal comes
    // from the phase and the setup SQL.
    connection.prepare("UPDATE game SET phase = ?1").bind(1, c.phase).run();
    connection.exec(c.setup);
    EXPECT_EQ(test::ask(context, "advance").error, c.error) << c.phase;
    EXPECT_EQ(phase(connection), std::string(c.phase) + " 2027");
    EXPECT_TRUE(training_rows(connection).empty());
  }
}

TEST(AdvanceCommand, AFailingSeasonCloseLeavesTheYearAsItWas) {
  AppContext context;
  build_league(context);
  db::Connection& connection = context.session.open->connection;
  test::LeagueBuilder builder(connection);
  // The batting line gives player 1 statistics in the year being closed. The player_seasons row
  // added below already exists for the same player, year and program, so the close runs into it
  // and fails in the database.
  builder.add(league::BattingLine{.game_id = 1, .player_id = 1, .program_id = 1});
  // The champion gets the advance past the postseason gate, so the error comes from closing the
  // season and not from a refusal.
  connection.exec(
      "UPDATE games SET home_runs = 3, away_runs = 2; UPDATE game SET phase = 'postseason';"
      "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) "
      "VALUES (2027, 'final', 1, 'series', 120, 1);"
      "INSERT INTO player_seasons (player_id, year, program_id) VALUES (1, 2027, 1);");
  // The helper binds a value to ?1, and id >= 1 takes in every program of this league.
  const std::string prestige =
      test::query_text(connection, "SELECT group_concat(prestige) FROM programs WHERE id >= ?1", 1);
  const std::string error = test::ask(context, "advance").error;
  // Just the prefix is compared, because the rest of the text comes from the database.
  EXPECT_TRUE(error.starts_with("database error: ")) << error;
  EXPECT_EQ(phase(connection), "postseason 2027");
  // No season row, the old prestige and the old phase together show that the close is undone as a
  // whole.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM seasons"), 0);
  EXPECT_EQ(
      test::query_text(connection, "SELECT group_concat(prestige) FROM programs WHERE id >= ?1", 1),
      prestige);
}

}  // namespace
}  // namespace app::season
