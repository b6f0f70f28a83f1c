/*
 * Runs the get_settings and set_settings commands through dispatch::invoke and compares their
 * replies with settings.json on disk, the log and the calls a recording platform received. A set
 * checks its arguments, stores the file and only then applies fullscreen, so a failure at either
 * earlier step must leave the window untouched. A get never fails over a bad file: it answers with
 * both settings false. Tests that need a particular file write it directly, past the commands.
 */
#include "app/platform/settings.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

// Creates the parent folders first, because the data folder doesn't exist until something is
// written to it. Binary mode keeps the bytes exact, and the temporary stream closes at the end of
// its statement, so the text is on disk when the function returns.
void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct SettingsCommands : ::testing::Test {
  // Members are built in this order and destroyed in reverse, so the folder is set up before the
  // context and outlives it.
  test::ScopedDataDir dir;
  std::shared_ptr<test::RecordingPlatform> platform = std::make_shared<test::RecordingPlatform>();
  AppContext context;
  // The context shares the fixture's platform object, so a test can set up a refusal on it or read
  // its calls after a command has run.
  SettingsCommands() { context.platform = platform; }
  std::filesystem::path file() const { return dir.data() / "settings.json"; }
  dispatch::Reply call(const char* name, const Json& args = Json::object()) {
    return dispatch::invoke(context, name, args);
  }
};

TEST_F(SettingsCommands, FileContentsReadAsThePartsSay) {
  const Json defaults = {{"fullscreen", false}, {"reduce_motion", false}};
  struct Case {
    std::optional<std::string> file;  // none: no file at all
    Json expected;
  } cases[] = {
      {std::nullopt, defaults},
      {R"({"reduce_motion": true})", {{"fullscreen", false}, {"reduce_motion", true}}},
      {R"({"fullscreen": true, "reduce_motion": true, "zoom": 3})",
       {{"fullscreen", true}, {"reduce_motion", true}}},
      {R"({"fullscreen": 1, "reduce_motion": true})", defaults},  // one bad member spoils both
      {R"({"fullscreen": true, "fullscreen": true})", defaults},  // a member given twice
      {R"({"fullscreen": true} x)", defaults},
      {R"([true])", defaults},
      {"not json", defaults},
      {"", defaults},
      {"{\"fullscreen\": true, \"x\": \"\xff\"}", defaults},  // not UTF-8
  };
  for (const auto& c : cases) {
    // Clears the previous case's file; remove just returns false when there is none, as in the
    // first case.
    std::filesystem::remove(file());
    if (c.file) write_file(file(), *c.file);
    dispatch::Reply reply = call("get_settings");
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.value, c.expected) << c.file.value_or("<none>");
    if (c.file) {
      EXPECT_EQ(platform::read_text_file(file()), *c.file) << "reading never rewrites the file";
    }
  }
}

// A file past the bound the game reads is passed over unread: the settings are the defaults.
TEST_F(SettingsCommands, AFilePastTheBoundIsPassedOver) {
  // The text is valid JSON asking for fullscreen, padded with spaces to 20 bytes past the bound.
  // Getting false back therefore shows that its size was the reason, not its contents.
  write_file(file(), "{\"fullscreen\": true" + std::string(platform::kMaxKeptFileBytes, ' ') + "}");
  EXPECT_EQ(call("get_settings").value, (Json{{"fullscreen", false}, {"reduce_motion", false}}));
  const auto log = platform::read_text_file(dir.logs() / "app.log").value_or("");
  EXPECT_NE(log.find("passed over " + file().string() + ": larger than "), std::string::npos)
      << log;
}

TEST_F(SettingsCommands, SetThenGetRoundTripsAndWritesTheFileForm) {
  dispatch::Reply set =
      call("set_settings", {{"settings", {{"fullscreen", true}, {"reduce_motion", true}}}});
  ASSERT_TRUE(set.ok) << set.error;
  // The reply is compact, while the file checked below is indented by two spaces and ends without
  // a newline.
  EXPECT_EQ(set.value.dump(), R"({"fullscreen":true,"reduce_motion":true})");
  EXPECT_EQ(call("get_settings").value, set.value);
  EXPECT_EQ(platform::read_text_file(file()),
            "{\n  \"fullscreen\": true,\n  \"reduce_motion\": true\n}");
  EXPECT_EQ(platform::load_settings().fullscreen, true);

  // An empty object stores both defaults; unknown members are dropped.
  dispatch::Reply cleared = call("set_settings", {{"settings", {{"other", 1}}}});
  ASSERT_TRUE(cleared.ok) << cleared.error;
  // A set replaces the stored settings and doesn't merge into them: both were true after the first
  // call, and leaving them out turns both false.
  EXPECT_EQ(cleared.value.dump(), R"({"fullscreen":false,"reduce_motion":false})");
  EXPECT_EQ(call("get_settings").value, cleared.value);
  // Only settings.json remains: the temporary file was renamed over it.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.data()))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsCommands, SetAppliesFullscreenEachTime) {
  ASSERT_TRUE(call("set_settings", {{"settings", {{"fullscreen", true}}}}).ok);
  ASSERT_TRUE(call("set_settings", {{"settings", {{"fullscreen", false}}}}).ok);
  // Turning fullscreen off reaches the platform just as turning it on does, in the order of the
  // commands.
  EXPECT_EQ(platform->calls(),
            (std::vector<std::string>{"set_fullscreen true", "set_fullscreen false"}));
  EXPECT_EQ(platform::load_settings().fullscreen, false);
}

TEST_F(SettingsCommands, RefusedFullscreenIsLoggedAndTheCommandSucceeds) {
  platform->refuse_fullscreen("no window manager");
  dispatch::Reply reply = call("set_settings", {{"settings", {{"fullscreen", true}}}});
  ASSERT_TRUE(reply.ok) << reply.error;
  auto log = platform::read_text_file(dir.logs() / "app.log").value_or("");
  // The closing bracket and the newline pin both ends of the message, so the platform's reason
  // must be logged whole, with nothing added.
  EXPECT_NE(log.find("] fullscreen: no window manager\n"), std::string::npos) << log;
}

TEST_F(SettingsCommands, BadArgumentsAreRefusedAndNothingIsWritten) {
  // The argument missing, null, of the wrong type, and then an object with one bad member of each
  // name: a single bad member refuses the whole call.
  for (const Json& args :
       {Json::object(), Json{{"settings", nullptr}}, Json{{"settings", "yes"}},
        Json{{"settings", {{"fullscreen", 1}}}}, Json{{"settings", {{"reduce_motion", "no"}}}}}) {
    dispatch::Reply reply = call("set_settings", args);
    EXPECT_FALSE(reply.ok) << args;
    EXPECT_NE(reply.error.find("`settings`"), std::string::npos) << reply.error;
    EXPECT_NE(reply.error.find("set_settings"), std::string::npos) << reply.error;
    // Not even the folder may appear, so the arguments have to be checked before any path is
    // created.
    EXPECT_FALSE(std::filesystem::exists(dir.data())) << args;
  }
  EXPECT_TRUE(platform->calls().empty());
}

TEST_F(SettingsCommands, FailuresLeaveTheWindowAlone) {
  // The data folder's place is taken by a plain file, so nothing can be written.
  write_file(dir.data(), "in the way");
  dispatch::Reply reply = call("set_settings", {{"settings", {{"fullscreen", true}}}});
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.error.starts_with("file error: ")) << reply.error;
  // Fullscreen is applied only after the file is stored; the other order would change the window
  // for a setting that was then lost.
  EXPECT_TRUE(platform->calls().empty());
}

TEST(SettingsWithoutDataFolder, ReadDefaultsAndRefuseToStore) {
  // With Fix::No there is no data folder at all, which is why this test can't use the fixture
  // above.
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  AppContext context;
  EXPECT_EQ(dispatch::invoke(context, "get_settings", Json::object()).value,
            (Json{{"fullscreen", false}, {"reduce_motion", false}}));
  // An empty settings object is a valid argument, so the refusal can only come from having nowhere
  // to store it.
  dispatch::Reply reply = dispatch::invoke(context, "set_settings", {{"settings", Json::object()}});
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "settings aren't available yet");
}

}  // namespace
}  // namespace app
