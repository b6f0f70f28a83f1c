// One rule for every text a player types or imports: what shows nothing or breaks a line is
// refused, with the field named, by every command that takes the text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/join_text.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"
#include "tests/support/test_universe.hpp"

namespace app::test {
namespace {

using engine::join_text;
using engine::universe::Universe;

// Each class: the C0 controls with the line breaks, DEL, the C1 controls, the format characters
// (soft hyphen, Arabic letter mark, zero-width characters, direction marks, embeddings, overrides
// and isolates, word joiner, byte-order mark), the line and paragraph separators, and the tag
// block from its first code point to its last.
const struct {
  const char* label;
  std::string_view text;
} kInvisibles[] = {
    {"NUL", std::string_view("\0", 1)},
    {"BEL", "\x07"},
    {"tab", "\t"},
    {"line feed", "\n"},
    {"carriage return", "\r"},
    {"DEL", "\x7f"},
    {"NEL", "\u0085"},
    {"soft hyphen", "\u00ad"},
    {"Arabic letter mark", "\u061c"},
    {"zero-width space", "\u200b"},
    {"zero-width non-joiner", "\u200c"},
    {"zero-width joiner", "\u200d"},
    {"left-to-right mark", "\u200e"},
    {"right-to-left mark", "\u200f"},
    {"line separator", "\u2028"},
    {"paragraph separator", "\u2029"},
    {"left-to-right embedding", "\u202a"},
    {"right-to-left override", "\u202e"},
    {"word joiner", "\u2060"},
    {"left-to-right isolate", "\u2066"},
    {"pop directional isolate", "\u2069"},
    {"byte-order mark", "\ufeff"},
    {"tag block start", "\U000E0000"},
    {"language tag", "\U000E0001"},
    {"tag block gap", "\U000E001F"},
    {"tag letter", "\U000E0041"},
    {"cancel tag", "\U000E007F"},
};

const std::string kNames = "names can't hold control characters";

// A text a universe holds: where it goes, and what save_universe and create_save answer when it
// holds an invisible character; import_universe answers the same after `file_line` ("" for the
// titles, which are checked once the files are read; none for the name, which it takes apart).
struct UniverseText {
  const char* field;
  void (*set)(Universe&, const std::string&);
  std::string refusal;
  std::optional<std::string> file_line;
};

const UniverseText kUniverseTexts[] = {
    {"school", [](Universe& u, const std::string& t) { u.programs[1].school = t; },
     "school can't hold control or invisible characters", "programs.csv, line 3: "},
    {"nickname", [](Universe& u, const std::string& t) { u.programs[1].nickname = t; },
     "School 2: nickname can't hold control or invisible characters", "programs.csv, line 3: "},
    {"city", [](Universe& u, const std::string& t) { u.programs[1].city = t; },
     "School 2: city can't hold control or invisible characters", "programs.csv, line 3: "},
    {"state", [](Universe& u, const std::string& t) { u.programs[1].state = t; },
     "School 2: state can't hold control or invisible characters", "programs.csv, line 3: "},
    {"conference name", [](Universe& u, const std::string& t) { u.conferences[0].name = t; },
     "C1: conference name can't hold control or invisible characters", "conferences.csv, line 2: "},
    {"abbreviation",
     [](Universe& u, const std::string& t) {
       for (auto& program : u.programs)
         if (program.conference == "C1") program.conference = t;
       u.conferences[0].abbrev = t;
     },
     "abbreviation can't hold control or invisible characters", "conferences.csv, line 2: "},
    {"title", [](Universe& u, const std::string& t) { u.naming.finals = t; },
     "naming.finals needs 1–100 characters without control characters", ""},
    {"universe name", [](Universe& u, const std::string& t) { u.name = t; }, kNames, {}},
};

// The universe as the three files a player imports, every cell quoted.
Json universe_files(const Universe& universe) {
  std::string programs = "conference,school,nickname,city,state,lat,lon\n";
  auto quoted = [](const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  for (const auto& p : universe.programs)
    programs += join_text(quoted(p.conference), ",", quoted(p.school), ",", quoted(p.nickname), ",",
                          quoted(p.city), ",", quoted(p.state), ",40,-89\n");
  std::string conferences = "abbrev,name\n";
  for (const auto& c : universe.conferences)
    conferences += join_text(quoted(c.abbrev), ",", quoted(c.name), "\n");
  const Json meta = {{"name", "Files"},
                     {"naming", engine::universe::universe_json(universe)["naming"]}};
  return Json::array({{{"name", "programs.csv"}, {"text", programs}},
                      {{"name", "conferences.csv"}, {"text", conferences}},
                      {{"name", "universe.json"}, {"text", meta.dump()}}});
}

using TypedTexts = UniverseLibraryTest;

TEST_F(TypedTexts, EachInvisibleClassIsRefusedInEveryNameAndUniverseText) {
  const Json rules = {{"field", 8}};
  const Json valid = engine::universe::universe_json(test_universe(8, 2));
  ASSERT_TRUE(
      call("create_save", {{"name", "Coach Search"}, {"universe", valid}, {"rules", rules}}).ok);
  auto coach = [&](const std::string& first, const std::string& last) {
    return error("choose_program", {{"programId", 1},
                                    {"firstName", first},
                                    {"lastName", last},
                                    {"recruiting", 34},
                                    {"scouting", 33},
                                    {"development", 33}});
  };

  for (const auto& invisible : kInvisibles) {
    SCOPED_TRACE(invisible.label);
    const std::string text = join_text("Tw", invisible.text, "in");
    EXPECT_EQ(error("create_save", {{"name", text}, {"universe", valid}, {"rules", rules}}),
              kNames);
    EXPECT_EQ(coach(text, "Road"), kNames);
    EXPECT_EQ(coach("Pat", text), kNames);
    EXPECT_EQ(
        error("import_universe", {{"name", text}, {"files", universe_files(test_universe(8, 2))}}),
        kNames);
    for (const UniverseText& kind : kUniverseTexts) {
      SCOPED_TRACE(kind.field);
      Universe universe = test_universe(8, 2);
      kind.set(universe, text);
      const Json sent = engine::universe::universe_json(universe);
      EXPECT_EQ(error("save_universe", {{"universe", sent}}), kind.refusal);
      EXPECT_EQ(error("create_save", {{"name", "New"}, {"universe", sent}, {"rules", rules}}),
                kind.refusal);
      if (kind.file_line) {
        EXPECT_EQ(error("import_universe", {{"name", "New"}, {"files", universe_files(universe)}}),
                  *kind.file_line + kind.refusal);
      }
    }
  }
  EXPECT_EQ(ids().size(), 4u) << "the shipped universes only";
  EXPECT_EQ(ok("list_saves").size(), 1u);
  EXPECT_EQ(ok("game_state")["user_program_id"], nullptr);
}

}  // namespace
}  // namespace app::test
