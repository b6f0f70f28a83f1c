// The five budget-phase commands through the command layer.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/app/budget/budget_command_save.hpp"
#include "tests/app/budget/money_snapshot.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::budget {
namespace {

using namespace test::league;
using test::kYear;

// Paired with 1 or with itself in the allocation cases, so the sum of the two amounts no longer
// fits in 64 bits.
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

dispatch::Reply call(AppContext& context, const std::string& command, const Json& args) {
  return dispatch::invoke(context, command, args);
}

dispatch::Reply allocate(AppContext& context, std::int64_t development, std::int64_t recruiting) {
  return call(context, "set_allocation",
              {{"development", development}, {"recruiting", recruiting}});
}

// The player's program 1 with a head coach, two assistants of its own, books of kYear with
// 300,000 for development and 200,000 for recruiting, and reserves of 100,000.
db::Connection& league(AppContext& context, const std::string& phase = "program_investment",
                       std::optional<Id> user = 1) {
  // The reference points into the save held by context.session, so it is usable only while the
  // context lives and the save stays open in it.
  db::Connection& connection = test::open_budget_save(context, phase, user);
  // Coaches 4, 5 and 6 cover the hiring cases: on another staff, free to hire, and retired. Coach
  // 2 is paid 90,000, which differs from the 136,000 he asks on the market, so a test can tell the
  // two salaries apart.
  test::LeagueBuilder(connection)
      .add(Coach{.id = 1, .program_id = 1, .role = "head"})
      .add(Coach{.id = 2, .program_id = 1, .role = "assistant", .salary = 90'000})
      .add(Coach{.id = 3, .program_id = 1, .role = "assistant"})
      .add(Coach{.id = 4, .program_id = 2, .role = "assistant"})
      .add(Coach{.id = 5, .role = "head", .recruiting = 50, .scouting = 50, .development = 50})
      .add(Coach{.id = 6, .retired = true})
      .add(Budget{.program_id = 1, .year = kYear, .development = 300'000, .recruiting = 200'000});
  // Updates the program row that open_budget_save inserted. With 500,000 already in the books,
  // these reserves put the highest affordable allocation at 600,000.
  test::set_reserves(connection, 1, 100'000);
  return connection;
}

// The negative amount and the unknown coach 999 would draw errors of their own, so getting the
// phase message shows that the phase is checked before them. Running each command with and without
// a chosen program shows the phase is checked before the program too.
TEST(BudgetCommands, OutsideTheBudgetPhaseEveryCommandIsRefusedFirst) {
  const struct {
    const char* command;
    Json args;
  } commands[] = {
      {"set_allocation", {{"development", -1}, {"recruiting", 0}}},
      {"hire_coach", {{"coachId", 999}}},
      {"fire_coach", {{"coachId", 999}}},
      {"start_project", {{"facility", "stadium"}}},
      {"renovate", {{"facility", "field"}}},
  };
  for (const char* phase : {"preseason", "regular_season", "postseason_wrap", "roster_attrition"})
    for (const std::optional<Id> user : {std::optional<Id>(1), std::optional<Id>()})
      for (const auto& c : commands) {
        // A new context and save for each combination keeps one command's effects out of the next
        // comparison.
        AppContext context;
        db::Connection& connection = league(context, phase, user);
        const std::string before = test::money_snapshot(connection);
        EXPECT_EQ(call(context, c.command, c.args).error,
                  "budget decisions are made in the budget phase")
            << c.command << " in " << phase;
        EXPECT_EQ(test::money_snapshot(connection), before);
      }
  // In the right phase but without a program, the same bad arguments now give the program error,
  // which places that check second, ahead of the amount and coach checks.
  for (const auto& c : commands) {
    AppContext context;
    league(context, "program_investment", std::nullopt);
    EXPECT_EQ(call(context, c.command, c.args).error, "choose a program first") << c.command;
  }
}

// The checks look for a fragment of the message: the text for an unknown facility kind, or the
// name of the missing argument. An empty error would fail them, since find would return npos.
TEST(BudgetCommands, ArgumentsAreReadBeforeTheBody) {
  AppContext context;
  league(context);
  EXPECT_NE(call(context, "start_project", {{"facility", "gym"}}).error.find("unknown variant"),
            std::string::npos);
  EXPECT_NE(call(context, "renovate", Json::object()).error.find("facility"), std::string::npos);
  EXPECT_NE(call(context, "set_allocation", {{"development", 1}}).error.find("recruiting"),
            std::string::npos);
}

// Only the change in the total is charged. The books hold 300,000 + 200,000, so 350,000 + 250,000
// costs 100,000 and empties the reserves exactly, while one more unit is refused. The pair -1 and
// 0 would lower the total, so it has to be refused for its sign and not for its cost.
TEST(BudgetCommands, SetAllocationChargesTheReservesAndAnswersTheView) {
  const struct {
    std::int64_t development, recruiting;
    std::string error;
  } cases[] = {
      {350'000, 250'000, ""},
      {350'001, 250'000, "not enough in reserves"},
      {-1, 0, "amounts can't be negative"},
      {kMax, 1, "not enough in reserves"},  // a total beyond 64 bits
      {kMax, kMax, "not enough in reserves"},
  };
  for (const auto& c : cases) {
    AppContext context;
    // Each case needs its own save, because the accepted first case leaves no reserves for the
    // others.
    db::Connection& connection = league(context);
    const std::string before = test::money_snapshot(connection);
    const dispatch::Reply reply = allocate(context, c.development, c.recruiting);
    EXPECT_EQ(reply.error, c.error) << c.development;
    if (!c.error.empty()) {
      EXPECT_EQ(test::money_snapshot(connection), before) << c.development;
      continue;
    }
    EXPECT_EQ(reply.value["reserves"], 0);
    EXPECT_EQ(reply.value["current"]["development"], 350'000);
    EXPECT_EQ(reply.value["current"]["recruiting"], 250'000);
    // Coaches 1, 2 and 3 belong to program 1; coach 4 is on the other staff and must not be
    // counted.
    EXPECT_EQ(reply.value["staff"].size(), 3u) << "the whole view";
    // The command's answer must equal what a separate budget call reads afterwards, so a client
    // can use it without asking again.
    EXPECT_EQ(call(context, "budget", Json::object()).value, reply.value);
  }

  AppContext context;
  db::Connection& connection = league(context);
  // Without a budget row there is nothing to reallocate. The amounts of 1 and 1 are small and
  // valid, so neither of the other two errors can apply.
  connection.exec("DELETE FROM budgets");
  EXPECT_EQ(allocate(context, 1, 1).error, "the books aren't open");
}

// The expected pitches and scouts fit one per full 100,000 and one per full 150,000 of recruiting:
// 99,999 earns nothing, 150,000 earns one of each, and 1,000,000 gives 10 and 6, the remainder
// being dropped. Negative amounts forecast the same as zero instead of being refused.
TEST(BudgetCommands, AllocationForecastNeedsNoSave) {
  const struct {
    std::int64_t development, recruiting;
    std::int64_t input, pitches, scouts;
  } cases[] = {
      {0, 0, 20, 0, 0},
      {-5, -5, 20, 0, 0},
      {300'000, 99'999, 58, 0, 0},
      {1'000'000, 100'000, 74, 1, 0},
      {5'000'000, 150'000, 80, 1, 1},
      {0, 1'000'000, 20, 10, 6},
  };
  AppContext context;  // no save open
  for (const auto& c : cases) {
    const dispatch::Reply reply =
        call(context, "allocation_forecast",
             {{"development", c.development}, {"recruiting", c.recruiting}});
    ASSERT_TRUE(reply.ok) << reply.error;
    // Comparing the dumped text makes the order of the keys part of the check, along with the
    // values.
    EXPECT_EQ(reply.value.dump(), Json({{"development_input", c.input},
                                        {"bonus_pitches", c.pitches},
                                        {"bonus_scouts", c.scouts}})
                                      .dump());
  }
}

TEST(BudgetCommands, HireFillsTheStaffUpToFiveAssistants) {
  AppContext context;
  db::Connection& connection = league(context);
  // Brings the staff to three assistants (2, 3 and 7), so there is still room and the refusals
  // below are about the coach, not about a full staff.
  test::LeagueBuilder(connection).add(Coach{.id = 7, .program_id = 1, .role = "assistant"});
  const struct {
    std::int64_t coach;
    const char* error;
  } refusals[] = {
      {6, "that coach isn't available"},    // retired
      {4, "that coach isn't available"},    // on another staff
      {2, "that coach isn't available"},    // on this staff
      {999, "that coach isn't available"},  // nobody
  };
  for (const auto& r : refusals) {
    const std::string before = test::money_snapshot(connection);
    EXPECT_EQ(call(context, "hire_coach", {{"coachId", r.coach}}).error, r.error) << r.coach;
    EXPECT_EQ(test::money_snapshot(connection), before);
  }

  const dispatch::Reply hired = call(context, "hire_coach", {{"coachId", 5}});
  ASSERT_TRUE(hired.ok) << hired.error;
  // Stays null if coach 5 is missing from the staff, and the role check below then fails.
  Json coach;
  for (const Json& row : hired.value["staff"])
    if (row["id"] == 5) coach = row;
  EXPECT_EQ(coach["role"], "assistant") << "a former head coach joins as an assistant";
  EXPECT_EQ(coach["salary"], 136'000);

  // Added directly to the save as the fifth assistant, after 2, 3, 7 and the newly hired 5. The
  // count below confirms the limit is reached and leaves out the head coach.
  test::LeagueBuilder(connection).add(Coach{.id = 8, .program_id = 1, .role = "assistant"});
  EXPECT_EQ(
      test::rows_of<std::int64_t>(
          connection, "SELECT COUNT(*) FROM coaches WHERE program_id = 1 AND role = 'assistant'"),
      (std::vector<std::tuple<std::int64_t>>{{5}}));
  // Both coaches were refused as unavailable while there was room. The different message now shows
  // that the full staff is checked before the coach.
  for (std::int64_t id : {std::int64_t{999}, std::int64_t{6}})
    EXPECT_EQ(call(context, "hire_coach", {{"coachId", id}}).error, "your staff is full") << id;
}

TEST(BudgetCommands, ReleasedAssistantGoesBackToTheMarketAtHisAskingSalary) {
  AppContext context;
  db::Connection& connection = league(context);
  // In turn the player's head coach, an assistant of program 2, a coach without a team and an id
  // that doesn't exist; all four get the same answer.
  for (std::int64_t id : {1, 4, 5, 999})
    EXPECT_EQ(call(context, "fire_coach", {{"coachId", id}}).error,
              "that coach isn't one of your assistants")
        << id;
  const dispatch::Reply released = call(context, "fire_coach", {{"coachId", 2}});
  ASSERT_TRUE(released.ok) << released.error;
  EXPECT_EQ(released.value["staff"].size(), 2u);
  // Releasing him leaves his role in the row as it was.
  EXPECT_EQ(test::rows_of<std::string>(connection, "SELECT role FROM coaches WHERE id = 2"),
            (std::vector<std::tuple<std::string>>{{"assistant"}}));

  const dispatch::Reply market = call(context, "coach_market", Json::object());
  ASSERT_TRUE(market.ok) << market.error;
  // The salary check sits inside the loop and would be skipped if he were absent from the market,
  // so the flag makes his absence a failure.
  bool found = false;
  for (const Json& coach : market.value)
    if (coach["id"] == 2) {
      found = true;
      EXPECT_EQ(coach["salary"], 136'000) << "his asking salary, not the 90,000 he was paid";
    }
  EXPECT_TRUE(found);
}

TEST(BudgetCommands, ProjectsChargeTheReservesAndOnlyABuildEarnsAchievements) {
  // Declared before the context, so it is destroyed after it.
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Enough for both the 210,000 renovation and the 1,200,000 build, so neither is refused for lack
  // of money.
  test::set_reserves(connection, 1, 10'000'000);
  test::LeagueBuilder(connection)
      .add(Facility{.program_id = 1, .kind = "field", .level = 2, .opened_year = kYear - 20})
      .add(Project{.program_id = 1,
                   .kind = "clubhouse",
                   .to_level = 5,
                   .started_year = kYear,
                   .done = true});  // met but not yet recorded

  const dispatch::Reply renovated = call(context, "renovate", {{"facility", "field"}});
  ASSERT_TRUE(renovated.ok) << renovated.error;
  const Json& field = renovated.value["facilities"][4];
  // A renovation keeps the level, here 2, and is ready the year after; the build further down
  // shows level 1 as its target instead.
  EXPECT_EQ(field["building"], Json::array({2, kYear + 1}));
  EXPECT_EQ(field["renovating"], true);
  EXPECT_EQ(renovated.value["reserves"], 10'000'000 - 210'000);
  EXPECT_EQ(renovated.value["current"]["projects"], 210'000);
  // The finished clubhouse already meets an achievement, yet renovating must not record it.
  // Reading the unlocks here also ties the one found later to the build.
  EXPECT_EQ(call(context, "take_unlocks", Json::object()).value, Json::array());

  const dispatch::Reply built = call(context, "start_project", {{"facility", "stadium"}});
  ASSERT_TRUE(built.ok) << built.error;
  EXPECT_EQ(built.value["facilities"][0]["building"], Json::array({1, kYear + 1}));
  EXPECT_EQ(built.value["reserves"], 10'000'000 - 210'000 - 1'200'000);
  // Starting the stadium records the achievement that the clubhouse had already met, so one unlock
  // appears although the stadium itself is only at its first level.
  const Json unlocks = call(context, "take_unlocks", Json::object()).value;
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["id"], "facility_max");

  EXPECT_EQ(call(context, "start_project", {{"facility", "stadium"}}).error,
            "already under construction");
}

// Starting the stadium grants the booster's wish, which updates the boosters table and fires the
// trigger. SQLite's RAISE(ABORT) undoes just the failing statement, so the earlier writes
// disappear only if the command rolls back its whole transaction.
TEST(BudgetCommands, AFailureAfterTheFirstWriteLeavesTheSaveUnchanged) {
  AppContext context;
  db::Connection& connection = league(context);
  test::set_reserves(connection, 1, 10'000'000);
  test::LeagueBuilder(connection).add(Booster{.id = 1, .wish = "project:stadium"});
  connection.exec(
      "CREATE TRIGGER refuse_boosters BEFORE UPDATE ON boosters BEGIN SELECT RAISE(ABORT, "
      "'injected'); END");
  // Taken after the reserves, booster and trigger are set up, so a difference can come only from
  // the command.
  const std::string before = test::money_snapshot(connection);
  EXPECT_EQ(call(context, "start_project", {{"facility", "stadium"}}).error,
            "database error: injected");
  EXPECT_EQ(test::money_snapshot(connection), before)
      << "the project row and the charge went with the failed wish";
}

}  // namespace
}  // namespace app::budget
