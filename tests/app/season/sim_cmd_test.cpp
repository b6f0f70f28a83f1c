// The sim command on a small league: its refusals in order and what each scope plays.
#include <gtest/gtest.h>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::season {
namespace {

using lineup::testing::full_program;
using lineup::testing::LineupSave;

// Programs 1-4 with full rosters; regular games on days 1, 4, 5, 6, 8, 13 and 15.
struct SimSave {
  // Two games a day over seven days give ids 1 to 14; game 1 is program 1 against 2 on day 1.
  SimSave() {
    for (std::int64_t id = 1; id <= 4; ++id) full_program(save, id);
    std::int64_t id = 0;
    for (std::int64_t day : {1, 4, 5, 6, 8, 13, 15}) {
      for (auto [home, away] : {std::pair{1, 2}, std::pair{3, 4}}) {
        test::league::Game g;
        g.id = ++id;
        g.day = day;
        g.home_id = home;
        g.away_id = away;
        save.builder.add(g);
      }
    }
  }

  // Works only before the first sim(), which moves the connection away.
  void set(const std::string& assignment) {
    save.connection.exec("UPDATE game SET " + assignment + " WHERE id = 1");
  }

  // The first call hands the save to the session; later calls go on with the same one, so progress
  // adds up within a test.
  dispatch::Reply sim(const Json& scope) {
    if (!context.session.open) context.session.open.emplace("save-1", std::move(save.connection));
    return dispatch::invoke(context, "sim", Json{{"scope", scope}});
  }

  // Reads through the session, so a sim() must have come first.
  std::int64_t played() {
    return context.session.open->connection.query_int(
        "SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL");
  }

  LineupSave save;
  AppContext context;
};

class SimCommand : public ::testing::Test, public SimSave {};

TEST_F(SimCommand, RefusesInOrder) {
  AppContext empty;
  EXPECT_EQ(dispatch::invoke(empty, "sim", Json{{"scope", "day"}}).error, "no save is open");

  struct Case {
    const char* phase;
    Json scope;
    const char* refusal;
  };
  // The phase is checked before the scope: "round" in recruiting gets the answer about the phase,
  // not the one about the postseason.
  const Case cases[] = {
      {"preseason", "day", "there are no games to play in this phase"},
      {"preseason", Json{{"to_week", 3}}, "there are no games to play in this phase"},
      {"recruiting", "round", "there are no games to play in this phase"},
      {"postseason", Json{{"to_week", 3}}, "sim to a week is only available in the regular season"},
      {"regular_season", "round", "sim this round is only available in the postseason"},
  };
  for (const Case& c : cases) {
    // Each case needs its own save, because its phase is set before the connection moves.
    SimSave fresh;
    fresh.set("phase = '" + std::string(c.phase) + "'");
    EXPECT_EQ(fresh.sim(c.scope).error, c.refusal) << c.phase << " " << c.scope.dump();
    EXPECT_EQ(fresh.played(), 0);
  }
}

TEST_F(SimCommand, TodaysManagedGameComesBeforeEveryOtherCheck) {
  set("user_program_id = 1");
  // Game 1 is the user's and falls on the next day to play. "round" would be refused in the
  // regular season anyway, so its answer shows which check runs first.
  save.connection.exec("UPDATE games SET managed = 1 WHERE id = 1");
  EXPECT_EQ(sim("round").error, "today's game comes first");
  EXPECT_EQ(sim("day").error, "today's game comes first");
  EXPECT_EQ(played(), 0);
}

TEST_F(SimCommand, EachScopePlaysUpToItsLastDay) {
  const auto reply = sim("day");
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(played(), 2);
  EXPECT_EQ(reply.value["next_day"], 4);

  // Days 4, 5 and 6 add six games to the two of day 1, which makes 8.
  EXPECT_EQ(sim("week").value["next_day"], 8) << "the rest of the week: days 4 to 6";
  EXPECT_EQ(played(), 8);
  EXPECT_EQ(sim(Json{{"to_week", 2}}).value["next_day"], 8) << "week 2 starts on day 7";
  // Week 3 starts on day 14, so days 8 and 13 are played: 8 + 4 = 12. Only day 15 is left for the
  // phase scope.
  EXPECT_EQ(sim(Json{{"to_week", 3}}).value["week"], 3);
  EXPECT_EQ(played(), 12);
  const auto rest = sim("phase");
  EXPECT_EQ(played(), 14);
  EXPECT_TRUE(rest.value["next_day"].is_null());
  EXPECT_TRUE(sim("phase").ok) << "nothing left is no refusal";
}

TEST_F(SimCommand, AnUnknownScopeIsAnArgumentRefusal) {
  // The scope fails while the arguments are read, before any question of phase or calendar.
  const auto reply = sim("month");
  EXPECT_FALSE(reply.ok);
  EXPECT_NE(reply.error.find("unknown variant `month`"), std::string::npos) << reply.error;
}

}  // namespace
}  // namespace app::season
