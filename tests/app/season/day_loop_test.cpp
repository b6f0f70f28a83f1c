/*
 * Plays stored games through simulate_through_day and reads the outcome back from the save's
 * tables. The tests pin down where a call stops, what it stores for the player's games and for the
 * others, and that a failing call leaves nothing behind. Several of them build two identical
 * saves, advance them by different splits of calls or with a DayCache, and compare the stored box
 * scores as text. The cache is also tested alone, by writing to the save between keep and take.
 */
#include "app/season/day_loop.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "app/error.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::season {
namespace {

using lineup::testing::full_program;
using lineup::testing::LineupSave;
// As the last day this leaves the call to end for another reason: no games left, or the player's
// managed game.
constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

// Programs 1-8 with full rosters, in 2027's regular season.
class DayLoop : public ::testing::Test {
 protected:
  // Eight full rosters allow four games on one day without a program playing twice.
  void SetUp() override {
    for (std::int64_t id = 1; id <= 8; ++id) full_program(save, id);
  }

  // The target is a parameter so that tests comparing two saves can put the same game into both;
  // the overload below writes to the fixture's own save. Runs stay unset, which is what marks the
  // game as unplayed.
  void game(LineupSave& target, std::int64_t id, std::int64_t day, std::int64_t home,
            std::int64_t away, bool managed = false, const std::string& stage = "regular") {
    test::league::Game g;
    g.id = id;
    g.day = day;
    g.stage = stage;
    g.home_id = home;
    g.away_id = away;
    g.managed = managed;
    target.builder.add(g);
  }
  void game(std::int64_t id, std::int64_t day, std::int64_t home, std::int64_t away,
            bool managed = false, const std::string& stage = "regular") {
    game(save, id, day, home, away, managed, stage);
  }

  // Without this call a test leaves the player's program as the fixture save has it.
  void player_at(std::int64_t program) {
    save.connection.exec("UPDATE game SET user_program_id = " + std::to_string(program));
  }

  // A game counts as played once home_runs is set. Sorting by id keeps the expected lists
  // independent of the order in which games were simulated.
  std::vector<std::int64_t> played() {
    auto statement =
        save.connection.prepare("SELECT id FROM games WHERE home_runs IS NOT NULL ORDER BY id");
    std::vector<std::int64_t> ids;
    while (statement.step()) ids.push_back(statement.column_int(0));
    return ids;
  }

  LineupSave save;
};

// The managed flag alone doesn't hold a game back; it must also be the player's. So game 4 is
// played and game 3 is not, and game 5 on the next day has to wait for game 3.
TEST_F(DayLoop, PlaysTheDayAroundThePlayersManagedGameAndStopsAfterIt) {
  player_at(5);
  game(1, 4, 1, 2);
  game(2, 4, 3, 4);
  game(3, 4, 5, 6, true);  // the player's, managed
  game(4, 4, 7, 8, true);  // managed, but not the player's program
  game(5, 5, 1, 3);
  simulate_through_day(save.connection, kNoLimit, std::nullopt);
  EXPECT_EQ(played(), (std::vector<std::int64_t>{1, 2, 4}));
  // The skipped game keeps its flag, so it can still be played as a managed game.
  EXPECT_EQ(save.connection.query_int("SELECT managed FROM games WHERE id = 3"), 1);

  simulate_through_day(save.connection, kNoLimit, std::nullopt);
  EXPECT_EQ(played(), (std::vector<std::int64_t>{1, 2, 4})) << "a second call plays nothing";
  // Foreign key checks must be on again after a call, including one that ends early at a managed
  // game.
  EXPECT_EQ(save.connection.query_int("PRAGMA foreign_keys"), 1);
}

// Both games are played, but the plays column is filled just for game 1, which has program 1 in
// it. Game 2 still gets its box score.
TEST_F(DayLoop, OnlyThePlayersGamesKeepTheirPlays) {
  player_at(1);
  game(1, 4, 1, 2);
  game(2, 4, 3, 4);
  simulate_through_day(save.connection, 4, std::nullopt);
  EXPECT_EQ(played(), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(save.connection.query_int("SELECT COUNT(*) FROM games WHERE plays IS NOT NULL"), 1);
  EXPECT_EQ(save.connection.query_int("SELECT id FROM games WHERE plays IS NOT NULL"), 1);
  // More than 17 means at least 18 batting lines, nine for each side.
  EXPECT_GT(save.connection.query_int("SELECT COUNT(*) FROM batting_lines WHERE game_id = 2"), 17);
}

// The last day is inclusive and need not have a game: with games on days 4 and 6, a limit of 3
// plays none and a limit of 5 plays game 1. The repeated call at the end checks that a finished
// schedule is no error.
TEST_F(DayLoop, StopsAtTheLastDayAndDoesNothingWithoutGamesLeft) {
  game(1, 4, 1, 2);
  game(2, 6, 3, 4);
  simulate_through_day(save.connection, 3, std::nullopt);
  EXPECT_TRUE(played().empty()) << "a last day before the next game day";
  simulate_through_day(save.connection, 5, std::nullopt);
  EXPECT_EQ(played(), std::vector<std::int64_t>{1}) << "days without games are skipped";
  simulate_through_day(save.connection, kNoLimit, std::nullopt);
  simulate_through_day(save.connection, kNoLimit, std::nullopt);
  EXPECT_EQ(played(), (std::vector<std::int64_t>{1, 2}));
}

// Program 9 is created without players and first plays on day 5, so day 4 has been simulated by
// the time the call fails. The whole call is one unit, and day 4 goes with it.
TEST_F(DayLoop, AProgramWithoutPlayersFailsTheCallAndNothingOfItRemains) {
  save.program(9);
  game(1, 4, 1, 2);
  game(2, 5, 9, 3);
  try {
    simulate_through_day(save.connection, kNoLimit, std::nullopt);
    FAIL() << "played";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "no roster");
  }
  EXPECT_TRUE(played().empty()) << "day 4's game was rolled back";
  EXPECT_EQ(save.connection.query_int("SELECT COUNT(*) FROM batting_lines"), 0);
  EXPECT_EQ(save.connection.query_int("PRAGMA foreign_keys"), 1) << "checks are back on";
  EXPECT_THROW(save.connection.exec("INSERT INTO batting_lines (game_id, player_id, program_id, "
                                    "slot, position, pa, ab, r, h, doubles, triples, hr, rbi, bb, "
                                    "so, hbp, sb, cs, sf) VALUES (1, 999999, 1, 0, 'C', 0, 0, 0, "
                                    "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
               AppError);
}

// Stored box scores of a save, for comparing two runs.
std::string dump(db::Connection& connection) {
  // Each query has a fixed order, so two saves with equal contents give equal text even if their
  // rows were inserted in a different order.
  std::string text;
  for (const char* sql :
       {"SELECT id, home_runs, away_runs, home_hits, away_hits, linescore FROM games ORDER BY id",
        "SELECT game_id, player_id, slot, position, pa, h, hr, so FROM batting_lines ORDER BY "
        "game_id, program_id, slot",
        "SELECT game_id, player_id, seq, outs, pitches, decision FROM pitching_lines ORDER BY "
        "game_id, program_id, seq"}) {
    auto statement = connection.prepare(sql);
    while (statement.step()) {
      // NULL becomes a dash, which keeps it apart from an empty string.
      for (int c = 0; c < sqlite3_column_count(statement.handle()); ++c)
        text += (statement.is_null(c) ? std::string("-") : statement.column_text(c)) + ",";
      text += "\n";
    }
  }
  return text;
}

TEST_F(DayLoop, AWeekInOneCallLeavesWhatDayByDayCallsLeave) {
  // Both saves get the same rosters and the same game ids, so a difference in the dumps comes from
  // how the calls were split.
  LineupSave other;
  for (std::int64_t id = 1; id <= 8; ++id) full_program(other, id);
  std::int64_t id = 0;
  for (std::int64_t day : {1, 4, 5, 6, 8, 11, 12, 13}) {
    for (auto* target : {&save, &other}) {
      game(*target, id + 1, day, 1, 2);
      game(*target, id + 2, day, 3, 4);
      game(*target, id + 3, day, 5, 6, false, "conference");
    }
    // The id moves on after both saves have the day's games; moving it inside the inner loop would
    // give them different ids.
    id += 3;
  }
  simulate_through_day(save.connection, 13, std::nullopt);
  // Days without games, such as 0 and 7, are called as well and must change nothing.
  for (std::int32_t day = 0; day <= 13; ++day)
    simulate_through_day(other.connection, day, std::nullopt);
  EXPECT_EQ(played().size(), 24u);
  EXPECT_EQ(dump(save.connection), dump(other.connection));
}

// Day-by-day calls through one cache against one call without: the week's workloads, rosters
// and plans the cache carries over must be those a reload gives. Between days 5 and 6 each
// save's program 1 gets much stronger, which only a dropped cache sees.
TEST_F(DayLoop, DayByDayCallsThroughTheCacheLeaveWhatReloadsLeave) {
  LineupSave other;
  for (std::int64_t id = 1; id <= 8; ++id) full_program(other, id);
  lineup::testing::full_card(save, 3);
  lineup::testing::full_card(other, 3);
  std::int64_t id = 0;
  for (std::int64_t day : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15}) {
    for (auto* target : {&save, &other}) {
      game(*target, id + 1, day, 1, 2);
      game(*target, id + 2, day, 3, 4);
      game(*target, id + 3, day, 5, 6, false, "conference");
    }
    id += 3;
  }
  const std::string stronger =
      "UPDATE players SET contact = 800, power = 800, eye = 800 WHERE program_id = 1";
  // One cache lives through the whole loop, so each call can pick up what the one before it kept.
  DayCache cache;
  for (std::int32_t day = 0; day <= 15; ++day) {
    // The update goes straight to the connection, outside simulate_through_day. A cache that
    // survived it would play day 6 with the old ratings, and the dumps would differ.
    if (day == 6) {
      save.connection.exec(stronger);
      other.connection.exec(stronger);
    }
    simulate_through_day(save.connection, day, std::nullopt);
    simulate_through_day(other.connection, day, std::nullopt, nullptr, &cache);
  }
  EXPECT_EQ(played().size(), 39u);
  EXPECT_EQ(dump(save.connection), dump(other.connection));
}

// A kept context is handed back for the same year if neither this connection nor another has
// written since. A write that was rolled back drops it too: a needless reload costs time, while
// stale data would change results.
TEST(DayCache, StandsOnlyWhileNothingWasWritten) {
  lineup::testing::LineupSave save;
  // A second connection to the same file. A counter of this connection's own changes would miss
  // its writes.
  db::Connection reader = db::open_save_db(save.dir.file("lineups.sqlite"));
  gameday::SideContext context;
  // The day serves as a mark, to recognise the context when it comes back.
  context.day = 9;
  struct Case {
    const char* name;
    std::function<void()> between;
    std::int64_t year;
    bool stands;
  };
  const std::vector<Case> cases = {
      {"nothing written", [] {}, 2027, true},
      {"a read", [&] { save.connection.query_int("SELECT COUNT(*) FROM players"); }, 2027, true},
      {"another year", [] {}, 2028, false},
      {"a write", [&] { save.connection.exec("UPDATE game SET seed = 7"); }, 2027, false},
      {"a write rolled back",
       [&] {
         // Never committed, so leaving the lambda rolls the update back.
         db::Transaction transaction(save.connection);
         save.connection.exec("UPDATE game SET seed = 8");
       },
       2027, false},
      {"another connection's write", [&] { reader.exec("UPDATE game SET seed = 9"); }, 2027, false},
  };
  for (const Case& c : cases) {
    DayCache cache;
    cache.keep(save.connection, 2027, context);
    c.between();
    const auto taken = cache.take(save.connection, c.year);
    EXPECT_EQ(taken.has_value(), c.stands) << c.name;
    if (taken) {
      EXPECT_EQ(taken->day, 9) << c.name;
    }
    // Taking empties the cache even when it refuses. In the case of another year, take fails for
    // 2028 and then also for 2027, the year that was kept.
    EXPECT_FALSE(cache.take(save.connection, 2027)) << c.name << ": taken once";
  }
}

// Strong hitters against weak pitching: regular games end early by the run rule, the others
// are played out.
TEST(DayLoopRunRule, OnlyRegularGamesEndByTheRunRule) {
  LineupSave save;
  full_program(save, 1, 800);
  full_program(save, 2, 200);
  for (std::int64_t id = 1; id <= 6; ++id) {
    test::league::Game g;
    g.id = id;
    g.day = static_cast<std::int64_t>(id);
    g.stage = id <= 3 ? "regular" : "conference";
    g.home_id = 2;
    g.away_id = 1;
    save.builder.add(g);
  }
  simulate_through_day(save.connection, 10, std::nullopt);
  // Counts the commas of a linescore as its length minus its length without them, and returns the
  // lowest count in the stage, so the shortest game decides.
  auto innings = [&](const char* stage) {
    auto statement = save.connection.prepare(
        "SELECT MIN(LENGTH(linescore) - LENGTH(REPLACE(linescore, ',', ''))) FROM games WHERE "
        "stage = ?1");
    statement.bind(1, stage);
    statement.step();
    return statement.column_int(0);  // nine full innings give at least 8 + 7 commas
  };
  // One short regular game is enough here, but for the conference stage the minimum means that all
  // three games went the distance.
  EXPECT_LT(innings("regular"), 15) << "some regular game ended before the ninth";
  EXPECT_GE(innings("conference"), 15);
}

}  // namespace
}  // namespace app::season
