// The files the game reads beside its saves: each one passed over says so in the log, once, with
// why, and a key given twice is refused in every one of them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/achievements/achievements_file.hpp"
#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/settings.hpp"
#include "app/platform/window_size_file.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

struct PassedOverFiles : ::testing::Test {
  test::ScopedDataDir dir;
  AppContext context;

  fs::path universe() const { return dir.data() / "universes" / "mine"; }

  // How often the log says the file was passed over.
  std::size_t times_logged(const fs::path& file) const {
    const std::string log = platform::read_text_file(dir.logs() / "app.log").value_or("");
    const std::string line = "passed over " + file.string() + ": ";
    std::size_t count = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }

  std::string logged_why(const fs::path& file) const {
    const std::string log = platform::read_text_file(dir.logs() / "app.log").value_or("");
    const std::string line = "passed over " + file.string() + ": ";
    const auto at = log.find(line);
    if (at == std::string::npos) return "";
    const auto from = at + line.size();
    return log.substr(from, log.find('\n', from) - from);
  }

  // Each file with the read that takes it in.
  struct Reader {
    const char* what;
    fs::path file;
    std::function<void()> read;
  };
  std::vector<Reader> readers() {
    const auto list_universes = [this] {
      ASSERT_TRUE(dispatch::invoke(context, "list_universes", Json::object()).ok);
    };
    return {
        {"settings", dir.data() / platform::kSettingsFileName,
         [] { static_cast<void>(platform::load_settings()); }},
        {"window", dir.data() / platform::kWindowFileName,
         [] { static_cast<void>(platform::load_window_size()); }},
        {"achievements", dir.data() / platform::kAchievementsFileName,
         [] { static_cast<void>(achievements::read_achievements_file()); }},
        {"dismissal", dir.logs() / "acknowledged",
         [this] { ASSERT_TRUE(dispatch::invoke(context, "last_crash", Json::object()).ok); }},
        {"universe name", universe() / "universe.json", list_universes},
        {"programs", universe() / "programs.csv", list_universes},
        {"conferences", universe() / "conferences.csv", list_universes},
    };
  }
};

TEST_F(PassedOverFiles, EachIsLoggedOnceWithWhy) {
  struct Cause {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string why;  // as the log gives it; empty: the reader's own complaint
  } causes[] = {
      {"a link loop",
       [](const fs::path& file) {
         fs::create_symlink(file.string() + ".loop", file);
         fs::create_symlink(file, file.string() + ".loop");
       },
       "Too many levels of symbolic links"},
      {"a dangling link",
       [](const fs::path& file) { fs::create_symlink(file.string() + ".gone", file); },
       "No such file or directory"},
      {"permission denied",
       [](const fs::path& file) {
         test::write_file(file, "{}");
         fs::permissions(file, fs::perms::none);
       },
       "Permission denied"},
      {"bytes that aren't UTF-8",
       [](const fs::path& file) { test::write_file(file, "{\"name\": \"\xff\"}\n"); }, ""},
  };
  for (const Reader& reader : readers()) {
    for (const Cause& cause : causes) {
      SCOPED_TRACE(std::string(reader.what) + ", " + cause.what);
      // Root reads what no permission allows.
      if (cause.why == "Permission denied" && ::geteuid() == 0) continue;
      // A dismissal is no JSON: one that doesn't read counts as none (CrashReports).
      if (cause.why.empty() && reader.file.filename() == "acknowledged") continue;
      fs::remove_all(dir.data());
      fs::create_directories(dir.logs());
      // The universe's other files are there, so the read reaches the file tried.
      if (reader.file.parent_path() == universe()) {
        for (const char* name : {"programs.csv", "conferences.csv", "universe.json"}) {
          if (reader.file.filename() == name) continue;
          test::write_file(universe() / name, name[0] == 'u' ? R"({"name": "Mine"})" : "school\n");
        }
      }
      cause.make(reader.file);
      reader.read();
      EXPECT_EQ(times_logged(reader.file), 1u);
      if (!cause.why.empty()) {
        EXPECT_EQ(logged_why(reader.file), cause.why);
      }
    }
    // Nothing at all there is no news: the game hasn't written the file yet.
    fs::remove_all(dir.data());
    fs::create_directories(dir.logs());
    reader.read();
    EXPECT_EQ(times_logged(reader.file), 0u) << reader.what;
  }
}

// One rule for a key given twice, the one the settings always had: the file is refused, logged
// with the reader's complaint, and read as if it held nothing.
TEST_F(PassedOverFiles, AKeyGivenTwiceIsRefusedInEveryFile) {
  struct Case {
    const char* what;
    fs::path file;
    std::string text;
    std::function<bool()> refused;
    std::string why;
  } cases[] = {
      {"settings", dir.data() / platform::kSettingsFileName,
       R"({"fullscreen": true, "fullscreen": true})",
       [] { return !platform::load_settings().fullscreen; },
       "duplicate field `fullscreen` at line 1 column 33"},
      {"window", dir.data() / platform::kWindowFileName,
       R"({"width":1300,"height":800,"width":1400})", [] { return !platform::load_window_size(); },
       "duplicate field `width` at line 1 column 34"},
      {"achievements", dir.data() / platform::kAchievementsFileName,
       R"({"first_win": 5, "first_win": 6})",
       [] {
         const auto file = achievements::read_achievements_file();
         return file.damaged && file.earned.empty();
       },
       "duplicate field `first_win` at line 1 column 28"},
      {"universe name", universe() / "universe.json", R"({"name": "A", "name": "B"})",
       [this] {
         const Json list = dispatch::invoke(context, "list_universes", Json::object()).value;
         return list.back()["name"] == "mine" && list.back()["error"].is_string();
       },
       "universe.json: duplicate field `name` at line 1 column 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.data());
    fs::create_directories(dir.logs());
    test::write_file(universe() / "programs.csv", "school\n");
    test::write_file(c.file, c.text);
    EXPECT_TRUE(c.refused());
    EXPECT_EQ(times_logged(c.file), 1u);
    EXPECT_EQ(logged_why(c.file), c.why);
  }
}

}  // namespace
}  // namespace app
