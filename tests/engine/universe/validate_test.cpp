/*
 * Pins which universes the validator accepts and the exact message it gives for the others. The
 * first test runs a table of edits, each on a fresh fixture universe, and compares the single
 * problem returned. The second puts texts of chosen lengths and characters into one field after
 * another. The last checks how a problem is turned into a line of text from its optional file, its
 * optional line number and its message.
 */
#include "engine/universe/validate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/universe/universe_fixture.hpp"

namespace engine {
namespace {

using test::sample_program;
using test::small_universe;

struct Case {
  const char* what;
  // Edits the universe in place. An edit may touch several fields, either to keep the rest valid
  // or to show which of two faults is reported.
  std::function<void(universe::Universe&)> change;
  const char* message;  // nullptr: the universe stays valid
};

// The count is in copies of the unit, not in bytes: repeat("é", 100) is 100 characters but 200
// bytes of UTF-8.
std::string repeat(std::string_view unit, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// One-character texts are written with assign(1, c): GCC 12 at -O3 misreads `s = " "` as a copy
// out of bounds.
TEST(ValidateUniverse, AnswersTheFirstBrokenRule) {
  // Rows with two faults pin which one is reported: a bad title before an empty name, the number
  // of programs before a bad prestige, a missing school before a missing nickname. Reordering the
  // validator's checks therefore breaks rows even when each rule still works.
  const Case cases[] = {
      {"the fixture", [](universe::Universe&) {}, nullptr},
      // titles
      {"100-character title", [](universe::Universe& u) { u.naming.finals = repeat("a", 100); },
       nullptr},
      {"101-character title", [](universe::Universe& u) { u.naming.finals = repeat("a", 101); },
       "naming.finals needs 1–100 characters without control characters"},
      {"100 two-byte letters", [](universe::Universe& u) { u.naming.series = repeat("é", 100); },
       nullptr},
      {"title of spaces", [](universe::Universe& u) { u.naming.playoff = "   "; },
       "naming.playoff needs 1–100 characters without control characters"},
      {"title with a tab", [](universe::Universe& u) { u.naming.silver_slugger = "Hit\tting"; },
       "naming.silver_slugger needs 1–100 characters without control characters"},
      {"title with a zero-width space",
       [](universe::Universe& u) {
         // The literal is split because a hex escape takes every hex digit that follows it.
         // Unsplit, the "a" of "als" would be read as part of \x8B.
         u.naming.finals =
             "Fin\xE2\x80\x8B"
             "als";
       },
       "naming.finals needs 1–100 characters without control characters"},
      {"title with a C1 control",
       [](universe::Universe& u) { u.naming.gold_glove = "Glove\xC2\x85"; },
       "naming.gold_glove needs 1–100 characters without control characters"},
      {"a bad title hides a missing name",
       [](universe::Universe& u) { u.name = "", u.naming.playoff = ""; },
       "naming.playoff needs 1–100 characters without control characters"},
      // name and size
      {"empty name", [](universe::Universe& u) { u.name = ""; }, "the universe needs a name"},
      {"blank name passes here", [](universe::Universe& u) { u.name = "  "; }, nullptr},
      {"name of 80 past its spaces",
       [](universe::Universe& u) { u.name = " " + repeat("n", 80) + " "; }, nullptr},
      {"name of 81", [](universe::Universe& u) { u.name = repeat("n", 81); },
       "universe name is 80 characters at most"},
      {"name with a direction mark", [](universe::Universe& u) { u.name = "Twin\xE2\x80\x8F"; },
       "universe name can't hold control or invisible characters"},
      {"7 programs", [](universe::Universe& u) { u.programs.pop_back(); },
       "7 programs; a universe needs 8 to 512"},
      {"513 programs hide program faults",
       [](universe::Universe& u) {
         // Adds 505 programs to the fixture's 8, one more than the limit of 512.
         for (int i = 8; i < 513; ++i)
           u.programs.push_back(sample_program("EAST", "Extra " + std::to_string(i)));
         // A second fault, as prestige stops at 99. The expected message shows that the size is
         // reported instead.
         u.programs[0].prestige = 200;
       },
       "513 programs; a universe needs 8 to 512"},
      {"512 programs",
       [](universe::Universe& u) {
         // Adds 504 programs to reach exactly 512. All of them join WEST, which then has 508, so
         // the row also shows that a large conference is accepted.
         for (int i = 8; i < 512; ++i)
           u.programs.push_back(sample_program("WEST", "Extra " + std::to_string(i)));
       },
       nullptr},
      // conferences
      {"ten-letter abbreviation",
       [](universe::Universe& u) {
         u.conferences[0].abbrev = "ABCDEFGHIJ";
         // The programs refer to their conference by its abbreviation, so the four in EAST must
         // follow the new one or they would name a conference that no longer exists.
         for (int i = 0; i < 4; ++i) u.programs[i].conference = "ABCDEFGHIJ";
       },
       nullptr},
      {"eleven-letter abbreviation",
       [](universe::Universe& u) { u.conferences[1].abbrev = "ABCDEFGHIJK"; },
       "ABCDEFGHIJK: abbreviations are 10 characters at most"},
      {"abbreviation of one space",
       [](universe::Universe& u) { u.conferences[0].abbrev.assign(1, ' '); },
       "East Conference: missing abbreviation"},
      {"blank conference name",
       [](universe::Universe& u) { u.conferences[1].name.assign(1, '\t'); },
       "WEST: missing conference name"},
      {"abbreviations differing in case",
       [](universe::Universe& u) {
         // The added conference has no programs either, yet the clash is what gets reported. The
         // message uses the spelling of the later entry.
         u.conferences.push_back({"east", "Other"});
       },
       "two conferences use east"},
      {"repeated conference names pass",
       [](universe::Universe& u) { u.conferences[1].name = u.conferences[0].name; }, nullptr},
      // program fields
      {"empty school and nickname",
       [](universe::Universe& u) { u.programs[2].school = "", u.programs[2].nickname = ""; },
       "a program: missing school"},
      {"blank nickname", [](universe::Universe& u) { u.programs[2].nickname.assign(1, ' '); },
       "School 2: missing nickname"},
      {"blank school is labelled as written",
       [](universe::Universe& u) { u.programs[2].school.assign(1, ' '); }, " : missing school"},
      {"empty state", [](universe::Universe& u) { u.programs[5].state = ""; },
       "School 5: missing state"},
      {"edge of the map",
       [](universe::Universe& u) { u.programs[0].lat = 90, u.programs[0].lon = -180; }, nullptr},
      {"latitude 90.5",
       [](universe::Universe& u) { u.programs[1].lat = 90.5, u.programs[1].lon = 10; },
       "School 1: location 90.5, 10 is off the map"},
      {"longitude -200.5",
       [](universe::Universe& u) { u.programs[1].lat = 95, u.programs[1].lon = -200.5; },
       "School 1: location 95, -200.5 is off the map"},
      {"NaN latitude", [](universe::Universe& u) { u.programs[1].lat = std::nan(""); },
       "School 1: location NaN, -89.65 is off the map"},
      {"prestige 99", [](universe::Universe& u) { u.programs[3].prestige = 99; }, nullptr},
      {"prestige 100", [](universe::Universe& u) { u.programs[3].prestige = 100; },
       "School 3: prestige runs 0–99"},
      {"mixed-case colour passes", [](universe::Universe& u) { u.programs[4].primary = "#aB12eF"; },
       nullptr},
      {"colour without #", [](universe::Universe& u) { u.programs[4].primary = "AB12EF"; },
       "School 4: AB12EF isn't a #rrggbb color"},
      {"five digits", [](universe::Universe& u) { u.programs[4].secondary = "#AB12E"; },
       "School 4: #AB12E isn't a #rrggbb color"},
      {"letter beyond f", [](universe::Universe& u) { u.programs[4].secondary = "#AB12EG"; },
       "School 4: #AB12EG isn't a #rrggbb color"},
      // duplicates and references
      {"schools differing in ASCII case",
       [](universe::Universe& u) { u.programs[6].school = "SCHOOL 1"; },
       "SCHOOL 1 is listed twice"},
      {"schools differing in accented case",
       [](universe::Universe& u) {
         u.programs[1].school = "École Nord";
         // The two names differ in É and é as well as in ASCII letters, so comparing them takes
         // more than ASCII case folding. The message quotes program 6, the later of the pair.
         u.programs[6].school = "éCOLE NORD";
       },
       "éCOLE NORD is listed twice"},
      // A reference follows the rule that compares abbreviations.
      {"conference named in another case",
       [](universe::Universe& u) { u.programs[7].conference = "west"; }, nullptr},
      {"conference named in full-width letters",
       [](universe::Universe& u) { u.programs[7].conference = "\uFF37\uFF25\uFF33\uFF34"; },
       nullptr},
      {"conference named with a point",
       [](universe::Universe& u) { u.programs[7].conference = "WE.ST"; },
       "School 7 is in WE.ST, which isn't a conference"},
      // conference sizes
      {"conference nobody names",
       [](universe::Universe& u) {
         // EAST and WEST still have four programs each, so the new conference is the only one
         // below the minimum.
         u.conferences.push_back({"NONE", "Empty"});
       },
       "NONE has 0 programs; conferences need at least 4"},
      {"conference of one",
       [](universe::Universe& u) {
         u.conferences.push_back({"ONE", "Lonely"});
         // With exactly one program the message says "1 program", where the counts 0 and 3 take
         // the plural.
         u.programs.push_back(sample_program("ONE", "Alone"));
       },
       "ONE has 1 program; conferences need at least 4"},
      {"conference of three", [](universe::Universe& u) { u.programs[0].conference = "WEST"; },
       "EAST has 3 programs; conferences need at least 4"},
  };
  for (const Case& c : cases) {
    // Each row edits its own copy, so the edits never add up.
    universe::Universe u = small_universe();
    c.change(u);
    auto problem = universe::validate_universe(u);
    if (c.message == nullptr) {
      // The message is read only when the expectation fails, which is when a problem exists; on
      // success the streamed part isn't evaluated.
      EXPECT_FALSE(problem) << c.what << ": " << problem->message;
      continue;
    }
    // An assertion rather than an expectation, because the lines below dereference the problem. A
    // missing problem ends the whole test, and later rows don't run.
    ASSERT_TRUE(problem) << c.what;
    EXPECT_EQ(problem->message, c.message) << c.what;
    // A universe built in memory comes from no file, so the problem must carry neither a file nor
    // a line.
    EXPECT_FALSE(problem->file) << c.what;
    EXPECT_FALSE(problem->line) << c.what;
  }
}

// Every text a universe holds, at its bound, one past it, and with each kind of character that
// shows nothing or breaks a line.
TEST(ValidateUniverse, BoundsEveryTextAndRefusesInvisibleCharacters) {
  using Set = void (*)(universe::Universe&, const std::string&);
  // One row for each text field: how to set it, its bound, and the messages for a text that is too
  // long and for one with a forbidden character. A new text field in the universe needs a row here
  // to be covered.
  const struct {
    // Printed on failure to tell the rows apart.
    const char* field;
    Set set;
    // The greatest length accepted, in characters.
    size_t bound;
    bool counted_trimmed;  // the older abbreviation and title rules count the text as written
    std::string too_long;  // "" = the message names the text itself
    // The message expected for every entry of the invisibles list below, and also for a trailing
    // line break.
    const char* invisible;
  } fields[] = {
      {"school", [](universe::Universe& u, const std::string& v) { u.programs[2].school = v; }, 48,
       true, "school is 48 characters at most",
       "school can't hold control or invisible characters"},
      {"nickname", [](universe::Universe& u, const std::string& v) { u.programs[2].nickname = v; },
       24, true, "School 2: nickname is 24 characters at most",
       "School 2: nickname can't hold control or invisible characters"},
      {"city", [](universe::Universe& u, const std::string& v) { u.programs[2].city = v; }, 32,
       true, "School 2: city is 32 characters at most",
       "School 2: city can't hold control or invisible characters"},
      {"state", [](universe::Universe& u, const std::string& v) { u.programs[2].state = v; }, 24,
       true, "School 2: state is 24 characters at most",
       "School 2: state can't hold control or invisible characters"},
      {"conference name",
       [](universe::Universe& u, const std::string& v) { u.conferences[1].name = v; }, 40, true,
       "WEST: conference name is 40 characters at most",
       "WEST: conference name can't hold control or invisible characters"},
      {"abbreviation",
       [](universe::Universe& u, const std::string& v) {
         u.conferences[0].abbrev = v;
         // Keeps the references in step with the new abbreviation. Without this, a valid value at
         // the bound would still fail, since four programs would name a missing conference.
         for (int i = 0; i < 4; ++i) u.programs[i].conference = v;
       },
       10, false, "", "abbreviation can't hold control or invisible characters"},
      {"title", [](universe::Universe& u, const std::string& v) { u.naming.finals = v; }, 100,
       false, "naming.finals needs 1–100 characters without control characters",
       "naming.finals needs 1–100 characters without control characters"},
  };
  // The first entry needs its explicit length: built from a plain C string, the view would stop at
  // the zero byte and be empty. The entries are one to four bytes long, so a check that looks at
  // single bytes can't recognise them all.
  const std::string_view invisibles[] = {std::string_view("\0", 1),
                                         "\n",
                                         "\r",
                                         "\x07",
                                         "\x7F",
                                         "\xC2\x85",
                                         "\xC2\xAD",
                                         "\xD8\x9C",
                                         "\xE2\x80\x8B",
                                         "\xE2\x80\x8F",
                                         "\xE2\x80\xA8",
                                         "\xE2\x80\xA9",
                                         "\xE2\x80\xAE",
                                         "\xE2\x81\xA0",
                                         "\xE2\x81\xA6",
                                         "\xEF\xBB\xBF",
                                         "\xF3\xA0\x80\x80",
                                         "\xF3\xA0\x80\x81"};
  // Returns the validator's message for a fresh fixture universe with one text replaced, or an
  // empty string if it is valid. An empty result below therefore means "accepted".
  auto problem_of = [](Set set, const std::string& value) -> std::string {
    universe::Universe u = small_universe();
    set(u, value);
    auto problem = universe::validate_universe(u);
    return problem ? problem->message : "";
  };
  for (const auto& f : fields) {
    // Two-byte letters: the bound is in characters, not bytes.
    const std::string at_bound = repeat("\xC3\x89", f.bound);
    // One character over. For a bound of 10 this is 11 letters in 22 bytes, while the text at the
    // bound already has 20 bytes and must pass.
    const std::string past = repeat("\xC3\x89", f.bound + 1);
    EXPECT_EQ(problem_of(f.set, at_bound), "") << f.field;
    // The three added spaces would push the text over its bound if they counted: a school of 48
    // letters becomes 51 characters and is still accepted. Nothing is claimed here for fields that
    // count the text as written.
    if (f.counted_trimmed) {
      EXPECT_EQ(problem_of(f.set, "  " + at_bound + " "), "") << f.field;
    }
    // The abbreviation row leaves too_long empty because its message starts with the offending
    // text, which is only known here.
    EXPECT_EQ(problem_of(f.set, past),
              f.too_long.empty() ? past + ": abbreviations are 10 characters at most" : f.too_long)
        << f.field;
    // The character sits between visible letters, so trimming the ends can't remove it. Each text
    // has at most seven bytes, which keeps the length rules out of play.
    for (std::string_view invisible : invisibles)
      EXPECT_EQ(problem_of(f.set, "Ab" + std::string(invisible) + "c"), f.invisible)
          << f.field << " " << invisible.size();
    // Only white space, not line breaks, may surround a text that is read as written.
    EXPECT_EQ(problem_of(f.set, "Abc\n"), f.invisible) << f.field;
  }
}

TEST(FormatProblem, ShowsFileAndLineOnlyWhenKnown) {
  // Aggregates in the order file, line, message.
  EXPECT_EQ(universe::format_problem({"programs.csv", 12, "missing conference"}),
            "programs.csv, line 12: missing conference");
  EXPECT_EQ(universe::format_problem({"conferences.csv", std::nullopt, "the file is empty"}),
            "conferences.csv: the file is empty");
  // A line number without a file is dropped, since it would point nowhere.
  EXPECT_EQ(universe::format_problem({std::nullopt, 3, "the universe needs a name"}),
            "the universe needs a name");
}

}  // namespace
}  // namespace engine
