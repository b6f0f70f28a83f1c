// Ids that name nothing are the caller's mistake: every command that reads by a caller's id
// answers in plain words and writes no log line. The lists and views of a program, player,
// conference, year or week are no such reads: for an id or year that names nothing they answer
// as for one with nothing in it, so a screen that asks before there is anything to show (the
// home page asks week 1's RPI moves) gets an empty answer, not an error.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "app/platform/file_io.hpp"
#include "tests/app/roster/program_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::world {
namespace {

TEST(CallerIds, AnIdThatNamesNothingIsRefusedPlainlyAndNotLogged) {
  struct Case {
    const char* command;
    Json args;
    const char* error;
  };
  const Case cases[] = {
      {"roster", {{"programId", 9999}}, "no such program"},
      {"hometown_map", {{"programId", 9999}}, "no such program"},
      {"program_preview", {{"programId", 9999}}, "no such program"},
      {"choose_program",
       {{"programId", 9999},
        {"firstName", "Ann"},
        {"lastName", "Lee"},
        {"recruiting", 34},
        {"scouting", 33},
        {"development", 33}},
       "no such program"},
      {"player_profile", {{"playerId", 42}}, "no such player"},
      {"target_recruit", {{"recruitId", 42}, {"on", true}}, "no such recruit"},
  };
  for (const Case& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    test::open_program_save(context);
    const dispatch::Reply reply = test::ask(context, c.command, c.args);
    EXPECT_FALSE(reply.ok) << c.command;
    EXPECT_EQ(reply.error, c.error) << c.command;
    EXPECT_FALSE(platform::read_text_file(dir.logs() / "app.log")) << c.command << " logged";
  }
}

TEST(CallerIds, ListsAndViewsAnswerEmptyForAnIdOrYearThatNamesNothing) {
  struct Case {
    const char* command;
    const char* field;
    Json other;           // the command's other arguments
    const char* pointer;  // where the empty answer lies
    Json expected;
  };
  const Json no_lines = {
      {"batting", Json::array()}, {"pitching", Json::array()}, {"fielding", Json::array()}};
  const Case cases[] = {
      {"promotions", "programId", {}, "/home", nullptr},
      {"conference_revenue_review", "programId", {}, "", nullptr},
      {"program_honors", "programId", {}, "", Json::array()},
      {"conference_history", "conferenceId", {}, "", Json::array()},
      {"rivals", "programId", {}, "", Json::array()},
      {"rivalry_series", "programId", {{"rivalId", 2}}, "", nullptr},
      {"rivalry_series", "rivalId", {{"programId", 1}}, "", nullptr},
      {"schedule", "programId", {}, "", Json::array()},
      {"team_stats", "programId", {}, "", no_lines},
      {"team_ranks", "programId", {}, "", Json::array()},
      {"home_week", "programId", {}, "", {{"games", Json::array()}, {"rpi", Json::array()}}},
      {"player_history", "playerId", {}, "", Json::array()},
      {"development_report",
       "programId",
       {},
       "",
       {{"players", Json::array()}, {"program", nullptr}}},
      {"program_history", "programId", {}, "", Json::array()},
      {"awards", "year", {}, "", Json::array()},
      {"rushmore_carvings", "year", {}, "", Json::array()},
      {"preseason_poll", "year", {}, "", Json::array()},
      {"league_team_stats", "season", {}, "/teams", Json::array()},
      {"award_ceremony", "year", {}, "/awards", Json::array()},
      {"week_notes", "week", {}, "", Json::array()},
      {"rpi_moves", "week", {}, "", Json::array()},
      {"national_games", "week", {}, "", Json::array()},
  };
  test::ScopedDataDir dir;
  AppContext context;
  test::open_program_save(context, "preseason", 1);
  for (const Case& c : cases)
    for (const std::int64_t id :
         {std::int64_t{999999999}, std::int64_t{-1}, std::int64_t{1} << 53}) {
      Json args = c.other.is_null() ? Json::object() : c.other;
      args[c.field] = id;
      const dispatch::Reply reply = test::ask(context, c.command, args);
      if (std::string_view(c.field) == "week" && id > std::numeric_limits<std::int32_t>::max()) {
        EXPECT_EQ(reply.error, "invalid args `week` for command `" + std::string(c.command) +
                                   "`: invalid value: integer `9007199254740992`, expected i32");
        continue;
      }
      ASSERT_TRUE(reply.ok) << c.command << " " << c.field << " " << id << ": " << reply.error;
      EXPECT_EQ(reply.value.at(Json::json_pointer(c.pointer)), c.expected)
          << c.command << " " << c.field << " " << id;
    }
  // Amounts below nothing buy nothing and past the curve's end buy its top, as the books do.
  const dispatch::Reply forecast = test::ask(
      context, "allocation_forecast", {{"recruiting", -1}, {"development", std::int64_t{1} << 53}});
  EXPECT_EQ(forecast.value,
            (Json{{"development_input", 80}, {"bonus_pitches", 0}, {"bonus_scouts", 0}}));
  EXPECT_FALSE(platform::read_text_file(dir.logs() / "app.log")) << "logged";
}

}  // namespace
}  // namespace app::world
