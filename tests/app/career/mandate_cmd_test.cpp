// mandate through the dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "engine/career/formulas.hpp"
#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;

// Four programs of prestige 50 in one conference; the player's head coach (coach 1) at program
// 1, hired as given at hire prestige as given.
db::Connection& league(AppContext& context, std::optional<std::int64_t> hired_year = kCareerYear,
                       std::optional<std::int64_t> hire_prestige = std::nullopt,
                       const std::string& phase = "preseason", Id user = 1) {
  // The save is opened in the context, so the command that `mandate` later dispatches on the same
  // context reads this league together with whatever a test writes through the returned
  // connection.
  db::Connection& connection = test::open_in(context, test::make_career_save(phase, user));
  test::LeagueBuilder builder(connection);
  builder.add(Conference{});
  builder.add({Program{.id = 1}, Program{.id = 2}, Program{.id = 3}, Program{.id = 4}});
  // Coach 2 gives program 2 a head coach, so a test can move the player there and still get a
  // mandate. Programs 3 and 4 stay without one.
  builder.add(
      {Coach{.id = 1, .program_id = 1, .hire_prestige = hire_prestige, .hired_year = hired_year},
       Coach{.id = 2, .program_id = 2, .hired_year = kCareerYear}});
  return connection;
}

Json mandate(AppContext& context) {
  // The check is non-fatal: a refusal is reported with its error text and the value is still
  // returned. A null mandate must also arrive as an ok reply, which the null cases below rely on.
  const dispatch::Reply reply = dispatch::invoke(context, "mandate", Json::object());
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// A played game of the year: the home side wins.
Game win(Id home, Id away, std::optional<std::string> stage = std::nullopt) {
  // The score is fixed at 5 to 3, so argument order alone decides the winner. Without a stage
  // argument the game has no stage; a name such as "regional" marks a postseason game.
  return Game{.year = kCareerYear,
              .stage = std::move(stage),
              .home_id = home,
              .away_id = away,
              .home_runs = 5,
              .away_runs = 3};
}

TEST(Mandate, ANewCoachBeforeHisFirstGame) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  const Json reply = mandate(context);
  const double expectation = 50;  // no poll row: the prestige
  // The goal comes from the engine formula, so this test pins the inputs the command passes to it
  // and not the formula's own numbers.
  const auto goal = engine::career::expected_goal(4, 64, expectation);
  // The whole reply is compared as text, so a missing or extra key fails as well as a wrong value.
  // Text also tells the floating-point expectation 50.0 from the integer security 50.
  Json expected = {
      {"goal",
       {{"kind", std::string(engine::career::goal_kind_text(goal.kind))}, {"rpi", goal.rpi}}},
      {"expectation", expectation},
      {"rpi", nullptr},
      {"pace", nullptr},
      {"security", 50},
      {"status", "stable"},
      {"seasons", 1},
      {"grace", 2},
      {"firing", true}};
  EXPECT_EQ(reply.dump(), expected.dump());
}

TEST(Mandate, SeasonsAndGraceFollowTheHireYear) {
  // The hire year itself counts as the first season, and grace is what is left of three seasons,
  // never below 0. Hired one year ago gives 2 seasons and 1 of grace; six years ago gives 7 and 0.
  // A coach without a hire year is treated as hired this year.
  const struct {
    std::optional<std::int64_t> hired;
    std::int64_t seasons, grace;
  } cases[] = {{kCareerYear, 1, 2},
               {kCareerYear - 1, 2, 1},
               {kCareerYear - 2, 3, 0},
               {kCareerYear - 6, 7, 0},
               {std::nullopt, 1, 2}};
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    league(context, c.hired);
    const Json reply = mandate(context);
    EXPECT_EQ(reply["seasons"], c.seasons) << c.hired.value_or(-1);
    EXPECT_EQ(reply["grace"], c.grace) << c.hired.value_or(-1);
  }
}

TEST(Mandate, ExpectationFromPrestigeHirePrestigeAndThePoll) {
  // The expectation starts as the larger of the prestige and its average with the hire prestige. A
  // poll rank then feeds `finish_points` together with that blended value: the last case passes
  // 60, not the bare prestige of 50.
  const struct {
    std::optional<std::int64_t> hire_prestige;
    std::optional<std::int64_t> poll_rank;
    double expected;
  } cases[] = {
      {70, std::nullopt, 60},  // (50 + 70) / 2
      {30, std::nullopt, 50},  // never below the prestige
      {std::nullopt, std::nullopt, 50},
      {70, 2, engine::career::finish_points(2, 4, 64, 60)},
  };
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context, kCareerYear, c.hire_prestige);
    // Last year's rank of 4 is there to be ignored: only the current year's rank of 2 may enter
    // the expectation.
    if (c.poll_rank)
      test::LeagueBuilder(connection)
          .add(PreseasonRank{.year = kCareerYear, .program_id = 1, .rank = *c.poll_rank})
          .add(PreseasonRank{.year = kCareerYear - 1, .program_id = 1, .rank = 4});
    EXPECT_DOUBLE_EQ(mandate(context)["expectation"].get<double>(), c.expected);
  }
}

TEST(Mandate, SecurityFromTheLatestEvaluationAtThisProgram) {
  // The cases sit on both sides of each boundary: 60 and up is secure, 35 to 59 stable, 15 to 34
  // hot seat, and 14 falls into danger.
  const struct {
    std::int64_t security;
    const char* status;
  } cases[] = {{60, "secure"},   {59, "stable"},   {35, "stable"},
               {34, "hot_seat"}, {15, "hot_seat"}, {14, "danger"}};
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context, 2025);
    // The 2028 row with 90 must lose to the 2029 row. If either of the last two rows were picked,
    // security would read 1.
    test::LeagueBuilder(connection)
        .add({Evaluation{.coach_id = 1, .year = 2028, .program_id = 1, .security = 90},
              Evaluation{.coach_id = 1, .year = 2029, .program_id = 1, .security = c.security},
              // Elsewhere, or of another coach, does not count.
              Evaluation{.coach_id = 1, .year = kCareerYear, .program_id = 3, .security = 1},
              Evaluation{.coach_id = 2, .year = kCareerYear, .program_id = 1, .security = 1}});
    const Json reply = mandate(context);
    EXPECT_EQ(reply["security"], c.security);
    EXPECT_EQ(reply["status"], c.status) << c.security;
  }
}

TEST(Mandate, RpiRankOnceTheProgramHasPlayed) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context, kCareerYear, std::nullopt, "regular_season");
  test::LeagueBuilder(connection).add(win(3, 4));
  EXPECT_EQ(mandate(context)["rpi"], nullptr) << "others played, the player's program did not";
  EXPECT_EQ(mandate(context)["pace"], nullptr);

  // Programs 1 and 2 mirror 3 and 4: equal RPI, the lower id ranks first.
  test::LeagueBuilder(connection).add({win(1, 2), win(4, 3), win(2, 1)});
  Json reply = mandate(context);
  EXPECT_EQ(reply["rpi"], 1);
  // The pace is recomputed from the expectation in the reply, so the check covers the rank of 1
  // being passed on and not how the expectation was formed.
  const double expectation = reply["expectation"].get<double>();
  EXPECT_EQ(reply["pace"], std::string(engine::career::pace_text(
                               engine::career::mandate_pace(1, 4, 64, expectation).first)));
  // The games stay the same and only the player's side changes. Program 2 has the same one win and
  // one loss as program 1 and follows it by id, so its rank is 2.
  connection.exec(
      "UPDATE game SET user_program_id = 2; UPDATE coaches SET program_id = 9 "
      "WHERE id = 1; UPDATE coaches SET program_id = 2 WHERE id = 2");
  EXPECT_EQ(mandate(context)["rpi"], 2);
}

TEST(Mandate, PostseasonGamesCount) {
  test::ScopedDataDir dir;
  AppContext context;
  // Program 1's single game is the "regional" win. If staged games were left out it would count as
  // not having played, and the rank would be null.
  db::Connection& connection = league(context, kCareerYear, std::nullopt, "postseason");
  // The player's program played only in the postseason.
  test::LeagueBuilder(connection).add({win(2, 3), win(4, 3), win(1, 4, "regional")});
  EXPECT_EQ(mandate(context)["rpi"], 1);
}

TEST(Mandate, NullWithoutAMandate) {
  // Each phase gets its own save. The tests above cover phases that do have a mandate: preseason,
  // regular season and postseason.
  for (const char* phase : {"postseason_wrap", "program_investment", "recruiting", "development"}) {
    test::ScopedDataDir dir;
    AppContext context;
    league(context, kCareerYear, std::nullopt, phase);
    EXPECT_EQ(mandate(context), nullptr) << phase;
  }
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  connection.exec("UPDATE game SET user_program_id = 3");  // no head coach there
  EXPECT_EQ(mandate(context), nullptr);
  // With no program chosen at all the reply is still ok and null, not an error.
  connection.exec("UPDATE game SET user_program_id = NULL");
  EXPECT_EQ(mandate(context), nullptr);
}

}  // namespace
}  // namespace app::career
