// A whole regular season and postseason of the shipped universe through the commands, as the
// interface drives them: create_save, choose_program, advance, sim, schedule and national_games.
#include <gtest/gtest.h>

#include <map>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/season/brackets_store.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::season {
namespace {

class ShippedSeason : public ::testing::Test {
 protected:
  // The fixed seed has to be in place before create_save draws on it, so that each run builds the
  // same league. The closing advance brings the save to the regular season, where the tests begin.
  void SetUp() override {
    context.seed_source = [] { return std::uint64_t{20270101}; };
    ok("create_save", {{"name", "Shipped"}});
    const Json programs = ok("list_programs", Json::object());
    player = programs[0]["id"].get<std::int64_t>();
    ok("choose_program", test::choose_program_args(player));
    ok("advance", Json::object());
  }

  // Names the command in the failure, since one test sends many, and returns the value even after
  // a refusal.
  Json ok(const char* command, const Json& args) {
    const auto reply = dispatch::invoke(context, command, args);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.value;
  }
  Json sim(const Json& scope) { return ok("sim", {{"scope", scope}}); }
  // Valid only once create_save has opened the session's save.
  db::Connection& connection() { return context.session.open->connection; }
  std::int64_t count(const std::string& sql) { return connection().query_int(sql); }

  test::ScopedDataDir data;
  AppContext context;
  std::int64_t player = 0;
};

TEST_F(ShippedSeason, TheScopesEndWhereTheCalendarSays) {
  EXPECT_EQ(count("SELECT COUNT(*) FROM programs"), 310);
  Json state = sim("day");
  // 155 games are 310 programs in pairs, so each program plays on day 1. The same total without
  // the day filter shows that nothing later was played.
  EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL AND day = 1"), 155);
  EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 155);
  EXPECT_EQ(state["next_day"], 4);
  // The week scope finishes the current week and not seven days: from day 4 it stops after day 6.
  state = sim("week");
  EXPECT_EQ(count("SELECT MAX(day) FROM games WHERE home_runs IS NOT NULL"), 6);
  EXPECT_EQ(state["next_day"], 8);
  EXPECT_EQ(state["week"], 2);
  // Going to week 3 plays up to the day before it starts, day 13.
  state = sim(Json{{"to_week", 3}});
  EXPECT_EQ(count("SELECT MAX(day) FROM games WHERE home_runs IS NOT NULL"), 13);
  const std::int64_t played = count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL");
  // A week already behind is accepted and plays nothing.
  sim(Json{{"to_week", 1}});
  EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), played);
  state = sim("phase");
  // 310 programs with 56 games each, two programs to a game: 310 * 56 / 2 = 8680.
  EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 8680);
  EXPECT_EQ(state["can_advance"], true);
  // Play logs are kept for the player's games alone.
  EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE plays IS NOT NULL"),
            count("SELECT COUNT(*) FROM games WHERE home_id = " + std::to_string(player) +
                  " OR away_id = " + std::to_string(player)));
}

TEST_F(ShippedSeason, ScheduleAndNationalGames) {
  for (const std::int64_t id : {player, player + 1, std::int64_t{310}}) {
    const Json list = ok("schedule", {{"programId", id}});
    EXPECT_EQ(list.size(), 56u) << id;
  }
  // Joins each program to its home and away games and keeps those with exactly 56, so a result of
  // 310 covers the whole league where the loop above samples three.
  EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT p.id FROM programs p JOIN games g ON "
                  "g.home_id = p.id OR g.away_id = p.id GROUP BY p.id HAVING COUNT(*) = 56)"),
            310);
  // 620 games are four for each of the 310 programs.
  EXPECT_EQ(ok("national_games", {{"week", 1}}).size(), 620u);
  EXPECT_EQ(ok("national_games", {{"week", 0}}).size(), 0u);
  EXPECT_EQ(ok("national_games", {{"week", 15}}).size(), 0u);
}

TEST_F(ShippedSeason, ThePostseasonRunsFromThePodsToTheChampion) {
  sim("phase");
  ok("advance", Json::object());
  // Pods by conference size under the "standard" rule.
  std::map<std::int64_t, std::int64_t> sizes;
  {
    auto statement =
        connection().prepare("SELECT conference_id, COUNT(*) FROM programs GROUP BY conference_id");
    while (statement.step()) sizes[statement.column_int(0)] = statement.column_int(1);
  }
  for (const auto& [conference, size] : sizes) {
    // Integer division takes the conference from the number: 11 and 12 both give 1. A conference
    // final, numbered 10, would match as well, so this count must come before any final exists.
    const std::int64_t pods = count(
        "SELECT COUNT(*) FROM brackets WHERE stage = 'conference' "
        "AND number / 10 = " +
        std::to_string(conference));
    // Ten or more programs make two pods, four to nine make one, and a smaller conference has
    // none.
    EXPECT_EQ(pods, size >= 10 ? 2 : size >= 4 ? 1 : 0) << conference;
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM brackets WHERE stage = 'conference' AND first_day <> 99"),
            0);
  EXPECT_EQ(count("SELECT MIN(day) FROM games WHERE stage = 'conference'"), 99);
  // One round covers the whole conference stage, finals included: no conference bracket is without
  // a champion afterwards, and the phase has not moved on.
  EXPECT_EQ(ok("sim", {{"scope", "round"}})["phase"], "postseason");
  EXPECT_EQ(count("SELECT COUNT(*) FROM brackets WHERE stage = 'conference' AND champion_id IS "
                  "NULL"),
            0);
  sim("phase");
  EXPECT_TRUE(national_champion(connection(), 2027));
  // Sixteen regionals send their champions in pairs to eight supers.
  EXPECT_EQ(count("SELECT COUNT(*) FROM brackets WHERE stage = 'regional'"), 16);
  EXPECT_EQ(count("SELECT COUNT(*) FROM brackets WHERE stage = 'super'"), 8);
  EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE home_runs IS NULL"), 0);
}

}  // namespace
}  // namespace app::season
