// A process id is reused: an earlier game killed mid-write can leave a temporary under the very
// name the running game would write next. The sweep keeps it (its process looks alive), so every
// writer must pass it over, never open, replace or remove it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// The temporary names this process writes next, "{target}.tmp-{pid}-{n}", by their counter.
std::vector<std::string> next_temporary_names(const std::string& target, int count) {
  const std::string taken = platform::temporary_name("");
  const unsigned last = std::stoul(taken.substr(taken.rfind('-') + 1));
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i)
    names.push_back(target + ".tmp-" + std::to_string(::getpid()) + "-" +
                    std::to_string(last + static_cast<unsigned>(i)));
  return names;
}

TEST(ReusedProcessId, WritersPassOverATemporaryUnderTheirOwnName) {
  test::ScopedDataDir dir;
  AppContext context;
  auto call = [&](const char* command, const Json& args) {
    return dispatch::invoke(context, command, args);
  };
  const Json universe = engine::universe::universe_json(test::test_universe(8, 2));
  const Json small_league = {{"field", 8}, {"promotion", 1}};
  // A whole save of another league, as a killed creation under this id leaves it.
  ASSERT_TRUE(
      call("create_save", {{"name", "Other"}, {"universe", universe}, {"rules", small_league}}).ok);
  ASSERT_TRUE(call("close_save", Json::object()).ok);
  const std::string other_save = *platform::read_text_file(dir.data() / "saves/other.sqlite");

  struct Case {
    const char* writer;
    std::string folder, target;
    bool as_folder;
    std::string planted;
    const char* command;
    Json args;
  } cases[] = {
      {"a new save",
       "saves",
       "k.sqlite",
       false,
       other_save,
       "create_save",
       {{"name", "k"}, {"universe", universe}, {"rules", small_league}}},
      {"the settings",
       "",
       "settings.json",
       false,
       "{\"fullscreen\": true}",
       "set_settings",
       {{"settings", {{"reduce_motion", true}}}}},
      {"a universe", "universes", "", true, "{}", "save_universe", {{"universe", universe}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.writer);
    const fs::path folder = dir.data() / c.folder;
    const std::vector<std::string> names = next_temporary_names(c.target, 4);
    std::vector<fs::path> planted;
    for (int i = 0; i < 3; ++i) {
      planted.push_back(folder / names[i]);
      test::write_file(c.as_folder ? planted.back() / "universe.json" : planted.back(), c.planted);
    }
    // One more name taken otherwise: beside a file its -journal (SQLite reads one beside a save
    // as that file's own); where a folder is wanted, a plain file.
    const fs::path other = folder / (c.as_folder ? names[3] : names[3] + "-journal");
    test::write_file(other, "taken");

    const dispatch::Reply reply = call(c.command, c.args);
    EXPECT_TRUE(reply.ok) << reply.error;
    for (const fs::path& path : planted)
      EXPECT_TRUE(platform::read_text_file(c.as_folder ? path / "universe.json" : path) ==
                  c.planted)
          << path.filename() << " was opened or replaced";
    EXPECT_EQ(platform::read_text_file(other), "taken");
  }
  std::vector<std::string> saves;
  for (const Json& save : call("list_saves", Json::object()).value) saves.push_back(save["id"]);
  EXPECT_EQ(saves, (std::vector<std::string>{"k", "other"}));
  EXPECT_EQ(call("get_settings", Json::object()).value["reduce_motion"], true);
}

}  // namespace
}  // namespace app
