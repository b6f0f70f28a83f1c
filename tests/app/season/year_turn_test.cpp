// A whole year of a small league through the commands: every transition of advance, from the
// first preseason to the next one.
#include <gtest/gtest.h>

#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app::season {
namespace {

class YearTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    context.seed_source = [] { return std::uint64_t{0x7ea2}; };
    ok("create_save",
       {{"name", "Year"},
        {"universe", engine::universe::universe_json(test::test_universe(8, 2))},
        {"rules", {{"field", 8}}}});
    player = ok("list_programs", Json::object())[0]["id"].get<std::int64_t>();
    ok("choose_program", {{"programId", player},
                          {"firstName", "Ann"},
                          {"lastName", "Ash"},
                          {"recruiting", 34},
                          {"scouting", 33},
                          {"development", 33}});
  }

  Json ok(const char* command, const Json& args = Json::object()) {
    const auto reply = dispatch::invoke(context, command, args);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.value;
  }
  std::string error_of(const char* command) {
    return dispatch::invoke(context, command, Json::object()).error;
  }
  db::Connection& connection() { return context.session.open->connection; }
  std::int64_t count(const std::string& sql) { return connection().query_int(sql); }
  std::string phase() { return test::table_text(connection(), "SELECT phase, year FROM game"); }

  // Plays or resolves whatever holds the phase, then advances once.
  void next_phase() {
    const std::string now = phase();
    if (now.starts_with("regular_season") || now.starts_with("postseason|"))
      ok("sim", {{"scope", "phase"}});
    if (now.starts_with("recruiting")) {
      while (count("SELECT recruiting_week FROM game") < 5) ok("end_recruiting_week");
      ok("finish_signing");
    }
    ok("advance");
  }

  test::ScopedDataDir data;
  AppContext context;
  std::int64_t player = 0;
};

TEST_F(YearTurn, EachPhaseOpensWithItsStepsDone) {
  next_phase();  // regular season
  next_phase();  // postseason
  EXPECT_EQ(error_of("advance"), "the postseason isn't over");
  next_phase();
  EXPECT_EQ(phase(), "postseason_wrap|2027\n");
  EXPECT_EQ(count("SELECT COUNT(*) FROM seasons WHERE year = 2027"), 8);
  EXPECT_EQ(count("SELECT COUNT(*) FROM seasons WHERE finish = 'champion'"), 1);
  EXPECT_GT(count("SELECT COUNT(*) FROM player_seasons WHERE year = 2027"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM awards WHERE year = 2027"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM league_years WHERE year = 2027"), 1);
  EXPECT_GT(count("SELECT COUNT(*) FROM rivalry_heat"), 0);

  next_phase();  // program investment
  next_phase();  // roster attrition
  const std::int64_t seniors =
      count("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class <= 2023");
  EXPECT_GT(seniors, 0);
  next_phase();  // recruiting
  EXPECT_EQ(phase(), "recruiting|2027\n");
  EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class <= 2023"),
            0);
  EXPECT_EQ(count("SELECT recruiting_week FROM game"), 1);
  EXPECT_EQ(error_of("advance"), "finish signing first");
  next_phase();  // class rankings
  next_phase();  // development
  EXPECT_EQ(phase(), "development|2027\n");
  EXPECT_EQ(count("SELECT recruiting_week + signing_wave FROM game"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM development WHERE year = 2027"),
            count("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class < 2027"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM growth_factors g JOIN players p ON p.id = g.player_id "
                  "WHERE p.program_id <> " +
                  std::to_string(player)),
            0);
  EXPECT_GT(count("SELECT COUNT(*) FROM growth_factors"), 0);

  next_phase();  // the next year
  EXPECT_EQ(phase(), "preseason|2028\n");
  EXPECT_EQ(count("SELECT COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE "
                  "g.home_id <> " + std::to_string(player) +
                  " AND g.away_id <> " + std::to_string(player)),
            0);
  EXPECT_GT(count("SELECT COUNT(*) FROM batting_lines"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM games WHERE year = 2028 AND stage = 'regular'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM preseason_rankings WHERE year = 2028"), 8);
}

}  // namespace
}  // namespace app::season
