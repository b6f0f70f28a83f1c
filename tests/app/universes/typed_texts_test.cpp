// One rule for every text a player types or imports: what shows nothing or breaks a line is
// refused, with the field named, by every command that takes the text.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/join_text.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"
#include "tests/support/table_text.hpp"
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

// Each typed name's refusal names its field.
std::string invisible_in(const std::string& field) {
  return field + " can't hold control or invisible characters";
}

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
    {"universe name",
     [](Universe& u, const std::string& t) { u.name = t; },
     invisible_in("universe name"),
     {}},
};

using TypedTexts = UniverseLibraryTest;

TEST_F(TypedTexts, EachInvisibleClassIsRefusedInEveryNameAndUniverseText) {
  const Json rules = {{"field", 8}};
  const Json valid = engine::universe::universe_json(test_universe(8, 2));
  ASSERT_TRUE(
      call("create_save", {{"name", "Coach Search"}, {"universe", valid}, {"rules", rules}}).ok);

  for (const auto& invisible : kInvisibles) {
    SCOPED_TRACE(invisible.label);
    const std::string text = join_text("Tw", invisible.text, "in");
    EXPECT_EQ(error("create_save", {{"name", text}, {"universe", valid}, {"rules", rules}}),
              invisible_in("save name"));
    EXPECT_EQ(coach_refusal(text, "Road"), invisible_in("first name"));
    EXPECT_EQ(coach_refusal("Pat", text), invisible_in("last name"));
    EXPECT_EQ(
        error("import_universe", {{"name", text}, {"files", universe_files(test_universe(8, 2))}}),
        invisible_in("universe name"));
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

// A universe sent whole with a new save is kept as the library keeps it: the same refusals with
// the same messages, and what is accepted is stored trimmed and in normal form C.
std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct KeptText {
  const char* label;
  void (*change)(Universe&);
  std::string refusal;               // empty: accepted
  const char* save_query = nullptr;  // what the new save holds
  const char* detail_key = nullptr;  // where universe_detail shows it (a JSON pointer)
  std::string kept;
};

const KeptText kKeptTexts[] = {
    {"a name ending in a line separator", [](Universe& u) { u.name = "Ring\u2028"; }, "",
     "SELECT universe FROM game", "/name", "Ring"},
    {"a name of a paragraph separator only", [](Universe& u) { u.name = "\u2029"; },
     "the universe needs a name"},
    {"a name in wide and no-break spaces", [](Universe& u) { u.name = "\u3000Spaced\u00a0"; }, "",
     "SELECT universe FROM game", "/name", "Spaced"},
    {"a name of a joined emoji", [](Universe& u) { u.name = "Team 👨‍👩‍👧"; }, "",
     "SELECT universe FROM game", "/name", "Team 👨‍👩‍👧"},
    {"a school in spaces", [](Universe& u) { u.programs[1].school = " Maine\u3000"; }, "",
     "SELECT school FROM programs WHERE id = 2", "/programs/1/school", "Maine"},
    {"two schools apart only by a wide space",
     [](Universe& u) { u.programs[0].school = "Maine", u.programs[1].school = "Maine\u3000"; },
     "Maine is listed twice"},
    {"a school with its accent apart", [](Universe& u) { u.programs[1].school = "Cafe\u0301 "; },
     "", "SELECT school FROM programs WHERE id = 2", "/programs/1/school", "Caf\u00e9"},
    {"two schools in two normal forms",
     [](Universe& u) {
       u.programs[0].school = "Caf\u00e9 State", u.programs[1].school = "Cafe\u0301 State";
     },
     "Caf\u00e9 State is listed twice"},
    {"48 letters, each with its accent apart, are 48 characters",
     [](Universe& u) { u.programs[1].school = repeated("e\u0301", 48); }, "",
     "SELECT school FROM programs WHERE id = 2", "/programs/1/school", repeated("\u00e9", 48)},
    {"a nickname in spaces, its accent apart",
     [](Universe& u) { u.programs[1].nickname = "\u00a0Ne\u0301ne\u0301s "; }, "",
     "SELECT nickname FROM programs WHERE id = 2", "/programs/1/nickname", "N\u00e9n\u00e9s"},
    {"two conferences apart only by a space",
     [](Universe& u) {
       u.conferences[1].abbrev = "C1 ";
       for (auto& p : u.programs)
         if (p.conference == "C2") p.conference = "C1 ";
     },
     "two conferences use C1"},
    {"two conferences in two normal forms",
     [](Universe& u) {
       u.conferences[0].abbrev = "\u00c9A", u.conferences[1].abbrev = "E\u0301A";
       for (auto& p : u.programs) p.conference = p.conference == "C1" ? "\u00c9A" : "E\u0301A";
     },
     "two conferences use \u00c9A"},
    {"a conference name in spaces", [](Universe& u) { u.conferences[0].name = " East\u2007"; }, "",
     "SELECT name FROM conferences WHERE abbrev = 'C1'", "/conferences/0/name", "East"},
    {"a title with its accent apart", [](Universe& u) { u.naming.finals = "Cafe\u0301 Finals"; },
     "", "SELECT json_extract(naming, '$.finals') FROM game", "/naming/finals", "Caf\u00e9 Finals"},
    // Trimmed as the universe files' cells are: a line break at its end is white space.
    {"a school ending in a line separator",
     [](Universe& u) { u.programs[1].school = "Ring\u2028"; }, "",
     "SELECT school FROM programs WHERE id = 2", "/programs/1/school", "Ring"},
};

TEST_F(TypedTexts, AUniverseSentWithANewSaveIsKeptAsTheLibraryKeepsIt) {
  int n = 0;
  for (const KeptText& c : kKeptTexts) {
    SCOPED_TRACE(c.label);
    Universe universe = test_universe(8, 2);
    universe.name = "Case " + std::to_string(++n);
    c.change(universe);
    const Json sent = engine::universe::universe_json(universe);
    const Json request = {
        {"name", "Save " + std::to_string(n)}, {"universe", sent}, {"rules", {{"field", 8}}}};
    if (!c.refusal.empty()) {
      EXPECT_EQ(error("create_save", request), c.refusal);
      EXPECT_EQ(error("save_universe", {{"universe", sent}}), c.refusal);
      continue;
    }
    const dispatch::Reply made = call("create_save", request);
    EXPECT_TRUE(made.ok) << made.error;
    if (!made.ok) continue;
    std::string stored;
    {
      std::lock_guard lock(context_.session.mutex);
      stored = table_text(context_.session.open->connection, c.save_query);
    }
    const std::string id = ok("save_universe", {{"universe", sent}})["id"];
    EXPECT_EQ(stored, c.kept + "\n");  // one row
    EXPECT_EQ(ok("universe_detail", {{"id", id}})[Json::json_pointer(c.detail_key)], c.kept);
  }
}

// Texts that read alike are one text in every duplicate rule, whichever form each was sent in.
TEST_F(TypedTexts, TextsThatReadAlikeAreOneInEveryDuplicateRule) {
  const std::string composed = "Caf\u00e9", decomposed = "Cafe\u0301";
  auto named = [](const std::string& name) {
    Universe universe = test_universe(8, 2);
    universe.name = name;
    return engine::universe::universe_json(universe);
  };
  const std::string taken = "a universe named \"Caf\u00e9\" already exists";

  // Universe names and their ids, through each command that adds to the library.
  EXPECT_EQ(ok("save_universe", {{"universe", named(decomposed)}})["name"], composed);
  EXPECT_EQ(error("save_universe", {{"universe", named(composed)}}), taken);
  const Json files = universe_files(test_universe(8, 2));
  EXPECT_EQ(error("import_universe", {{"name", composed}, {"files", files}}), taken);
  EXPECT_EQ(error("import_universe", {{"name", " " + decomposed}, {"files", files}}), taken);
  EXPECT_EQ(ids().size(), 5u);
  EXPECT_EQ(ok("universe_detail", {{"id", "caf"}})["name"], composed);

  // Schools in imported files.
  Universe twins = test_universe(8, 2);
  twins.programs[0].school = composed;
  twins.programs[1].school = decomposed;
  EXPECT_EQ(error("import_universe", {{"name", "Twins"}, {"files", universe_files(twins)}}),
            composed + " is listed twice");

  // Save names: one identifier, one save.
  const Json rules = {{"field", 8}};
  ASSERT_TRUE(
      call("create_save", {{"name", decomposed}, {"universe", named("A")}, {"rules", rules}}).ok);
  EXPECT_EQ(ok("game_state")["save_id"], "caf");
  EXPECT_EQ(ok("list_saves")[0]["name"], composed);
  EXPECT_EQ(error("create_save", {{"name", composed}, {"universe", named("A")}, {"rules", rules}}),
            "a save named \"Caf\u00e9\" already exists");
}

// A joiner between two emoji is part of what shows; anywhere else it is refused as invisible.
TEST_F(TypedTexts, AJoinedEmojiIsAName) {
  const Json rules = {{"field", 8}};
  const Json valid = engine::universe::universe_json(test_universe(8, 2));
  const std::string family = "Team \U0001F468\u200D\U0001F469\u200D\U0001F467";
  ASSERT_TRUE(call("create_save", {{"name", family}, {"universe", valid}, {"rules", rules}}).ok);
  EXPECT_EQ(ok("game_state")["name"], family);
  EXPECT_EQ(error("create_save",
                  {{"name", "Team\u200D\U0001F468"}, {"universe", valid}, {"rules", rules}}),
            invisible_in("save name"));
  EXPECT_EQ(ok("choose_program", {{"programId", 1},
                                  {"firstName", "\U0001F469\U0001F3FD\u200D\U0001F4BB"},
                                  {"lastName", "Lee"},
                                  {"recruiting", 34},
                                  {"scouting", 33},
                                  {"development", 33}})["user_program_id"],
            1);
}

}  // namespace
}  // namespace app::test
