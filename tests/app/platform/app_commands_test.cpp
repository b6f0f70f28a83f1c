/*
 * Drives the application commands by name through the dispatcher, as JSON arguments in and a Reply
 * out. A recording platform takes the place of the real one, so opening a folder or quitting
 * leaves only a text entry that the tests compare. The scoped data folder lets them check what was
 * created on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/dispatch/invoke.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

struct AppCommands : ::testing::Test {
  test::ScopedDataDir dir;
  // Shared with the context, so the fixture can read the calls that a command made through it.
  std::shared_ptr<test::RecordingPlatform> platform = std::make_shared<test::RecordingPlatform>();
  AppContext context;
  AppCommands() { context.platform = platform; }
  dispatch::Reply call(const char* name, const Json& args = Json::object()) {
    return dispatch::invoke(context, name, args);
  }
};

TEST_F(AppCommands, AppInfoTellsTheVersion) {
  // The whole JSON text is compared, so a new version number has to be changed here too.
  EXPECT_EQ(call("app_info").value.dump(), R"({"version":"0.5.1","steam":false})");
}

TEST_F(AppCommands, OpenFolderCreatesAndShowsSavesOrLogs) {
  for (const char* kind : {"logs", "saves"}) {
    dispatch::Reply reply = call("open_folder", {{"kind", kind}});
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.value, nullptr);
    EXPECT_TRUE(fs::is_directory(dir.data() / kind));
    EXPECT_TRUE(fs::is_empty(dir.data() / kind));
  }
  EXPECT_EQ(platform->calls(),
            (std::vector<std::string>{"show_folder " + (dir.data() / "logs").string(),
                                      "show_folder " + (dir.data() / "saves").string()}));
}

TEST_F(AppCommands, OpenFolderRefusesOtherKindsAndCreatesNothing) {
  // The kind must match exactly: another case, an empty text or a path around a valid name is
  // refused.
  for (const char* kind : {"universes", "Saves", "", "../saves", "logs/..", "saves/x"}) {
    dispatch::Reply reply = call("open_folder", {{"kind", kind}});
    EXPECT_EQ(reply.error, "no such folder") << kind;
  }
  for (const Json& args : {Json::object(), Json{{"kind", 1}}})
    EXPECT_FALSE(call("open_folder", args).ok) << args;
  // Even the parent data folder must not appear, so the kind is checked before anything is
  // created.
  EXPECT_FALSE(fs::exists(dir.data()));
  EXPECT_TRUE(platform->calls().empty());
}

TEST_F(AppCommands, OpenFolderComputesItsPathAfreshFromTheHomeFolder) {
  // Not from the fixed data folder: the folder follows the environment of this call.
  platform::testing::set_data_dir(dir.root() / "elsewhere");
  ASSERT_TRUE(call("open_folder", {{"kind", "logs"}}).ok);
  EXPECT_TRUE(fs::is_directory(dir.data() / "logs"));
}

TEST_F(AppCommands, OpenFolderFailuresAreFileErrors) {
  // The parent has to exist first, because ofstream does not create folders and the blocking file
  // would not be written.
  fs::create_directories(dir.data());
  std::ofstream(dir.data() / "logs") << "a file in the way";
  dispatch::Reply reply = call("open_folder", {{"kind", "logs"}});
  EXPECT_TRUE(reply.error.starts_with("file error: ")) << reply.error;
  // A folder that could not be created must not be shown either.
  EXPECT_TRUE(platform->calls().empty());
}

TEST_F(AppCommands, QuitAppAsksToExitWithStatusZero) {
  dispatch::Reply reply = call("quit_app");
  ASSERT_TRUE(reply.ok);
  EXPECT_EQ(reply.value, nullptr);
  EXPECT_EQ(platform->calls(), std::vector<std::string>{"request_exit 0"});
}

}  // namespace
}  // namespace app
