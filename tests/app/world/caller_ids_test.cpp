// Ids that name nothing are the caller's mistake: every command that reads by a caller's id
// answers in plain words and writes no log line.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace app::world
