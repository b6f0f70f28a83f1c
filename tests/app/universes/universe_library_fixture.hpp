/*
 * Test bodies send commands by name through `call`, which runs them against the fixture's one
 * context, and `ok` and `error` wrap it to check the outcome before handing back the value or the
 * message. The other helpers prepare input: some write folders straight to disk under
 * `universes()`, while `universe_files` builds an import in memory. What one command stores or
 * opens is there for the next command of the same test.
 */
#pragma once
// A temporary data folder and a context for calling the universe commands, with helpers to
// lay out library folders by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/paths.hpp"
#include "engine/join_text.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::test {

class UniverseLibraryTest : public ::testing::Test {
 protected:
  UniverseLibraryTest() {
    // Held twice on purpose: the context uses the platform, and the test reaches the same object
    // through `platform_` with its recording type intact.
    platform_ = std::make_shared<RecordingPlatform>();
    context_.platform = platform_;
  }

  std::filesystem::path universes() const { return data_.data() / "universes"; }

  dispatch::Reply call(std::string_view command, Json args = Json::object()) {
    return dispatch::invoke(context_, command, args);
  }

  // The reply's value; a failed call fails the test.
  Json ok(std::string_view command, Json args = Json::object()) {
    dispatch::Reply reply = call(command, std::move(args));
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.value;
  }

  // The mirror of `ok`: an unexpected success fails the test and prints its value, but the test
  // runs on.
  std::string error(std::string_view command, Json args = Json::object()) {
    dispatch::Reply reply = call(command, std::move(args));
    EXPECT_FALSE(reply.ok) << command << " answered " << reply.value.dump();
    return reply.error;
  }

  // The refusal of taking program 1 of the open save with the coach so named.
  std::string coach_refusal(const std::string& first, const std::string& last) {
    return error("choose_program", {{"programId", 1},
                                    {"firstName", first},
                                    {"lastName", last},
                                    {"recruiting", 34},
                                    {"scouting", 33},
                                    {"development", 33}});
  }

  static void write(const std::filesystem::path& path, std::string_view text) {
    // An output stream doesn't create folders, so they must exist first.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps "\n" as one byte on every system, and the temporary stream closes here, so
    // the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
  }

  // Eight programs, four in each of EAST and WEST.
  static std::string programs_csv() {
    std::string text = "conference,school,nickname,city,state,lat,lon\n";
    for (int i = 0; i < 8; ++i) {
      text.append(i < 4 ? "EAST" : "WEST").append(",School ").append(std::to_string(i));
      text.append(",Hawks,Town,IL,40,-89\n");
    }
    return text;
  }

  // The universe as the three files a player imports, every cell quoted.
  static Json universe_files(const engine::universe::Universe& universe) {
    // Doubles inner quotes, so A "B" becomes "A ""B""". Tabs, line breaks and spaces pass through
    // untouched for the importer to judge.
    auto quoted = [](const std::string& text) {
      std::string out = "\"";
      for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      return out + "\"";
    };
    std::string programs = "conference,school,nickname,city,state,lat,lon,primary,secondary\n";
    for (const auto& p : universe.programs)
      programs += engine::join_text(quoted(p.conference), ",", quoted(p.school), ",",
                                    quoted(p.nickname), ",", quoted(p.city), ",", quoted(p.state),
                                    ",40,-89,", quoted(p.primary), ",", quoted(p.secondary), "\n");
    std::string conferences = "abbrev,name\n";
    for (const auto& c : universe.conferences)
      conferences += engine::join_text(quoted(c.abbrev), ",", quoted(c.name), "\n");
    // The name here is fixed, so the universe's own name has to travel as the import command's
    // "name" argument.
    const Json meta = {{"name", "Files"},
                       {"naming", engine::universe::universe_json(universe)["naming"]}};
    return Json::array({{{"name", "programs.csv"}, {"text", programs}},
                        {{"name", "conferences.csv"}, {"text", conferences}},
                        {{"name", "universe.json"}, {"text", meta.dump()}}});
  }

  void make_library_universe(const std::string& folder, const std::string& name) {
    write(universes() / folder / "programs.csv", programs_csv());
    // The name is pasted in unescaped, so it must hold no quote or backslash.
    write(universes() / folder / "universe.json", R"({"name": ")" + name + R"("})");
  }

  std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const auto& row : ok("list_universes")) out.push_back(row["id"]);
    return out;
  }

  // Declared first so that it is destroyed last, after the context that works in it.
  ScopedDataDir data_;
  std::shared_ptr<RecordingPlatform> platform_;
  AppContext context_;
};

}  // namespace app::test
