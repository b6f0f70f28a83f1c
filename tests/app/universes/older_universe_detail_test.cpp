// A library universe written by an earlier version, whose texts break today's rules: its detail
// answers it as its files hold it, each problem at the field where the editor mends it, so it
// can be mended and saved clean. A universe whose files can't be read is still refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/typed_name.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"

namespace app::test {
namespace {

using OlderUniverse = UniverseLibraryTest;

// Eight programs, four in each of EAST and WEST, with the given rows of programs.csv replaced
// (0 is School 0's row).
std::string programs_with(const std::map<int, std::string>& rows) {
  std::string text = "conference,school,nickname,city,state,lat,lon,prestige\n";
  for (int i = 0; i < 8; ++i) {
    auto replaced = rows.find(i);
    if (replaced != rows.end()) {
      text += replaced->second + "\n";
      continue;
    }
    text.append(i < 4 ? "EAST" : "WEST").append(",School ").append(std::to_string(i));
    text.append(",Hawks,Town,IL,40,-89,50\n");
  }
  return text;
}

Json problem(const char* record, int index, const char* field, const std::string& message) {
  return {{"record", record}, {"index", index}, {"field", field}, {"message", message}};
}

struct OlderCase {
  const char* folder;
  std::string name;  // in universe.json
  std::map<int, std::string> rows;
  std::string conferences;  // conferences.csv, none when empty
  Json problems;
};

TEST_F(OlderUniverse, DetailPutsEachProblemAtItsField) {
  const std::string long_school(60, 's');
  const OlderCase cases[] = {
      {"long-school",
       "Long",
       {{1, "EAST," + long_school + ",Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array({problem("program", 1, "school", "school is 48 characters at most")})},
      {"zero-width-city",
       "Zero",
       {{2, "EAST,School 2,Hawks,To\u200bwn,IL,40,-89,50"}},
       "",
       Json::array({problem("program", 2, "city",
                            "School 2: city can't hold control or invisible characters")})},
      {"line-break",
       "Break",
       {{5, "WEST,\"School\n5\",Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array(
           {problem("program", 5, "school", "school can't hold control or invisible characters")})},
      // The first field broken in form order is the one shown, with the later ones fine.
      {"two-fields",
       "Two",
       {{4, "WEST,School 4," + std::string(30, 'n') + ",Tow\u2028n,IL,95,-89,50"}},
       "",
       Json::array(
           {problem("program", 4, "nickname", "School 4: nickname is 24 characters at most")})},
      {"off-the-map",
       "Map",
       {{3, "EAST,School 3,Hawks,Town,IL,40,-200,50"}},
       "",
       Json::array({problem("program", 3, "lon", "School 3: location 40, -200 is off the map")})},
      {"conference-name",
       "Isolate",
       {},
       "abbrev,name\nEAST,East\u2066\nWEST,West\n",
       Json::array({problem("conference", 0, "name",
                            "EAST: conference name can't hold control or invisible characters")})},
      // Its programs name it by the abbreviation as written; the rest of the universe is sound.
      {"abbrev",
       "Abbrev",
       {{4, "WE\u200bST,School 4,Hawks,Town,IL,40,-89,50"},
        {5, "WE\u200bST,School 5,Hawks,Town,IL,40,-89,50"},
        {6, "WE\u200bST,School 6,Hawks,Town,IL,40,-89,50"},
        {7, "WE\u200bST,School 7,Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array({problem("conference", 1, "abbrev",
                            "abbreviation can't hold control or invisible characters")})},
      // A school twice sits at the later one, whether its files hold it in one form or two.
      {"twice",
       "Twice",
       {{3, "EAST,School 2,Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array({problem("program", 3, "school", "School 2 is listed twice")})},
      {"two-forms",
       "Forms",
       {{2, "EAST,Cafe\u0301 State,Hawks,Town,IL,40,-89,50"},
        {6, "WEST,Caf\u00e9 State,Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array({problem("program", 6, "school", "Caf\u00e9 State is listed twice")})},
      // Earlier builds kept texts that read alike as two: the later one is to be mended.
      {"spaced-twice",
       "Spaced",
       {{2, "EAST,New Hampshire,Hawks,Town,IL,40,-89,50"},
        {6, "WEST,New\u00a0Hampshire,Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array({problem("program", 6, "school", "New\u00a0Hampshire is listed twice")})},
      {"abbrev-case",
       "Cased",
       {{0, "\u00c4BC,School 0,Hawks,Town,IL,40,-89,50"},
        {1, "\u00c4BC,School 1,Hawks,Town,IL,40,-89,50"},
        {2, "\u00c4BC,School 2,Hawks,Town,IL,40,-89,50"},
        {3, "\u00c4BC,School 3,Hawks,Town,IL,40,-89,50"},
        {4, "\u00e4bc,School 4,Hawks,Town,IL,40,-89,50"},
        {5, "\u00e4bc,School 5,Hawks,Town,IL,40,-89,50"},
        {6, "\u00e4bc,School 6,Hawks,Town,IL,40,-89,50"},
        {7, "\u00e4bc,School 7,Hawks,Town,IL,40,-89,50"}},
       "abbrev,name\n\u00c4BC,East\n\u00e4bc,West\n",
       Json::array({problem("conference", 1, "abbrev", "two conferences use \u00e4bc")})},
      // A look-alike made with a character that shows nothing.
      {"look-alike",
       "Alike",
       {{1, "EAST,School 0\u034f,Hawks,Town,IL,40,-89,50"}},
       "",
       Json::array(
           {problem("program", 1, "school", "school can't hold control or invisible characters")})},
      // Conferences first, then programs, then the universe's own name.
      {"all-at-once",
       "Twin\u200b",
       {{1, "EAST," + long_school + ",Hawks,Town,IL,40,-89,50"},
        {6, "WEST,School 6,Ha\u200bwks,Town,IL,40,-89,50"}},
       "abbrev,name\nEAST,East\nWEST,\"West\nSide\"\n",
       Json::array({problem("conference", 1, "name",
                            "WEST: conference name can't hold control or invisible characters"),
                    problem("program", 1, "school", "school is 48 characters at most"),
                    problem("program", 6, "nickname",
                            "School 6: nickname can't hold control or invisible characters"),
                    problem("universe", 0, "name",
                            *engine::typed_name_problem("universe name", "Twin\u200b"))})},
  };
  for (const OlderCase& c : cases) {
    write(universes() / c.folder / "universe.json", Json({{"name", c.name}}).dump());
    write(universes() / c.folder / "programs.csv", programs_with(c.rows));
    if (!c.conferences.empty()) write(universes() / c.folder / "conferences.csv", c.conferences);
  }
  const Json rows = ok("list_universes");
  for (const OlderCase& c : cases) {
    SCOPED_TRACE(c.folder);
    const Json detail = ok("universe_detail", {{"id", c.folder}});
    EXPECT_EQ(detail["problems"].dump(), c.problems.dump());
    EXPECT_EQ(detail["programs"].size(), 8u) << "every program is answered, as written";
    for (const Json& row : rows) {
      if (row["id"] == c.folder) {
        EXPECT_FALSE(row["error"].is_null()) << "it lists its problem";
      }
    }
  }
  // Texts are answered as the files hold them, for the player to see what to mend.
  const Json all = ok("universe_detail", {{"id", "all-at-once"}});
  EXPECT_EQ(all["name"], "Twin\u200b");
  EXPECT_EQ(all["programs"][1]["school"], long_school);
  EXPECT_EQ(all["conferences"][1]["name"], "West\nSide");
  EXPECT_EQ(ok("universe_detail", {{"id", "abbrev"}})["programs"][4]["conference"], "WE\u200bST");
}

// A sound universe answers in its plain form, without a problems member.
TEST_F(OlderUniverse, ASoundUniverseAnswersWithoutProblems) {
  make_library_universe("sound", "Sound");
  const Json detail = ok("universe_detail", {{"id", "sound"}});
  std::vector<std::string> keys;
  for (const auto& [key, value] : detail.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "naming", "conferences", "programs"}));
}

// Files that can't be read, and problems no field of the editor holds, are refused with the text
// the listing shows, as before.
TEST_F(OlderUniverse, DamagedOrUnmendableUniversesAreRefusedWithTheirListedProblem) {
  const std::string long_row = "EAST," + std::string(60, 's') + ",Hawks,Town,IL,40,-89,50";
  const std::string eight = programs_with({{1, long_row}});
  const std::string seven = eight.substr(0, eight.rfind("WEST"));
  const struct {
    const char* folder;
    std::string programs;  // none when empty
    std::string meta;
    std::string listed;  // the start of the listed error
  } cases[] = {
      {"no-programs", "", R"({"name": "Lost"})", "no programs.csv"},
      {"not-a-number", programs_with({{1, long_row}, {3, "EAST,School 3,Hawks,Town,IL,40,-89,x"}}),
       R"({"name": "NaN"})", "programs.csv, line 3: school is 48"},
      {"bad-json", programs_with({{1, long_row}}), "{", "programs.csv, line 3: school is 48"},
      {"not-utf8", programs_with({{1, long_row}, {2, "EAST,School \xff,Hawks,Town,IL,40,-89,50"}}),
       R"({"name": "Bytes"})", "no programs.csv"},
      // A title the editor has no field for.
      {"title", programs_with({{1, long_row}}),
       R"({"name": "Title", "naming": {"finals": "Fin\u200bals"}})",
       "programs.csv, line 3: school is 48"},
      {"seven", seven, R"({"name": "Seven"})", "programs.csv, line 3: school is 48"},
  };
  for (const auto& c : cases) {
    if (!c.programs.empty()) write(universes() / c.folder / "programs.csv", c.programs);
    write(universes() / c.folder / "universe.json", c.meta);
  }
  const Json rows = ok("list_universes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    std::string listed;
    for (const Json& row : rows)
      if (row["id"] == c.folder) listed = row["error"];
    EXPECT_TRUE(listed.starts_with(c.listed)) << listed;
    EXPECT_EQ(error("universe_detail", {{"id", c.folder}}), listed);
  }
}

// The editor's way out: the universe as answered, its fields mended, saved under a new name,
// lists clean and starts a save; the older folder stays as it was.
TEST_F(OlderUniverse, AMendedUniverseSavesCleanAndStartsASave) {
  write(universes() / "older" / "universe.json", R"({"name": "Older"})");
  write(universes() / "older" / "programs.csv",
        programs_with({{1, "EAST," + std::string(60, 's') + ",Hawks,Town,IL,40,-89,50"},
                       {2, "EAST,School 2,Hawks,To\u200bwn,IL,40,-89,50"},
                       {5, "WEST,\"School\n5\",Hawks,Town,IL,40,-89,50"}}));
  Json universe = ok("universe_detail", {{"id", "older"}});
  ASSERT_EQ(universe["problems"].size(), 3u);
  const Json refused = universe;
  universe.erase("problems");
  const std::string still = error("save_universe", {{"universe", universe}});
  EXPECT_EQ(still, "school is 48 characters at most");

  for (const Json& p : refused["problems"])
    universe["programs"][p["index"].get<size_t>()][p["field"].get<std::string>()] =
        "Mended " + std::to_string(p["index"].get<int>());
  universe["name"] = "Older Mended";
  const Json saved = ok("save_universe", {{"universe", universe}});
  EXPECT_EQ(saved["id"], "older-mended");
  EXPECT_TRUE(saved["error"].is_null());
  const Json detail = ok("universe_detail", {{"id", "older-mended"}});
  EXPECT_FALSE(detail.contains("problems"));
  EXPECT_EQ(detail["programs"][5]["school"], "Mended 5");
  EXPECT_EQ(detail["programs"][2]["city"], "Mended 2");

  const dispatch::Reply created = call(
      "create_save", {{"name", "From Older"}, {"universe", detail}, {"rules", {{"field", 8}}}});
  EXPECT_TRUE(created.ok) << created.error;
  EXPECT_EQ(ok("universe_detail", {{"id", "older"}})["problems"].size(), 3u);
}

// Mended under its own name, with the id of the universe it mends, a universe takes the older
// one's place: the same id, its other files kept. Nothing else gives way to it: a universe that
// loads, another universe of that name, or the older one without its id.
TEST_F(OlderUniverse, AMendedUniverseSavedUnderItsOwnNameReplacesTheOlderOne) {
  const std::string long_row = "EAST," + std::string(60, 's') + ",Hawks,Town,IL,40,-89,50";
  write(universes() / "old-lax" / "universe.json", R"({"name": "Old lax"})");
  write(universes() / "old-lax" / "programs.csv", programs_with({{1, long_row}}));
  write(universes() / "old-lax" / "notes.txt", "my notes");
  make_library_universe("ring", "Ring");
  Json universe = ok("universe_detail", {{"id", "old-lax"}});
  universe.erase("problems");
  universe["programs"][1]["school"] = "School 1";
  const std::string taken = "a universe named \"Old lax\" already exists";
  const std::string elsewhere = "that universe isn't in the library";

  EXPECT_EQ(error("save_universe", {{"universe", universe}}), taken);
  for (const char* id : {"ring", "builtin", "nowhere", "../old-lax"})
    EXPECT_EQ(error("save_universe", {{"universe", universe}, {"replaces", id}}),
              std::string(id) == "ring" ? taken : elsewhere)
        << id;
  Json ring = universe;
  ring["name"] = "RING";
  EXPECT_EQ(error("save_universe", {{"universe", ring}, {"replaces", "old-lax"}}),
            "a universe named \"RING\" already exists");
  EXPECT_EQ(error("save_universe",
                  {{"universe", ok("universe_detail", {{"id", "ring"}})}, {"replaces", "ring"}}),
            "a universe named \"Ring\" already exists");

  const Json saved = ok("save_universe", {{"universe", universe}, {"replaces", "old-lax"}});
  EXPECT_EQ(saved["id"], "old-lax");
  EXPECT_EQ(saved["name"], "Old lax");
  EXPECT_TRUE(saved["error"].is_null());
  const Json detail = ok("universe_detail", {{"id", "old-lax"}});
  EXPECT_FALSE(detail.contains("problems"));
  EXPECT_EQ(detail["programs"][1]["school"], "School 1");
  EXPECT_EQ(ids().size(), 6u) << "the shipped universes, Ring and Old lax";
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(universes()))
    entries.push_back(entry.path().filename().string());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"old-lax", "ring"})) << "no folder is left over";
  std::ifstream notes(universes() / "old-lax" / "notes.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "my notes");

  // Mended, it loads, and is never replaced again.
  EXPECT_EQ(error("save_universe", {{"universe", universe}, {"replaces", "old-lax"}}), taken);
}

}  // namespace
}  // namespace app::test
