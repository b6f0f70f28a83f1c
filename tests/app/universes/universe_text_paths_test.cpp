// Every text of a universe meets one rule whichever way the universe arrives: sent whole for the
// library (save_universe) or with a new save (create_save), or imported as files. Each typed text
// has one outcome on all three: kept in one form, or refused with one message naming its field
// (after its file and line when it sits on a row of an imported file).
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "engine/universe/universe_json.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app::test {
namespace {

using engine::universe::Universe;

// The cases fill these fields by position, so their order matters. A refused case stops after
// `row` and leaves the two pointers null, which is why the test must not read them for it.
struct TextCase {
  const char* label;
  // A plain function pointer, so a case's lambda can't capture anything. It edits a fresh universe
  // that already has its numbered name.
  void (*change)(Universe&);
  std::string refusal;  // empty: accepted, and kept as `kept` says
  std::string row;      // what an imported file puts before the refusal ("" for the name)
  // Where an accepted text is kept: in the new save, and in the library's detail (a JSON pointer).
  const char* save_query = nullptr;
  const char* detail_key = nullptr;
  std::string kept;
};

// The query expects ids to count from 1 in list order, so id 2 is `programs[1]`, the program the
// cases change.
const char* const kSchool = "SELECT school FROM programs WHERE id = 2";
const char* const kPrimary = "SELECT primary_color FROM programs WHERE id = 2";
const char* const kLine3 = "programs.csv, line 3: ";

const char* const kPlayoff = "SELECT json_extract(naming, '$.playoff') FROM game";
const char* const kPlayoffKey = "/naming/playoff";

// JSON pointers count from 0, so index 1 here and id 2 in the queries mean the same program.
const char* const kSchoolKey = "/programs/1/school";
const char* const kPrimaryKey = "/programs/1/primary";

// Renames the first conference, and its programs' references to it.
void rename_first_conference(Universe& u, const std::string& abbrev) {
  // The programs go first because they are matched against the old abbreviation. Were the
  // conference renamed before them, none would match and they would still name a conference that
  // is gone.
  for (auto& p : u.programs)
    if (p.conference == u.conferences[0].abbrev) p.conference = abbrev;
  u.conferences[0].abbrev = abbrev;
}

// Accepted cases give two empty strings, then the query, the pointer and the kept text; refused
// ones end after the row prefix. Trimming comes before the test for blank: a name of only U+2029
// trims to nothing and "needs a name", while U+200B isn't white space and is refused as invisible.
// A blank school can't name its program, so that message says "a program" where others say "School
// 2". The blank abbreviation also blanks its programs' references, yet the conference's own fault
// is the one expected.
const TextCase kCases[] = {
    // Line breaks and separators around a text are white space, trimmed on every path.
    {"a school ending in a tab", [](Universe& u) { u.programs[1].school = "Maine\t"; }, "", "",
     kSchool, kSchoolKey, "Maine"},
    {"a school ending in a line feed", [](Universe& u) { u.programs[1].school = "Maine\n"; }, "",
     "", kSchool, kSchoolKey, "Maine"},
    {"a school ending in a next line", [](Universe& u) { u.programs[1].school = "Maine\u0085"; },
     "", "", kSchool, kSchoolKey, "Maine"},
    {"a nickname ending in a line separator",
     [](Universe& u) { u.programs[1].nickname = "Bears\u2028"; }, "", "",
     "SELECT nickname FROM programs WHERE id = 2", "/programs/1/nickname", "Bears"},
    {"a city ending in a paragraph separator",
     [](Universe& u) { u.programs[1].city = "Orono\u2029"; }, "", "",
     "SELECT city FROM programs WHERE id = 2", "/programs/1/city", "Orono"},
    {"a state ending in a tab", [](Universe& u) { u.programs[1].state = "ME\t"; }, "", "",
     "SELECT state FROM programs WHERE id = 2", "/programs/1/state", "ME"},
    {"a conference name ending in a line feed",
     [](Universe& u) { u.conferences[0].name = "East\n"; }, "", "",
     "SELECT name FROM conferences WHERE abbrev = 'C1'", "/conferences/0/name", "East"},
    {"a program's conference with a space after it",
     [](Universe& u) { u.programs[1].conference += " "; }, "", "",
     "SELECT c.abbrev FROM programs p JOIN conferences c ON c.id = p.conference_id "
     "WHERE p.id = 2",
     "/programs/1/conference", "C2"},
    {"an abbreviation of ten letters in spaces",
     [](Universe& u) { rename_first_conference(u, " ABCDEFGHIJ "); }, "", "",
     "SELECT abbrev FROM conferences ORDER BY id LIMIT 1", "/conferences/0/abbrev", "ABCDEFGHIJ"},
    // A title is trimmed as every other text is.
    {"a title in spaces", [](Universe& u) { u.naming.playoff = " National Tournament "; }, "", "",
     kPlayoff, kPlayoffKey, "National Tournament"},
    {"a title in no-break spaces",
     [](Universe& u) { u.naming.playoff = "\u00a0National Tournament\u00a0"; }, "", "", kPlayoff,
     kPlayoffKey, "National Tournament"},
    {"a title in ideographic spaces",
     [](Universe& u) { u.naming.playoff = "\u3000National Tournament\u3000"; }, "", "", kPlayoff,
     kPlayoffKey, "National Tournament"},
    {"a title between an em and a thin space",
     [](Universe& u) { u.naming.playoff = "\u2003National Tournament\u2009"; }, "", "", kPlayoff,
     kPlayoffKey, "National Tournament"},
    {"a title between a tab and a line break",
     [](Universe& u) { u.naming.playoff = "\tNational Tournament\n"; }, "", "", kPlayoff,
     kPlayoffKey, "National Tournament"},
    // Colours in one form.
    {"a colour in spaces", [](Universe& u) { u.programs[1].primary = " #6F263D "; }, "", "",
     kPrimary, kPrimaryKey, "#6F263D"},
    {"a colour without its #", [](Universe& u) { u.programs[1].primary = "6F263D"; }, "", "",
     kPrimary, kPrimaryKey, "#6F263D"},
    {"a colour ending in a tab", [](Universe& u) { u.programs[1].primary = "#6F263D\t"; }, "", "",
     kPrimary, kPrimaryKey, "#6F263D"},
    {"a colour in lower case", [](Universe& u) { u.programs[1].primary = "#6f263d"; }, "", "",
     kPrimary, kPrimaryKey, "#6F263D"},
    // One message for one fault.
    {"a blank school", [](Universe& u) { u.programs[1].school = "   "; },
     "a program: missing school", kLine3},
    {"a blank program conference", [](Universe& u) { u.programs[1].conference = " "; },
     "School 2: missing conference", kLine3},
    {"a blank abbreviation", [](Universe& u) { rename_first_conference(u, " "); },
     "Conference 1: missing abbreviation", "conferences.csv, line 2: "},
    {"a school of a zero-width space", [](Universe& u) { u.programs[1].school = "\u200b"; },
     "school can't hold control or invisible characters", kLine3},
    {"a look-alike school", [](Universe& u) { u.programs[1].school = "School 1\u034f"; },
     "school can't hold control or invisible characters", kLine3},
    {"a city with a Hangul filler", [](Universe& u) { u.programs[1].city = "Orono\u3164"; },
     "School 2: city can't hold control or invisible characters", kLine3},
    {"a conference name with a variation selector",
     [](Universe& u) { u.conferences[0].name = "East\ufe0f"; },
     "C1: conference name can't hold control or invisible characters", "conferences.csv, line 2: "},
    {"an empty universe name", [](Universe& u) { u.name = ""; }, "the universe needs a name", ""},
    {"a blank universe name", [](Universe& u) { u.name = "   "; }, "the universe needs a name", ""},
    {"a universe name of a paragraph separator", [](Universe& u) { u.name = "\u2029"; },
     "the universe needs a name", ""},
    {"a universe name of a zero-width space", [](Universe& u) { u.name = "\u200b"; },
     "universe name can't hold control or invisible characters", ""},
    {"a universe name of a Hangul filler", [](Universe& u) { u.name = "\u3164"; },
     "universe name can't hold control or invisible characters", ""},
    {"a universe name without a letter", [](Universe& u) { u.name = "!!!"; },
     "the universe name needs a letter or number", ""},
    // Names in every script.
    {"a universe name in kanji and katakana",
     [](Universe& u) { u.name = "\u6f22\u5b57\u30ea\u30fc\u30b0"; }, "", "",
     "SELECT universe FROM game", "/name", "\u6f22\u5b57\u30ea\u30fc\u30b0"},
    {"a universe name in Greek",
     [](Universe& u) {
       // The space between the two words must survive, since trimming touches only the ends.
       u.name = "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ae \u039b\u03af\u03b3\u03ba\u03b1";
     },
     "", "", "SELECT universe FROM game", "/name",
     "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ae \u039b\u03af\u03b3\u03ba\u03b1"},
};

using UniverseTextPaths = UniverseLibraryTest;

// A colour that isn't one: refused by every path, the files' reader naming its row's line where
// the others name its school.
TEST_F(UniverseTextPaths, AColourThatIsNoneIsRefusedOnEveryPath) {
  Universe universe = test_universe(8, 2);
  universe.programs[1].primary = "red";
  // Built after the change, so that both commands below receive the altered colour.
  const Json sent = engine::universe::universe_json(universe);
  // The message quotes the text once the # is in front, so "red" shows as "#red", still in lower
  // case although an accepted colour is kept in capitals.
  const std::string refusal = "School 2: #red isn't a #rrggbb color";
  EXPECT_EQ(error("save_universe", {{"universe", sent}}), refusal);
  EXPECT_EQ(error("create_save", {{"name", "Red"}, {"universe", sent}, {"rules", {{"field", 8}}}}),
            refusal);
  // The line number replaces "School 2: " here instead of standing before it. The table's test
  // expects the prefix plus the whole refusal, so this case can't be a row of `kCases`.
  EXPECT_EQ(error("import_universe", {{"name", "Red"}, {"files", universe_files(universe)}}),
            "programs.csv, line 3: #red isn't a #rrggbb color");
}

TEST_F(UniverseTextPaths, EachTextHasOneOutcomeOnEveryPath) {
  int n = 0;
  for (const TextCase& c : kCases) {
    // All cases share the same assertions, so the label is what tells which one failed.
    SCOPED_TRACE(c.label);
    Universe universe = test_universe(8, 2);
    // Set before the change, so a case about the name itself can overwrite it. The number gives
    // the others distinct names: "Rule 1", "Rule 2" and so on.
    universe.name = "Rule " + std::to_string(++n);
    c.change(universe);
    const Json sent = engine::universe::universe_json(universe);
    const Json create = {
        {"name", "Save " + std::to_string(n)}, {"universe", sent}, {"rules", {{"field", 8}}}};
    // The name goes in as an argument because the files carry a fixed one. That is also why a
    // refused name has no file and line before it.
    const Json import = {{"name", universe.name}, {"files", universe_files(universe)}};
    if (!c.refusal.empty()) {
      EXPECT_EQ(error("save_universe", {{"universe", sent}}), c.refusal);
      EXPECT_EQ(error("create_save", create), c.refusal);
      EXPECT_EQ(error("import_universe", import), c.row + c.refusal);
      // A refused case has no query or pointer, so it must not reach the checks below.
      continue;
    }
    // Checks one stored universe and then removes it. The save and the import use the same name,
    // so the first must be gone before the second is stored. A failed ASSERT inside leaves only
    // this lambda, not the test.
    auto kept_in_detail = [&](const dispatch::Reply& stored) {
      EXPECT_TRUE(stored.ok) << stored.error;
      // A failed reply has no stored id to look up or delete.
      if (!stored.ok) return;
      const Json detail = ok("universe_detail", {{"id", stored.value["id"]}});
      EXPECT_EQ(detail[Json::json_pointer(c.detail_key)], c.kept);
      ASSERT_TRUE(call("delete_universe", {{"id", stored.value["id"]}}).ok);  // frees its name
    };
    kept_in_detail(call("save_universe", {{"universe", sent}}));
    kept_in_detail(call("import_universe", import));
    const dispatch::Reply made = call("create_save", create);
    EXPECT_TRUE(made.ok) << made.error;
    // Without a new save there is nothing of this case to query, and an earlier case's save might
    // still be the open one. The remaining cases still run.
    if (!made.ok) continue;
    // Guards the open save while it is read directly. It is taken only after this case's last
    // command has returned, and is released at the end of the pass, before the next case sends
    // commands.
    std::lock_guard lock(context_.session.mutex);
    // The result has to be exactly one row: the kept text and its line end. A second row or
    // leftover white space would fail the comparison.
    EXPECT_EQ(table_text(context_.session.open->connection, c.save_query), c.kept + "\n");
  }
}

}  // namespace
}  // namespace app::test
