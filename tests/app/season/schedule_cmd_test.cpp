// schedule and national_games over a small league.
#include <gtest/gtest.h>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::season {
namespace {

namespace league = test::league;

// Leaving both run counts empty makes a scheduled game that has not been played.
league::Game game(std::int64_t id, std::int64_t day, std::int64_t home, std::int64_t away,
                  const std::string& stage, std::optional<std::int64_t> home_runs,
                  std::optional<std::int64_t> away_runs) {
  league::Game g;
  g.id = id;
  g.day = day;
  g.stage = stage;
  g.home_id = home;
  g.away_id = away;
  g.home_runs = home_runs;
  g.away_runs = away_runs;
  return g;
}

// Programs 10, 11 (rivals), 20 and 21 of the four-program fixture in 2027.
class ScheduleCommands : public ::testing::Test {
 protected:
  // Everything is written through the local connection first, because the last step moves it into
  // the session, where the commands look for the open save.
  void SetUp() override {
    db::Connection connection = test::make_fixture_save(dir.file("s.sqlite"), "regular_season");
    // The days sit on week borders: 0 and 6 fall in week 1, 7 and 13 in week 2, 14 in week 3. Ids
    // and days disagree in order, so sorting by id would show.
    test::LeagueBuilder(connection)
        .add(league::Rivalry{10, 11})
        .add({game(1, 13, 10, 11, "regular", 5, 3), game(2, 6, 11, 10, "regular", {}, {}),
              game(3, 99, 11, 10, "conference", {}, {}), game(4, 0, 20, 21, "regular", 2, 7),
              game(5, 7, 20, 21, "regular", {}, {}), game(6, 14, 21, 20, "regular", {}, {})});
    // Sets the columns that game() has no parameters for. Game 1 alone gets hits and errors; in
    // the others they stay null.
    connection.exec(
        "UPDATE games SET conference = 1, home_hits = 9, away_hits = 4, home_errors = 0, "
        "away_errors = 2 WHERE id = 1");
    context.session.open.emplace("save-1", std::move(connection));
  }

  // A refusal fails the test but does not stop it, so the caller still gets the reply's value.
  Json call(const char* command, const Json& args) {
    const auto reply = dispatch::invoke(context, command, args);
    EXPECT_TRUE(reply.ok) << reply.error;
    return reply.value;
  }

  db::testing::TempDir dir;
  AppContext context;
};

TEST_F(ScheduleCommands, ScheduleListsEveryStageFromTheProgramsSide) {
  // Program 10 is in games 1, 2 and 3, on days 13, 6 and 99, so the day order is 2, 1, 3.
  const Json list = call("schedule", {{"programId", 10}});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["id"], 2) << "by day";
  // Comparing the dumped text also pins the order of the keys and the type of each value.
  EXPECT_EQ(list[1].dump(),
            R"({"id":1,"day":13,"week":2,"weekday":"Sun","stage":"regular","home":true,)"
            R"("conference":true,"opponent_id":11,"opponent":"Birch College","runs_for":5,)"
            R"("runs_against":3,"managed":false,"rival":true})");
  EXPECT_EQ(list[2]["stage"], "conference");
  EXPECT_TRUE(list[2]["runs_for"].is_null());
  EXPECT_EQ(list[2]["home"], false);

  // The same game 1 from the visitors' side: the 5-3 score turns into 3 for and 5 against.
  const Json other = call("schedule", {{"programId", 11}});
  EXPECT_EQ(other[1]["runs_for"], 3);
  EXPECT_EQ(other[1]["runs_against"], 5);
  EXPECT_EQ(other[1]["home"], false);
  EXPECT_EQ(call("schedule", {{"programId", 20}})[0]["rival"], false);
  // An unknown program gives an empty list, not a refusal.
  EXPECT_EQ(call("schedule", {{"programId", 999}}), Json::array());
}

TEST_F(ScheduleCommands, NationalGamesListsOneWeeksRegularGames) {
  // Games 5 and 1 are on the first and last day of week 2; game 6, a day later, is left out.
  const Json week2 = call("national_games", {{"week", 2}});
  ASSERT_EQ(week2.size(), 2u) << "days 7 to 13; the conference tournament game never";
  EXPECT_EQ(week2[0]["id"], 5);
  EXPECT_TRUE(week2[0]["home_hits"].is_null());
  EXPECT_EQ(week2[1].dump(),
            R"({"id":1,"day":13,"week":2,"weekday":"Sun","home_id":10,"home":"Alder State",)"
            R"("away_id":11,"away":"Birch College","home_runs":5,"away_runs":3,"home_hits":9,)"
            R"("away_hits":4,"home_errors":0,"away_errors":2,"conference":true,"rival":true})");
  const Json week1 = call("national_games", {{"week", 1}});
  ASSERT_EQ(week1.size(), 2u);
  EXPECT_EQ(week1[0]["id"], 4);
  EXPECT_EQ(week1[1]["id"], 2);
  // A week outside the season is answered with an empty list too.
  for (int week : {0, 15, -1}) EXPECT_EQ(call("national_games", {{"week", week}}), Json::array());
}

// A stored count no count can be (below 0 or past 32 bits) is damage, not a caller's mistake:
// the save-file answer naming the column, and a log line.
TEST_F(ScheduleCommands, AStoredCountOutOfRangeIsADamagedSaveAndLogged) {
  // Each case pairs one damaging statement with a command that reads the damaged column. The
  // values lie just outside the range or below zero: 4294967296 is one more than 32 bits hold.
  struct Case {
    const char* damage;
    const char* command;
    Json args;
    const char* error;
  };
  const Case cases[] = {
      {"UPDATE games SET away_runs = -1 WHERE id = 1",
       "schedule",
       {{"programId", 10}},
       "column 8 (runs_against) is not a count (0-4294967295)"},
      {"UPDATE games SET home_hits = 4294967296 WHERE id = 1",
       "national_games",
       {{"week", 2}},
       "column 8 (home_hits) is not a count (0-4294967295)"},
      {"UPDATE seasons SET conf_l = -2", "program_ledger", Json::object(),
       "column 8 (conf_l) is not a count (0-4294967295)"},
  };
  // Adds a seasons row for the third case's UPDATE to damage and program_ledger to read.
  test::LeagueBuilder(context.session.open->connection)
      .add(league::Season{.program_id = 10, .year = 2026});
  for (const Case& c : cases) {
    // A new data directory for each case, so a line found in app.log cannot come from an earlier
    // one.
    test::ScopedDataDir data;
    db::Connection& connection = context.session.open->connection;
    // The damage lives only inside this savepoint. ROLLBACK TO undoes it but keeps the savepoint,
    // so RELEASE must follow; the next case then starts from intact rows.
    connection.exec("SAVEPOINT damage");
    connection.exec(c.damage);
    const auto reply = dispatch::invoke(context, c.command, c.args);
    connection.exec("ROLLBACK TO damage; RELEASE damage");
    EXPECT_FALSE(reply.ok) << c.command;
    EXPECT_EQ(reply.error, std::string("save file is damaged: ") + c.error) << c.command;
    const auto log = platform::read_text_file(data.logs() / "app.log");
    // A log file that cannot be read counts as not logged; the check on `log` must come before the
    // search in it.
    EXPECT_TRUE(log && log->find(c.error) != std::string::npos) << c.command << " not logged";
  }
}

}  // namespace
}  // namespace app::season
