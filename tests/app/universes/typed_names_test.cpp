// Names of saves and universes: a letter or number of any script makes a name, a character that
// shows nothing makes no look-alike, and two names that read differently are two saves.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/slug.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"
#include "tests/support/joiner_cases.hpp"
#include "tests/support/test_universe.hpp"

namespace app::test {
namespace {

class TypedNames : public UniverseLibraryTest {
 protected:
  Json new_save(const std::string& name) {
    return {{"name", name},
            {"universe", engine::universe::universe_json(test_universe(8, 2))},
            {"rules", {{"field", 8}}}};
  }
  Json named_universe(const std::string& name) {
    engine::universe::Universe universe = test_universe(8, 2);
    universe.name = name;
    return {{"universe", engine::universe::universe_json(universe)}};
  }
  std::set<std::string> listed_saves() {
    std::set<std::string> names;
    for (const Json& row : ok("list_saves")) names.insert(row["name"].get<std::string>());
    return names;
  }
  // Each field a typed name goes into, and what the path keeps of a name typed there (as a
  // reply gives it back) or its refusal.
  struct TypedPath {
    const char* field;
    std::function<std::string(const std::string&)> keep;
  };
  std::vector<TypedPath> typed_paths() {
    // What a path keeps of the reply's name, or its refusal.
    const auto kept = [](const dispatch::Reply& reply) {
      return reply.ok ? reply.value["name"].get<std::string>() : reply.error;
    };
    const auto next_save = [this] { return "Save " + std::to_string(++saves_made_); };
    // A new open save whose program is still to take, and the coach's name once taken.
    const auto coach_named = [this, next_save](const std::string& first, const std::string& last) {
      ok("create_save", new_save(next_save()));
      const dispatch::Reply reply = call("choose_program", {{"programId", 1},
                                                            {"firstName", first},
                                                            {"lastName", last},
                                                            {"recruiting", 34},
                                                            {"scouting", 33},
                                                            {"development", 33}});
      return reply.ok ? ok("coaching_career")["name"].get<std::string>() : reply.error;
    };
    return {
        {"save name",
         [this, kept](const std::string& name) {
           return kept(call("create_save", new_save(name)));
         }},
        {"universe name",
         [this, kept](const std::string& name) {
           return kept(call("save_universe", named_universe(name)));
         }},
        {"universe name",
         [this, kept](const std::string& name) {
           return kept(call("import_universe",
                            {{"name", name}, {"files", universe_files(test_universe(8, 2))}}));
         }},
        {"universe name",
         [this, next_save](const std::string& name) {
           Json request = new_save(next_save());
           request["universe"] = named_universe(name)["universe"];
           const dispatch::Reply reply = call("create_save", request);
           if (!reply.ok) return reply.error;
           for (const Json& row : ok("list_saves"))
             if (row["id"] == reply.value["save_id"]) return row["universe"].get<std::string>();
           return std::string("not listed");
         }},
        {"first name",
         [coach_named](const std::string& name) {
           const std::string full = coach_named(name, "Lane");
           return full.ends_with(" Lane") ? full.substr(0, full.size() - 5) : full;
         }},
        {"last name",
         [coach_named](const std::string& name) {
           const std::string full = coach_named("Ada", name);
           return full.starts_with("Ada ") ? full.substr(4) : full;
         }},
    };
  }

 private:
  int saves_made_ = 0;
};

const std::string kNoLetter = "save name needs at least one letter or number";
const std::string kInvisible = "save name can't hold control or invisible characters";

TEST_F(TypedNames, ALetterOrNumberOfAnyScriptMakesAName) {
  const struct {
    const char* name;
    const char* id;  // none: any slug of its own
  } saves[] = {
      {"\u0418\u0432\u0430\u043d", "ivan"},
      {"\u5c71\u7530", nullptr},
      {"\u03a9\u03bc\u03ad\u03b3\u03b1", "omega"},
      {"\uc11c\uc6b8", "seoul"},
      {"\u00c9\u00e9", "ee"},
  };
  std::set<std::string> ids;
  for (const auto& s : saves) {
    SCOPED_TRACE(s.name);
    const dispatch::Reply made = call("create_save", new_save(s.name));
    EXPECT_TRUE(made.ok) << made.error;
    if (!made.ok) continue;
    const std::string id = made.value["save_id"];
    EXPECT_TRUE(is_slug(id)) << id;
    if (s.id) {
      EXPECT_EQ(id, s.id);
    }
    ids.insert(id);
    EXPECT_EQ(ok("open_save", {{"id", id}})["name"], s.name);
  }
  EXPECT_EQ(ids.size(), std::size(saves));
  EXPECT_EQ(listed_saves().size(), std::size(saves));

  // A Hangul filler is a letter by its category, and shows nothing.
  EXPECT_EQ(error("create_save", new_save("\u3164")), kNoLetter);
  EXPECT_EQ(error("create_save", new_save("\u3164\u2800")), kNoLetter);
  EXPECT_EQ(error("create_save", new_save("\u3164 Ann")), kInvisible);

  // A universe's name: the library takes it from either command.
  const std::string kanji = "\u6f22\u5b57\u30ea\u30fc\u30b0";
  const std::string id = ok("save_universe", named_universe(kanji))["id"];
  EXPECT_TRUE(is_slug(id)) << id;
  EXPECT_EQ(ok("universe_detail", {{"id", id}})["name"], kanji);
  const Json imported = ok(
      "import_universe",
      {{"name", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ae \u039b\u03af\u03b3\u03ba\u03b1"},
       {"files", universe_files(test_universe(8, 2))}});
  EXPECT_EQ(imported["id"], "ellenike-linka");
}

// What shows nothing tells no name from another: each of these is refused where it is typed.
TEST_F(TypedNames, ACharacterThatShowsNothingMakesNoLookAlike) {
  ASSERT_TRUE(call("create_save", new_save("Ann")).ok);
  for (const char* alike : {"An\u034fn", "Ann\ufe0f", "Ann\u2800", "Ann\u17b4", "A\u115fnn"})
    EXPECT_EQ(error("create_save", new_save(alike)), kInvisible) << alike;
  EXPECT_EQ(listed_saves(), (std::set<std::string>{"Ann"}));

  ASSERT_TRUE(call("save_universe", named_universe("Ring")).ok);
  EXPECT_EQ(error("save_universe", named_universe("Ring\u3164")),
            "universe name can't hold control or invisible characters");
  EXPECT_EQ(error("import_universe",
                  {{"name", "Ring\uffa0"}, {"files", universe_files(test_universe(8, 2))}}),
            "universe name can't hold control or invisible characters");
  EXPECT_EQ(ids().size(), 5u) << "the shipped universes and Ring";

  EXPECT_EQ(coach_refusal("\u3164", "\u2800"), "enter a first and last name");
  EXPECT_EQ(coach_refusal("Pat", "Lee\u034f"),
            "last name can't hold control or invisible characters");
}

// A byte-order mark a paste or an editor puts before a typed name is no part of it, whichever
// name it is typed into; anywhere else it is a character that shows nothing.
TEST_F(TypedNames, ALeadingByteOrderMarkIsTakenOffEveryTypedName) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    std::string before, after;
    bool kept;
  } forms[] = {
      {bom, "", true},        {bom + "\u3000", " ", true}, {"", bom, false},
      {bom + bom, "", false}, {" " + bom, "", false},
  };
  int n = 0;
  for (const auto& path : typed_paths())
    for (const auto& form : forms) {
      const std::string name = "Typed " + std::to_string(++n);
      SCOPED_TRACE(std::string(path.field) + ": " + form.before + name + form.after);
      EXPECT_EQ(path.keep(form.before + name + form.after),
                form.kept
                    ? name
                    : std::string(path.field) + " can't hold control or invisible characters");
    }
}

// A joiner or non-joiner a script or an emoji sequence needs is part of the name on every field
// that takes one; anywhere else it is refused as a character that shows nothing.
TEST_F(TypedNames, AJoinerTheNameNeedsIsKeptOnEveryTypedName) {
  int n = 0;
  for (const auto& path : typed_paths())
    for (const auto& c : test_support::joiner_texts()) {
      // Numbered at the start, so each path's names are new and no joiner's context changes.
      const std::string name = std::to_string(++n) + " " + c.text;
      SCOPED_TRACE(std::string(path.field) + ": " + c.why + ": " + name);
      EXPECT_EQ(
          path.keep(name),
          c.kept ? name : std::string(path.field) + " can't hold control or invisible characters");
    }
}

// Case, width and spacing are spellings of one name; emoji, letters, digits and punctuation are
// the name.
TEST_F(TypedNames, NamesThatReadDifferentlyAreTwoSaves) {
  const std::string family = "Team \U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string thumb = "Team \U0001F44D\U0001F3FD";
  EXPECT_EQ(ok("create_save", new_save(family))["save_id"], "team");
  EXPECT_EQ(ok("create_save", new_save(thumb))["save_id"], "team-2");
  EXPECT_EQ(ok("create_save", new_save("\u00dcber Liga"))["save_id"], "ber-liga");
  EXPECT_EQ(ok("create_save", new_save("\u00d6ber Liga"))["save_id"], "ber-liga-2");
  EXPECT_EQ(listed_saves(),
            (std::set<std::string>{family, thumb, "\u00dcber Liga", "\u00d6ber Liga"}));

  for (const std::string& again :
       {thumb, std::string("team\u00a0\U0001F44D\U0001F3FD"), "TEAM " + family.substr(5)})
    EXPECT_EQ(error("create_save", new_save(again)),
              "a save named \"" + again + "\" already exists");
  // The first save's identifier is free again, yet the name is still taken at its own.
  // A joiner the emoji needs makes one glyph of three, and another name.
  const std::string three = "Team \U0001F468\U0001F469\U0001F467";
  EXPECT_EQ(ok("create_save", new_save(three))["name"], three);
  ASSERT_TRUE(call("delete_save", {{"id", "team"}}).ok);
  EXPECT_EQ(error("create_save", new_save(thumb)), "a save named \"" + thumb + "\" already exists");
  EXPECT_EQ(ok("open_save", {{"id", "team-2"}})["name"], thumb);
}

}  // namespace
}  // namespace app::test
