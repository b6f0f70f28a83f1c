/*
 * Checks that a game result lands in the games, batting_lines and pitching_lines tables. There are
 * two ways in: write_game_result stores one game at once, while GameResultWriter takes games
 * through add() and stores their lines at flush(). Both work inside a transaction that the caller
 * owns and must commit; the failure tests leave it uncommitted and expect the tables unchanged. A
 * hand-made result() with known values is the base, and varied_result() alters it per game so that
 * misplaced values show. The last two tests cover the linescore text and the rounding to
 * thousandths.
 */
#include "app/season/write_game_result.hpp"

#include <gtest/gtest.h>

#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "app/season/game_result_writer.hpp"
#include "engine/sim/play_log.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/table_text.hpp"

namespace app::season {
namespace {

using engine::Position;
using namespace engine::sim;

// Two programs with three players each (away 11..13, home 21..23) and one scheduled game.
void add_league(db::Connection& connection) {
  test::LeagueBuilder builder(connection);
  test::add_two_programs(builder);
  struct Row {
    std::int64_t id;
    const char* name;
    const char* position;
  };
  // The program comes from the id by integer division: 11 / 10 is 1 and 23 / 10 is 2. The players
  // have to exist because the stored lines refer to them by foreign key.
  for (const Row& row : {Row{11, "A", "SS"}, Row{12, "B", "CF"}, Row{13, "C", "SP"},
                         Row{21, "D", "C"}, Row{22, "E", "SP"}, Row{23, "F", "RP"}})
    builder.add(test::league::Player{.id = row.id,
                                     .program_id = row.id / 10,
                                     .first_name = row.name,
                                     .last_name = row.name,
                                     .position = row.position,
                                     .hometown = "X",
                                     .home_lat = 0,
                                     .home_lon = 0});
  builder.add(test::league::Game{.id = 7, .day = 4, .home_id = 2, .away_id = 1});
}

// Repeats the id, home side 2, away side 1 and day 4 of the game that add_league() schedules, so
// the result has a row to go to.
const DayGame kGame{7, "regular", 2, 1, 4, false};

// An empty `entered` stands for a player who didn't come in as a substitute and is stored as NULL.
// Statistics not set by the caller keep the defaults of BattingLine.
BattingLine batter(int64_t id, Position position, std::optional<Entered> entered = std::nullopt) {
  BattingLine line;
  line.player_id = id;
  line.position = position;
  line.entered = entered;
  return line;
}

// Makes a starter with 27 outs. The reliever in result() keeps the 27 outs as well, since the
// tests check what is stored and not whether the outs add up.
StoredPitchingLine pitcher(int64_t id, std::optional<Decision> decision, double def = 0) {
  StoredPitchingLine line;
  line.player_id = id;
  line.decision = decision;
  line.def = def;
  line.outs = 27;
  line.started = true;
  return line;
}

// Home wins 3-1 without batting in the 9th; the visitors used a pinch runner who never batted.
GameResult result() {
  // The team totals are deliberately not the sums of the lines: the visitors have 5 hits while
  // their batting lines hold 2. The first test expects 5, so the totals must be taken from the
  // team and not added up.
  GameResult r;
  TeamResult& away = r.teams[kAway];
  away.innings = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  away.runs = 1;
  away.hits = 5;
  away.errors = 2;
  BattingLine ss = batter(11, Position::Shortstop);
  ss.pa = 4;
  ss.ab = 3;
  ss.h = 2;
  ss.doubles = 1;
  ss.bb = 1;
  // 0.0005 and -0.0005 are half a thousandth, the values where the direction of rounding shows.
  // 1.2344 below is the plain case and becomes 1234.
  ss.range_runs = 0.0005;
  ss.arm = -0.0005;
  ss.oaa = 1.2344;
  ss.fld = 0;
  ss.fo = 24;
  // The order of this list becomes the stored slot, so the shortstop gets 0 and the pinch runner
  // 1.
  away.batting = {ss, batter(12, Position::CenterField, Entered::PinchRunner)};
  away.pitching = {pitcher(13, Decision::L, -0.25)};

  TeamResult& home = r.teams[kHome];
  home.innings = {2, 0, 0, 1, 0, 0, 0, 0};
  home.runs = 3;
  home.hits = 8;
  BattingLine c = batter(21, Position::C);
  // Another half: 0.0125 is 12.5 thousandths and is stored as 13.
  c.frm = 0.0125;
  c.fld = 0.0125;
  home.batting = {c};
  StoredPitchingLine reliever = pitcher(23, Decision::S);
  reliever.started = false;
  home.pitching = {pitcher(22, Decision::W, 1.5), reliever};

  // A single play is enough to tell a kept play log from none: batter 11 doubles off pitcher 22.
  PlayEntry play;
  play.batter = 11;
  play.pitcher = 22;
  play.event = PlayEvent::Double;
  play.zone = Position::LeftField;
  play.moves = {RunnerMove{11, 0, 2}};
  r.plays = {play};
  return r;
}

// Gives each test a new save with the small league in it. `dir` is declared before `connection`
// because the file is opened inside it and must be closed before the directory object goes away.
class WriteGameResult : public ::testing::Test {
 protected:
  void SetUp() override { add_league(connection); }
  db::testing::TempDir dir;
  db::Connection connection = db::open_save_db(dir.file("results.sqlite"));

  // Writes one game in a transaction of its own, as a command would.
  void write(const GameResult& r, bool keep_plays) {
    // Without the commit below, the end of this scope would roll the game back.
    db::Transaction transaction(connection);
    write_game_result(transaction, kGame, r, keep_plays);
    transaction.commit();
  }
};

TEST_F(WriteGameResult, StoresTheScoreLinescoreAndEveryLine) {
  // Passing false for keep_plays is what leaves the plays column NULL below.
  write(result(), false);

  db::Statement game = connection.prepare(
      "SELECT away_runs, home_runs, away_hits, home_hits, away_errors, home_errors, linescore, "
      "plays FROM games "
      "WHERE id = 7");
  ASSERT_TRUE(game.step());
  EXPECT_EQ(game.column_int(0), 1);
  EXPECT_EQ(game.column_int(1), 3);
  EXPECT_EQ(game.column_int(2), 5);
  EXPECT_EQ(game.column_int(3), 8);
  EXPECT_EQ(game.column_int(4), 2);
  EXPECT_EQ(game.column_int(5), 0);
  // Visitors first, then the home side after the bar. The home half has eight numbers instead of
  // nine because the half-inning that wasn't played is left out and not written as 0.
  EXPECT_EQ(game.column_text(6), "0,1,0,0,0,0,0,0,0|2,0,0,1,0,0,0,0");
  EXPECT_TRUE(game.is_null(7));  // a game between two computer programs keeps no plays

  // Ordering by program and slot fixes the rows as 11, 12, 21. The column numbers below follow
  // this select list, so a column added in the middle shifts the checks after it.
  db::Statement batting = connection.prepare(
      "SELECT player_id, program_id, slot, position, pa, ab, h, doubles, bb, entered, fo, oaa, "
      "fld, rng, arm, frm "
      "FROM batting_lines WHERE game_id = 7 ORDER BY program_id, slot");
  ASSERT_TRUE(batting.step());
  EXPECT_EQ(batting.column_int(0), 11);
  EXPECT_EQ(batting.column_int(1), 1);
  EXPECT_EQ(batting.column_int(2), 0);
  EXPECT_EQ(batting.column_text(3), "SS");
  EXPECT_EQ(batting.column_int(4), 4);
  EXPECT_EQ(batting.column_int(5), 3);
  EXPECT_EQ(batting.column_int(6), 2);
  EXPECT_EQ(batting.column_int(7), 1);
  EXPECT_EQ(batting.column_int(8), 1);
  EXPECT_TRUE(batting.is_null(9));
  EXPECT_EQ(batting.column_int(10), 24);
  EXPECT_EQ(batting.column_int(11), 1234);  // oaa 1.2344
  EXPECT_EQ(batting.column_int(12), 0);
  EXPECT_EQ(batting.column_int(13), 1);   // range runs 0.0005 round away from zero
  EXPECT_EQ(batting.column_int(14), -1);  // arm -0.0005 too
  ASSERT_TRUE(batting.step());
  EXPECT_EQ(batting.column_int(0), 12);
  // The slot counts from 0 within a team, and a player without a plate appearance still gets his
  // row.
  EXPECT_EQ(batting.column_int(2), 1);
  EXPECT_EQ(batting.column_int(4), 0);
  EXPECT_EQ(batting.column_text(9), "pinch_runner");
  ASSERT_TRUE(batting.step());
  EXPECT_EQ(batting.column_int(0), 21);
  EXPECT_EQ(batting.column_int(1), 2);
  EXPECT_EQ(batting.column_int(15), 13);  // frm 0.0125
  EXPECT_FALSE(batting.step());

  db::Statement pitching = connection.prepare(
      "SELECT player_id, program_id, seq, outs, decision, def FROM pitching_lines WHERE game_id = "
      "7 "
      "ORDER BY program_id, seq");
  struct Row {
    int64_t player, program, seq;
    const char* decision;
    int64_t def;
  };
  // seq starts again at 0 for each team, so 13 and 22 both have 0 and the reliever 23 has 1. def
  // is in thousandths: -0.25 becomes -250 and 1.5 becomes 1500.
  for (const Row& row :
       {Row{13, 1, 0, "L", -250}, Row{22, 2, 0, "W", 1500}, Row{23, 2, 1, "S", 0}}) {
    ASSERT_TRUE(pitching.step());
    EXPECT_EQ(pitching.column_int(0), row.player);
    EXPECT_EQ(pitching.column_int(1), row.program);
    EXPECT_EQ(pitching.column_int(2), row.seq);
    EXPECT_EQ(pitching.column_int(3), 27);
    EXPECT_EQ(pitching.column_text(4), row.decision);
    EXPECT_EQ(pitching.column_int(5), row.def);
  }
  EXPECT_FALSE(pitching.step());
}

TEST_F(WriteGameResult, KeepsThePlaysOfThePlayersGames) {
  const GameResult r = result();
  write(r, true);
  std::string expected;
  // The expected text comes from the same function that writes play logs, so the comparison shows
  // that it is stored unchanged. The search for "double" at the end makes sure that it isn't
  // merely empty on both sides.
  write_play_log(r.plays, expected);
  db::Statement game = connection.prepare("SELECT plays FROM games WHERE id = 7");
  ASSERT_TRUE(game.step());
  EXPECT_EQ(game.column_text(0), expected);
  EXPECT_NE(expected.find("\"event\":\"double\""), std::string::npos);
}

TEST_F(WriteGameResult, FirstFailingStatementEndsTheCallInsideTheCallersTransaction) {
  GameResult r = result();
  // Only this line is bad; the rest of the result is what the first test stores without trouble.
  r.teams[kHome].pitching.push_back(pitcher(99, std::nullopt));  // no such player
  {
    // The block ends the transaction without a commit, so the counts have to be checked after it.
    db::Transaction transaction(connection);
    try {
      write_game_result(transaction, kGame, r, false);
      FAIL() << "the unknown player was stored";
    } catch (const AppError& e) {
      EXPECT_EQ(e.kind(), AppError::Kind::Db);
      EXPECT_NE(e.message().find("FOREIGN KEY"), std::string::npos) << e.message();
    }
  }  // rolled back: nothing of the game stays
  // home_runs must be NULL again too, which shows that the score went with the lines and the game
  // counts as unplayed.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM batting_lines"), 0);
  EXPECT_EQ(connection.query_optional_int("SELECT home_runs FROM games WHERE id = 7"),
            std::nullopt);

  // The cached statements were given back reset and serve the next game.
  write(result(), false);
  // Three lines are those of 13, 22 and 23. The cache holding three statements after a failed and
  // a good call shows that the second call reused what the first gave back.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM pitching_lines"), 3);
  EXPECT_EQ(connection.cached_count(), 3u);
}

// Enough games that the writer's lines fill many-row inserts and leave a remainder; each
// game's lines differ, so a value bound to another row's place shows.
constexpr std::int64_t kManyGames = 25;

// Ties one number in each batting line and in two of the three pitching lines to g. For g = 7 they
// are 7 plate appearances, 1 stolen base, 0.007 framing runs, 49 pitches and 9 batters faced. The
// numbers needn't fit together, as g = 1 has fewer plate appearances than at-bats.
GameResult varied_result(std::int64_t g) {
  GameResult r = result();
  r.teams[kAway].batting[0].pa = static_cast<std::uint32_t>(g);
  r.teams[kAway].batting[1].sb = static_cast<std::uint32_t>(g % 3);
  r.teams[kHome].batting[0].frm = 0.001 * static_cast<double>(g);
  r.teams[kHome].pitching[1].pitches = static_cast<std::uint32_t>(g * 7);
  r.teams[kAway].pitching[0].bf = static_cast<std::uint32_t>(g + 2);
  return r;
}

// The text of all three tables in a fixed order. Sorting lines by game and player makes two saves
// comparable even if their rows were inserted in a different order.
std::string stored_games(db::Connection& connection) {
  return test::table_text(connection, "SELECT * FROM games ORDER BY id") +
         test::table_text(connection, "SELECT * FROM batting_lines ORDER BY game_id, player_id") +
         test::table_text(connection, "SELECT * FROM pitching_lines ORDER BY game_id, player_id");
}

TEST_F(WriteGameResult, AWriterStoresManyGamesAsSingleWritesWould) {
  db::testing::TempDir other_dir;
  db::Connection singles = db::open_save_db(other_dir.file("singles.sqlite"));
  add_league(singles);
  // Both saves need the same league and the same games 101 to 125 beforehand, or the comparison at
  // the end would differ for reasons other than the writer.
  for (db::Connection* save : {&connection, &singles}) {
    test::LeagueBuilder builder(*save);
    for (std::int64_t g = 1; g <= kManyGames; ++g)
      builder.add(test::league::Game{.id = 100 + g, .day = 5, .home_id = 2, .away_id = 1});
  }
  auto game = [](std::int64_t g) { return DayGame{100 + g, "regular", 2, 1, 5, false}; };
  {
    db::Transaction transaction(connection);
    // g % 10 == 0 keeps the plays of games 10 and 20 only, so rows with and without plays are
    // mixed in one writer.
    GameResultWriter writer(transaction);
    for (std::int64_t g = 1; g <= kManyGames; ++g)
      writer.add(game(g), varied_result(g), g % 10 == 0);
    // The lines go in with the flush.
    EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM batting_lines"), 0);
    writer.flush();
    // 25 games with three batting lines each make 75 rows. They are visible before the commit
    // because the query runs on the connection that holds the transaction.
    EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM batting_lines"), 3 * kManyGames);
    transaction.commit();
  }
  {
    // The reference: the same games and results, written one call at a time.
    db::Transaction transaction(singles);
    for (std::int64_t g = 1; g <= kManyGames; ++g)
      write_game_result(transaction, game(g), varied_result(g), g % 10 == 0);
    transaction.commit();
  }
  EXPECT_EQ(stored_games(connection), stored_games(singles));
}

TEST_F(WriteGameResult, AWritersFailingFlushEndsItInsideTheCallersTransaction) {
  test::LeagueBuilder builder(connection);
  for (std::int64_t g = 1; g <= kManyGames; ++g)
    builder.add(test::league::Game{.id = 100 + g, .day = 5, .home_id = 2, .away_id = 1});
  {
    db::Transaction transaction(connection);
    GameResultWriter writer(transaction);
    for (std::int64_t g = 1; g <= kManyGames; ++g) {
      GameResult r = varied_result(g);
      // Eleven whole games and one line come before this one, so in the order of adding it is the
      // 35th of 75 batting lines.
      if (g == 12) r.teams[kAway].batting[1].player_id = 99;  // no such player, mid-insert
      writer.add({100 + g, "regular", 2, 1, 5, false}, r, false);
    }
    try {
      // add() has accepted the unknown player without complaint; the foreign key error is expected
      // only here.
      writer.flush();
      FAIL() << "the unknown player was stored";
    } catch (const AppError& e) {
      EXPECT_NE(e.message().find("FOREIGN KEY"), std::string::npos) << e.message();
    }
    // Nothing is left to write again.
    writer.flush();
  }  // rolled back
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM batting_lines"), 0);
  // The scores of the games must be gone as well, not just the lines.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 0);
}

TEST(LinescoreText, Forms) {
  EXPECT_EQ(linescore_text({}), "");
  // An inning of 12 runs shows why the numbers need a comma between them.
  const std::vector<uint32_t> innings = {0, 12, 3};
  EXPECT_EQ(linescore_text(innings), "0,12,3");
}

TEST(Thousandths, RoundHalfAwayFromZero) {
  struct Case {
    double runs;
    int64_t stored;
  };
  // The value is scaled before it is rounded: 0.00049 is 0.49 and gives 0, -1.2346 is -1234.6 and
  // gives -1235.
  for (const Case c : {Case{0.0005, 1}, Case{-0.0005, -1}, Case{0.00049, 0}, Case{-1.2346, -1235},
                       Case{2.0, 2000}})
    EXPECT_EQ(thousandths(c.runs), c.stored) << c.runs;
}

}  // namespace
}  // namespace app::season
