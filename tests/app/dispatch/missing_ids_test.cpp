// An id that names no save or universe is the caller's mistake (a list gone stale): answered in
// plain words, whatever else the folders hold, and never logged.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/dispatch/invoke.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(MissingIds, AreAnsweredPlainlyAndNotLogged) {
  const char* no_save = "no such save";
  const char* no_universe = "that universe isn't in the library";
  const struct {
    const char* command;
    const char* id;
    const char* error;
  } cases[] = {
      {"open_save", "nope", no_save},
      {"delete_save", "nope", no_save},
      {"universe_detail", "nope", no_universe},
      {"delete_universe", "nope", no_universe},
      {"show_universe_files", "nope", no_universe},
      // A file where a universe's folder would be isn't a universe either.
      {"universe_detail", "plain-file", no_universe},
      {"delete_universe", "plain-file", no_universe},
  };
  for (bool folders : {false, true}) {
    SCOPED_TRACE(folders ? "beside other saves and universes" : "before any folder exists");
    test::ScopedDataDir dir;
    if (folders) {
      test::write_file(dir.data() / "saves" / "other.sqlite", "");
      test::write_file(dir.data() / "universes" / "other" / "programs.csv", "");
      test::write_file(dir.data() / "universes" / "plain-file", "");
    }
    AppContext context;
    context.platform = std::make_shared<test::RecordingPlatform>();
    for (const auto& c : cases) {
      const dispatch::Reply reply = dispatch::invoke(context, c.command, Json{{"id", c.id}});
      EXPECT_FALSE(reply.ok) << c.command << " " << c.id;
      EXPECT_EQ(reply.error, c.error) << c.command << " " << c.id;
    }
    EXPECT_FALSE(fs::exists(dir.logs())) << "nothing is logged";
    if (folders) {
      EXPECT_TRUE(fs::exists(dir.data() / "universes" / "plain-file"));
      EXPECT_TRUE(fs::exists(dir.data() / "saves" / "other.sqlite"));
    }
  }
}

}  // namespace
}  // namespace app
