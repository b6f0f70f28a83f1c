// Names that read alike are one name in every duplicate rule and on every path: a save, a
// library universe, a school of a universe and a conference abbreviation, whatever the script,
// the spaces, the width or the case they are written in; punctuation and digits tell names apart.
// The name is kept as written; a program's conference reference reads as abbreviations do and is
// kept in its abbreviation's form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/universe/universe_json.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"
#include "tests/support/joiner_cases.hpp"
#include "tests/support/test_universe.hpp"

namespace app::test {
namespace {

using engine::universe::Universe;

struct Pair {
  std::string first;
  std::string second;
  bool alike;
};

// The pairs of a table with the pairs of names with joiners that every check takes.
std::vector<Pair> with_joiner_pairs(std::vector<Pair> pairs) {
  for (const auto& pair : test_support::joiner_pairs())
    if (pair.taken) pairs.push_back({pair.a, pair.b, pair.alike});
  return pairs;
}

const std::vector<Pair> kNames = with_joiner_pairs({
    {"Ring League", "Ring  League", true},
    {"Ring League", "Ring\u00a0League", true},
    {"Ring League", "Ring\u3000League", true},
    {"Ring League", "Ring\u2003League", true},
    {"Ring League", "ring\u2009league", true},
    {"\u00c9COLE", "\u00e9cole", true},
    {"\u0418\u0412\u0410\u041d", "\u0438\u0432\u0430\u043d", true},
    {"\u03a9\u03bc\u03ad\u03b3\u03b1", "\u03a9\u039c\u0388\u0393\u0391", true},
    {"Stra\u00dfe", "STRASSE", true},
    {"\uff32\uff49\uff4e\uff47", "Ring", true},  // full-width letters
    {"Ring League", "Ring Leagues", false},
    {"\u00dcber", "Uber", false},
    {"Season 1.5", "Season 15", false},
    {"Score 2-1", "Score 21", false},
    {"Key of C#", "Key of C", false},
    {"Season 1 5", "Season 15", false},
});

const Json kRules = {{"field", 8}};

class NamesReadAlike : public UniverseLibraryTest {
 protected:
  static Json named(const std::string& name) {
    Universe universe = test_universe(8, 2);
    universe.name = name;
    return engine::universe::universe_json(universe);
  }
  // The library's row of the universe laid out by hand in `folder` as its files, and the
  // folder's detail when it loads; the folder is gone afterwards.
  std::pair<Json, Json> loaded_from_library(const Universe& universe, const std::string& folder) {
    for (const Json& file : universe_files(universe))
      write(universes() / folder / file["name"].get<std::string>(),
            file["text"].get<std::string>());
    Json row;
    for (const Json& listed : ok("list_universes"))
      if (listed["id"] == folder) row = listed;
    Json detail;
    if (row["error"].is_null()) detail = ok("universe_detail", {{"id", folder}});
    std::filesystem::remove_all(universes() / folder);
    return {row, detail};
  }

  // The refusal of a universe with the two texts on each path that takes a whole universe, or
  // "" where every path keeps both.
  void expect_on_every_path(const Universe& universe, const std::string& refusal) {
    const Json sent = engine::universe::universe_json(universe);
    const Json import = {{"name", universe.name}, {"files", universe_files(universe)}};
    const Json create = {{"name", universe.name}, {"universe", sent}, {"rules", kRules}};
    const Json listed = loaded_from_library(universe, "by-hand").first;
    EXPECT_EQ(listed["error"], refusal.empty() ? Json(nullptr) : Json(refusal)) << "library";
    if (!refusal.empty()) {
      EXPECT_EQ(error("save_universe", {{"universe", sent}}), refusal);
      EXPECT_EQ(error("import_universe", import), refusal);
      EXPECT_EQ(error("create_save", create), refusal);
      return;
    }
    const Json saved = ok("save_universe", {{"universe", sent}});
    ASSERT_TRUE(call("delete_universe", {{"id", saved["id"]}}).ok);
    ok("import_universe", import);
    ok("create_save", create);
  }
};

TEST_F(NamesReadAlike, AUniverseOrSaveNamedAlikeIsRefused) {
  for (const Pair& pair : kNames) {
    SCOPED_TRACE(pair.first + " / " + pair.second);
    const std::string id = ok("save_universe", {{"universe", named(pair.first)}})["id"];
    ASSERT_TRUE(
        call("create_save", {{"name", pair.first}, {"universe", named("A")}, {"rules", kRules}})
            .ok);
    const Json save_second = {{"name", pair.second}, {"universe", named("A")}, {"rules", kRules}};
    const Json import_second = {{"name", pair.second},
                                {"files", universe_files(test_universe(8, 2))}};
    if (pair.alike) {
      const std::string taken = "a universe named \"" + pair.second + "\" already exists";
      EXPECT_EQ(error("save_universe", {{"universe", named(pair.second)}}), taken);
      EXPECT_EQ(error("import_universe", import_second), taken);
      EXPECT_EQ(error("create_save", save_second),
                "a save named \"" + pair.second + "\" already exists");
      EXPECT_EQ(ids().size(), 5u) << "the shipped universes and the first";
    } else {
      const std::string saved = ok("save_universe", {{"universe", named(pair.second)}})["id"];
      ASSERT_TRUE(call("delete_universe", {{"id", saved}}).ok);
      const std::string imported = ok("import_universe", import_second)["id"];
      ASSERT_TRUE(call("delete_universe", {{"id", imported}}).ok);
      ok("create_save", save_second);
    }
    EXPECT_EQ(ok("universe_detail", {{"id", id}})["name"], pair.first);
    ASSERT_TRUE(call("delete_universe", {{"id", id}}).ok);
    ASSERT_TRUE(call("close_save").ok);
    for (const Json& row : ok("list_saves"))
      ASSERT_TRUE(call("delete_save", {{"id", row["id"]}}).ok);
  }
}

TEST_F(NamesReadAlike, TwoSchoolsThatReadAlikeAreListedTwiceOnEveryPath) {
  const std::vector<Pair> schools = with_joiner_pairs({
      {"New Hampshire", "New\u00a0Hampshire", true},
      {"New Hampshire", "New  Hampshire", true},
      {"New Hampshire", "NEW HAMPSHIRE", true},
      {"Stra\u00dfe", "STRASSE", true},
      {"\u00c9cole", "\u00c9COLE", true},
      {"\u041c\u0413\u0423", "\u043c\u0433\u0443", true},
      {"\u00dcber", "\u00d6ber", false},
      {"Season 1.5", "Season 15", false},
      {"Score 2-1", "Score 21", false},
      {"Key of C#", "Key of C", false},
  });
  int n = 0;
  for (const Pair& pair : schools) {
    SCOPED_TRACE(pair.first + " / " + pair.second);
    Universe universe = test_universe(8, 2);
    universe.name = "Schools " + std::to_string(++n);
    universe.programs[0].school = pair.first;
    universe.programs[1].school = pair.second;
    expect_on_every_path(universe, pair.alike ? pair.second + " is listed twice" : "");
  }
}

// A joiner a script or an emoji needs is part of each text a universe names, on every path that
// takes a universe, and is shown as written; anywhere else it is refused.
TEST_F(NamesReadAlike, AJoinerATextNeedsIsKeptInEveryTextOfAUniverse) {
  const struct {
    const char* key;
    void (*put)(Universe&, const std::string&);
    const char* prefix;  // of the refusal
    const char* line;    // of the file that holds the text, as a refusal from files names it
  } fields[] = {
      {"school", [](Universe& u, const std::string& t) { u.programs[0].school = t; }, "",
       "programs.csv, line 2: "},
      {"nickname", [](Universe& u, const std::string& t) { u.programs[0].nickname = t; },
       "School 1: ", "programs.csv, line 2: "},
      {"city", [](Universe& u, const std::string& t) { u.programs[0].city = t; },
       "School 1: ", "programs.csv, line 2: "},
      {"conference name", [](Universe& u, const std::string& t) { u.conferences[0].name = t; },
       "C1: ", "conferences.csv, line 2: "},
  };
  int n = 0;
  for (const auto& field : fields)
    for (const auto& c : test_support::joiner_texts()) {
      SCOPED_TRACE(std::string(field.key) + ": " + c.why + ": " + c.text);
      Universe universe = test_universe(8, 2);
      universe.name = "Joiners " + std::to_string(++n);
      field.put(universe, c.text);
      const Json sent = engine::universe::universe_json(universe);
      if (!c.kept) {
        const std::string refusal =
            std::string(field.prefix) + field.key + " can't hold control or invisible characters";
        const Json files = universe_files(universe);
        EXPECT_EQ(error("save_universe", {{"universe", sent}}), refusal);
        EXPECT_EQ(
            error("create_save", {{"name", universe.name}, {"universe", sent}, {"rules", kRules}}),
            refusal);
        EXPECT_EQ(error("import_universe", {{"name", universe.name}, {"files", files}}),
                  field.line + refusal);
        EXPECT_EQ(loaded_from_library(universe, "by-hand").first["error"], field.line + refusal);
        continue;
      }
      expect_on_every_path(universe, "");
      // The save create_save made and the library give the text back as written (the imported
      // universe holds the name).
      if (std::string(field.key) == "school") {
        bool shown = false;
        for (const Json& program : ok("list_programs"))
          shown = shown || program["school"] == c.text;
        EXPECT_TRUE(shown);
      }
      ASSERT_TRUE(call("close_save").ok);
      for (const Json& row : ok("list_saves"))
        ASSERT_TRUE(call("delete_save", {{"id", row["id"]}}).ok);
      universe.name += " again";
      const Json saved =
          ok("save_universe", {{"universe", engine::universe::universe_json(universe)}});
      const Json detail = ok("universe_detail", {{"id", saved["id"]}});
      const bool conference = std::string(field.key) == "conference name";
      EXPECT_EQ(conference ? detail["conferences"][0]["name"] : detail["programs"][0][field.key],
                c.text);
      ASSERT_TRUE(call("delete_universe", {{"id", saved["id"]}}).ok);
    }
}

TEST_F(NamesReadAlike, TwoAbbreviationsThatReadAlikeAreOneConference) {
  const Pair abbrevs[] = {
      {"LIB", "lib", true},
      {"\u00c4BC", "\u00e4bc", true},
      {"\u03a3\u0391\u03a3", "\u03c3\u03b1\u03c3", true},
      {"A\u00a0B", "A B", true},
      {"\u00c4BC", "ABC", false},
      {"C1.5", "C15", false},
      {"2-1", "21", false},
      {"C#", "C", false},
  };
  int n = 0;
  for (const Pair& pair : abbrevs) {
    SCOPED_TRACE(pair.first + " / " + pair.second);
    Universe universe = test_universe(8, 2);
    universe.name = "Abbreviations " + std::to_string(++n);
    for (auto& program : universe.programs)
      program.conference = program.conference == "C1" ? pair.first : pair.second;
    universe.conferences[0].abbrev = pair.first;
    universe.conferences[1].abbrev = pair.second;
    expect_on_every_path(universe, pair.alike ? "two conferences use " + pair.second : "");
  }
}

TEST_F(NamesReadAlike, AProgramNamesItsConferenceAsItsAbbreviationReads) {
  // In full-width letters, with the umlaut apart, in another space; with a point or a hyphen.
  const Pair references[] = {
      {"ABC", "abc", true},           {"ABC", "\uff21\uff22\uff23", true},
      {"\u00c4BC", "\u00e4bc", true}, {"\u00c4BC", "A\u0308BC", true},
      {"A B", "a\u00a0b", true},      {"ABC", "A.B.C", false},
      {"C-1", "C1", false},           {"\u00c4BC", "ABC", false},
  };
  int n = 0;
  for (const Pair& pair : references) {
    SCOPED_TRACE(pair.first + " / " + pair.second);
    Universe universe = test_universe(8, 2);
    universe.name = "References " + std::to_string(++n);
    universe.conferences[0].abbrev = pair.first;
    for (auto& program : universe.programs)
      if (program.conference == "C1") program.conference = pair.second;
    // School 1 is the first program, in the first conference.
    const std::string refusal =
        pair.alike ? "" : "School 1 is in " + pair.second + ", which isn't a conference";
    // Every program of the first conference, as a path keeps it, names the abbreviation as written.
    const auto expect_kept = [&](const Json& programs, const char* path) {
      int in_first = 0;
      for (const Json& program : programs)
        if (program["conference"] != "C2") {
          EXPECT_EQ(program["conference"], pair.first) << path;
          ++in_first;
        }
      EXPECT_EQ(in_first, 4) << path;
    };

    const Json sent = engine::universe::universe_json(universe);
    const Json import = {{"name", universe.name}, {"files", universe_files(universe)}};
    const Json create = {{"name", universe.name}, {"universe", sent}, {"rules", kRules}};
    const auto [row, detail] = loaded_from_library(universe, "by-hand");
    if (!pair.alike) {
      EXPECT_EQ(row["error"], refusal) << "library";
      EXPECT_EQ(error("save_universe", {{"universe", sent}}), refusal);
      EXPECT_EQ(error("import_universe", import), refusal);
      EXPECT_EQ(error("create_save", create), refusal);
      continue;
    }
    EXPECT_EQ(row["error"], nullptr) << "library";
    if (!detail.is_null()) expect_kept(detail["programs"], "library");
    const dispatch::Reply saved = call("save_universe", {{"universe", sent}});
    ASSERT_TRUE(saved.ok) << saved.error;
    expect_kept(ok("universe_detail", {{"id", saved.value["id"]}})["programs"], "save_universe");
    ASSERT_TRUE(call("delete_universe", {{"id", saved.value["id"]}}).ok);
    const dispatch::Reply imported = call("import_universe", import);
    ASSERT_TRUE(imported.ok) << imported.error;
    expect_kept(ok("universe_detail", {{"id", imported.value["id"]}})["programs"],
                "import_universe");
    ASSERT_TRUE(call("delete_universe", {{"id", imported.value["id"]}}).ok);
    const dispatch::Reply made = call("create_save", create);
    ASSERT_TRUE(made.ok) << made.error;
    expect_kept(ok("list_programs"), "create_save");
    ASSERT_TRUE(call("close_save").ok);
    ASSERT_TRUE(call("delete_save", {{"id", made.value["save_id"]}}).ok);
  }
}

}  // namespace
}  // namespace app::test
