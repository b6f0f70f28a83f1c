// The files the game reads beside its saves: each one passed over says so in the log, once, with
// why, and a key given twice is refused in every one of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/achievements/achievements_file.hpp"
#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/settings.hpp"
#include "app/platform/window_size_file.hpp"
#include "engine/universe/universe_files.hpp"
#include "tests/support/file_permissions_kept.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/test_universe.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

struct PassedOverFiles : ::testing::Test {
  test::ScopedDataDir dir;
  AppContext context;

  fs::path universe() const { return dir.data() / "universes" / "mine"; }

  // The three files of a valid universe of eight programs.
  static std::string programs_csv() {
    return engine::universe::write_programs_csv(test::test_universe(8, 2).programs);
  }
  static std::string conferences_csv() {
    return engine::universe::write_conferences_csv(test::test_universe(8, 2).conferences);
  }
  static constexpr const char* kUniverseJson = R"({"name": "Mine"})";
  void write_universe(const std::string& programs, const std::string& conferences,
                      const std::string& meta = kUniverseJson) {
    test::write_file(universe() / "programs.csv", programs);
    test::write_file(universe() / "conferences.csv", conferences);
    test::write_file(universe() / "universe.json", meta);
  }
  // The library's row of the universe "mine".
  Json mine() {
    const Json list = dispatch::invoke(context, "list_universes", Json::object()).value;
    for (const Json& row : list)
      if (row["id"] == "mine") return row;
    return Json();
  }
  dispatch::Reply import(const std::string& programs, const std::string& conferences,
                         const std::string& meta = kUniverseJson) {
    return dispatch::invoke(context, "import_universe",
                            {{"name", "Imported"},
                             {"files",
                              {{{"name", "universe.json"}, {"text", meta}},
                               {{"name", "a.csv"}, {"text", programs}},
                               {{"name", "b.csv"}, {"text", conferences}}}}});
  }
  std::size_t passed_over_lines() const {
    const std::string log = platform::read_text_file(dir.logs() / "app.log").value_or("");
    std::size_t count = 0;
    for (auto at = log.find("passed over "); at != std::string::npos;
         at = log.find("passed over ", at + 1))
      ++count;
    return count;
  }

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
    std::string why;       // as the log gives it; empty: the reader's own complaint
    bool by_mode = false;  // made by mode bits alone, which root reads past unless kept to them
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
         const int fd = ::open(file.c_str(), O_RDONLY);
         const int code = errno;
         if (fd >= 0) ::close(fd);
         ASSERT_LT(fd, 0) << "the file still reads";
         EXPECT_EQ(code, EACCES);
       },
       "Permission denied", true},
      {"bytes that aren't UTF-8",
       [](const fs::path& file) { test::write_file(file, "{\"name\": \"\xff\"}\n"); }, ""},
  };
  for (const Reader& reader : readers()) {
    for (const Cause& cause : causes) {
      SCOPED_TRACE(std::string(reader.what) + ", " + cause.what);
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
      {
        std::optional<test::FilePermissionsKept> kept;
        if (cause.by_mode) kept.emplace();
        cause.make(reader.file);
        reader.read();
      }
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

// One rule for a leading byte-order mark, the one the universe's CSV files always had: it is
// taken off every file the game reads, which then reads as it would without it.
TEST_F(PassedOverFiles, ALeadingByteOrderMarkIsTakenOffEveryFile) {
  const std::string mark = "\xEF\xBB\xBF";
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<bool()> read_as_without;
  } cases[] = {
      {"settings",
       [&] {
         test::write_file(dir.data() / platform::kSettingsFileName,
                          mark + R"({"fullscreen": true})");
       },
       [] { return platform::load_settings().fullscreen; }},
      {"window",
       [&] {
         test::write_file(dir.data() / platform::kWindowFileName,
                          mark + R"({"width": 1300, "height": 800})");
       },
       [] {
         const auto size = platform::load_window_size();
         return size && size->width == 1300;
       }},
      {"achievements",
       [&] {
         test::write_file(dir.data() / platform::kAchievementsFileName,
                          mark + R"({"first_win": 5})");
       },
       [] {
         const auto file = achievements::read_achievements_file();
         return !file.damaged && file.earned.size() == 1;
       }},
      {"dismissal",
       [&] {
         test::write_file(dir.logs() / "crash-100.txt", "a report");
         test::write_file(dir.logs() / "acknowledged", mark + "100");
       },
       [this] { return dispatch::invoke(context, "last_crash", Json::object()).value.is_null(); }},
      {"universe name",
       [&] { write_universe(programs_csv(), conferences_csv(), mark + kUniverseJson); },
       [this] { return mine()["name"] == "Mine" && mine()["error"].is_null(); }},
      {"programs", [&] { write_universe(mark + programs_csv(), conferences_csv()); },
       [this] { return mine()["programs"] == 8 && mine()["error"].is_null(); }},
      {"conferences", [&] { write_universe(programs_csv(), mark + conferences_csv()); },
       [this] { return mine()["conferences"] == 2 && mine()["error"].is_null(); }},
      {"imported files", [] {},
       [&] {
         const dispatch::Reply reply =
             import(mark + programs_csv(), mark + conferences_csv(), mark + kUniverseJson);
         EXPECT_TRUE(reply.ok) << reply.error;
         return reply.ok && reply.value["programs"] == 8;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.data());
    fs::create_directories(dir.logs());
    c.write();
    EXPECT_TRUE(c.read_as_without());
    EXPECT_EQ(passed_over_lines(), 0u);
  }
}

// A file's leading mark is taken off once, at its reading, whatever the file: led by one it reads
// as without, and led by two it is refused as such, a CSV file of the universe as its
// universe.json, in the library and imported alike.
TEST_F(PassedOverFiles, OneByteOrderMarkIsTakenOffOnce) {
  const std::string mark = "\xEF\xBB\xBF";
  struct Kind {
    const char* what;
    int file;  // which of the universe's files is led by the marks: programs, conferences, meta
    std::string in_library;  // the library's complaint at two marks
    std::string on_import;   // the import's
  } kinds[] = {
      {"programs", 0, "programs.csv: starts with more than one byte-order mark",
       "a.csv: starts with more than one byte-order mark"},
      {"conferences", 1, "conferences.csv: starts with more than one byte-order mark",
       "b.csv: starts with more than one byte-order mark"},
      {"universe.json", 2, "universe.json: starts with more than one byte-order mark",
       "universe.json: starts with more than one byte-order mark"},
  };
  for (const Kind& kind : kinds) {
    for (int marks = 0; marks <= 2; ++marks) {
      SCOPED_TRACE(std::string(kind.what) + ", " + std::to_string(marks) + " marks");
      std::string texts[] = {programs_csv(), conferences_csv(), kUniverseJson};
      for (int i = 0; i < marks; ++i) texts[kind.file].insert(0, mark);
      fs::remove_all(dir.data());
      fs::create_directories(dir.logs());
      write_universe(texts[0], texts[1], texts[2]);
      const Json row = mine();
      const dispatch::Reply imported = import(texts[0], texts[1], texts[2]);
      if (marks < 2) {
        EXPECT_TRUE(row["error"].is_null()) << row.dump();
        EXPECT_EQ(row["name"], "Mine");
        EXPECT_EQ(row["programs"], 8);
        EXPECT_EQ(row["conferences"], 2);
        EXPECT_TRUE(imported.ok) << imported.error;
      } else {
        EXPECT_EQ(row["error"], kind.in_library) << row.dump();
        EXPECT_EQ(imported.error, kind.on_import);
      }
    }
  }
}

// No editor leads a file with more than one byte-order mark, and a reader that took the second for
// text would complain of what the player can't see: each file the game reads says what is there.
TEST_F(PassedOverFiles, AFileLedByMoreThanOneMarkIsPassedOverSayingSo) {
  const std::string marks = "\xEF\xBB\xBF\xEF\xBB\xBF";
  for (const Reader& reader : readers()) {
    SCOPED_TRACE(reader.what);
    fs::remove_all(dir.data());
    fs::create_directories(dir.logs());
    write_universe(programs_csv(), conferences_csv());
    const auto text = platform::read_text_file(reader.file);
    test::write_file(reader.file, marks + text.value_or(reader.what == std::string("dismissal")
                                                            ? "100"
                                                            : R"({"fullscreen": true})"));
    reader.read();
    EXPECT_EQ(times_logged(reader.file), 1u);
    EXPECT_EQ(logged_why(reader.file), "starts with more than one byte-order mark");
  }
}

// One rule for a key given twice, the JSON files' rule: a CSV header that gives a column twice is
// refused, with the column named, by the library and by an import alike.
TEST_F(PassedOverFiles, AColumnGivenTwiceIsRefusedNamed) {
  const std::string programs = programs_csv();
  const std::string conferences = conferences_csv();
  const auto header_end = [](const std::string& text) { return text.find('\n'); };
  struct Case {
    const char* what;
    std::string programs;
    std::string conferences;
    std::string problem;
  } cases[] = {
      {"school", std::string(programs).insert(header_end(programs), ",school"), conferences,
       "programs.csv, line 1: two \"school\" columns"},
      {"a conference's name", programs,
       std::string(conferences).insert(header_end(conferences), ",Name"),
       "conferences.csv, line 1: two \"name\" columns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.data());
    fs::create_directories(dir.logs());
    write_universe(c.programs, c.conferences);
    EXPECT_EQ(mine()["error"], c.problem);
    EXPECT_EQ(import(c.programs, c.conferences).error, c.problem);
  }
}

// A file that doesn't read is logged once with why, whatever it holds, however often it is read;
// again when it changes.
TEST_F(PassedOverFiles, EachChangeOfAFileIsLoggedOnce) {
  const auto last_crash = [this] {
    ASSERT_TRUE(dispatch::invoke(context, "last_crash", Json::object()).ok);
  };
  const auto list_universes = [this] { static_cast<void>(mine()); };
  const std::string no_number = "its first line isn't a number of seconds";
  struct Case {
    const char* what;
    fs::path file;
    std::string text;
    std::function<void()> read;
    std::string why;
  } cases[] = {
      {"a dismissal of bad bytes", dir.logs() / "acknowledged", "\xff\xfe", last_crash, no_number},
      {"a dismissal past 64 bits", dir.logs() / "acknowledged", "18446744073709551616", last_crash,
       "its number of seconds is past 64 bits"},
      {"a dismissal of words", dir.logs() / "acknowledged", "yesterday\ncrash-1.txt", last_crash,
       no_number},
      {"programs without a column", universe() / "programs.csv", "conference,school\nC1,A\n",
       list_universes, "programs.csv, line 1: no \"nickname\" column"},
      {"conferences without a column", universe() / "conferences.csv", "abbrev\nC1\n",
       list_universes, "conferences.csv, line 1: no \"name\" column"},
      {"settings that aren't JSON", dir.data() / platform::kSettingsFileName, "{",
       [this] { ASSERT_TRUE(dispatch::invoke(context, "get_settings", Json::object()).ok); },
       "EOF while parsing an object at line 1 column 1"},
      {"a report past the bound", dir.logs() / "crash-100.txt", std::string(3 * 1024 * 1024, 'x'),
       last_crash, "larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.data());
    fs::create_directories(dir.logs());
    if (c.file.parent_path() == universe()) write_universe(programs_csv(), conferences_csv());
    test::write_file(c.file, c.text);
    for (int read = 0; read < 3; ++read) c.read();
    EXPECT_EQ(times_logged(c.file), 1u);
    EXPECT_EQ(logged_why(c.file), c.why);
    // The same fault in a file written anew is news.
    test::write_file(c.file, c.text + "\n");
    c.read();
    c.read();
    EXPECT_EQ(times_logged(c.file), 2u);
  }
}

}  // namespace
}  // namespace app
