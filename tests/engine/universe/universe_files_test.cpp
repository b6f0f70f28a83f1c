/*
 * Exercises the path from CSV and JSON text to a Universe and back. parse_universe_files takes a
 * name, the programs text and an optional conferences text, and answers either a Universe or the
 * first Problem, which format_problem turns into one line. Titles aren't in the CSV files; they
 * travel separately through write_meta and read_meta. The helpers below build small inputs of
 * eight programs, and the line numbers expected in many messages depend on that layout.
 */
#include "engine/universe/universe_files.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/universe/universe_fixture.hpp"

namespace engine {
namespace {

// All ten columns in the order the writer puts them. The last three may be absent when reading.
constexpr std::string_view kHeader =
    "conference,school,nickname,city,state,lat,lon,prestige,primary,secondary\n";

// Appends in place: GCC 12 warns falsely (-Warray-bounds) on chains of string operator+.
template <class... Parts>
std::string concat(const Parts&... parts) {
  // The fold over the comma operator appends the parts from left to right, each viewed as a
  // string_view.
  std::string out;
  (out.append(std::string_view(parts)), ...);
  return out;
}

// Eight programs, four per conference, after the given header; `extra` lines are appended.
std::string programs_text(std::string_view header = kHeader, std::string_view extra = "") {
  std::string text(header);
  for (int i = 0; i < 8; ++i)
    text += concat(i < 4 ? "EAST" : "WEST", ",School ", std::to_string(i),
                   ",Hawks,Town,IL,40,-89,50,,\n");
  return concat(text, extra);
}

std::string problem_text(std::string_view programs,
                         std::optional<std::string_view> conferences = std::nullopt) {
  // The result is a variant, and get_if gives null when it holds a universe.
  auto result = universe::parse_universe_files("Test", programs, conferences);
  if (auto* problem = std::get_if<universe::Problem>(&result))
    return universe::format_problem(*problem);
  return "ok";
}

universe::Universe parsed(std::string_view programs,
                          std::optional<std::string_view> conferences = std::nullopt) {
  // The spaces around the name are deliberate: the universe must come out as "Test".
  auto result = universe::parse_universe_files(" Test ", programs, conferences);
  if (auto* problem = std::get_if<universe::Problem>(&result))
    ADD_FAILURE() << universe::format_problem(*problem);
  // ADD_FAILURE doesn't stop the test, but after a problem this get throws
  // std::bad_variant_access, so no caller goes on with a universe that was never read.
  return std::get<universe::Universe>(result);
}

TEST(ParseUniverseFiles, AnswersTheFirstFaultWithFileAndLine) {
  const struct {
    const char* what;
    // Within a row the numbers are read before the field rules apply, so a bad latitude is named
    // ahead of a missing school. Prestige is checked against its range before it is rounded: -0.4
    // and 99.4 are refused although they would round to 0 and 99.
    std::string programs;
    // nullopt means that no conferences file was given, and the conferences are then made from the
    // programs. A file that is given but has only a blank line is refused instead.
    std::optional<std::string> conferences;
    // Faults that show only once the rows are put together, such as a school listed twice or a
    // reference to no conference, come without a file and line. Schools are compared without
    // regard to case there, so "school 0" repeats "School 0".
    const char* expected;
  } cases[] = {
      {"valid", programs_text(), std::nullopt, "ok"},
      {"no rows", "", std::nullopt, "programs.csv: the file is empty"},
      {"blank lines only", "\n \n", std::nullopt, "programs.csv: the file is empty"},
      {"header in other case", programs_text("CONFERENCE,School,NickName,CITY,state,Lat,LON\n"),
       std::nullopt, "ok"},
      {"school after a space", programs_text("conference, school,nickname,city,state,lat,lon\n"),
       std::nullopt, "programs.csv, line 1: no \"school\" column"},
      {"missing lon after blank lines", "\n\nconference,school,nickname,city,state,lat\n",
       std::nullopt, "programs.csv, line 1: no \"lon\" column"},
      {"fault on line 5",
       concat(kHeader, "\nEAST,A,N,C,S,1,1\nEAST,B,N,C,S,1,1\nEAST,Bad,N,C,S,north,1\n"),
       std::nullopt, "programs.csv, line 5: latitude \"north\" isn't a number"},
      {"multi-line cell shifts later lines",
       concat(kHeader, "EAST,Two,Hawks,Town,IL,\"40\n\",-89\nEAST,X,Hawks,Town,IL,40,x\n"),
       std::nullopt, "programs.csv, line 4: longitude \"x\" isn't a number"},
      // A line break shows nowhere a school is named, so a school may not hold one.
      {"multi-line school",
       concat(kHeader, "EAST,\"Two\nLines\",Hawks,Town,IL,40,-89\nEAST,X,Hawks,Town,IL,40,x\n"),
       std::nullopt, "programs.csv, line 2: school can't hold control or invisible characters"},
      {"prestige letters", programs_text(kHeader, "EAST,P,N,C,S,1,1,abc\n"), std::nullopt,
       "programs.csv, line 10: prestige \"abc\" isn't a number"},
      {"prestige -0.4", programs_text(kHeader, "EAST,P,N,C,S,1,1,-0.4\n"), std::nullopt,
       "programs.csv, line 10: prestige runs 0–99"},
      {"prestige 99.4", programs_text(kHeader, "EAST,P,N,C,S,1,1,99.4\n"), std::nullopt,
       "programs.csv, line 10: prestige runs 0–99"},
      {"prestige nan", programs_text(kHeader, "EAST,P,N,C,S,1,1,NaN\n"), std::nullopt,
       "programs.csv, line 10: prestige runs 0–99"},
      {"three-digit colour", programs_text(kHeader, "EAST,P,N,C,S,1,1,5,#abc\n"), std::nullopt,
       "programs.csv, line 10: #abc isn't a #rrggbb color"},
      {"bad secondary gets its #", programs_text(kHeader, "EAST,P,N,C,S,1,1,5,,zzz\n"),
       std::nullopt, "programs.csv, line 10: #zzz isn't a #rrggbb color"},
      {"empty latitude comes before the empty school", programs_text(kHeader, "EAST,,,,,,,,,\n"),
       std::nullopt, "programs.csv, line 10: latitude \"\" isn't a number"},
      {"missing conference", programs_text(kHeader, ",P,N,C,S,1,1\n"), std::nullopt,
       "programs.csv, line 10: P: missing conference"},
      {"field rule of the program", programs_text(kHeader, "EAST,P,,C,S,1,1\n"), std::nullopt,
       "programs.csv, line 10: P: missing nickname"},
      {"off the map", programs_text(kHeader, "EAST,P,N,C,S,91,1\n"), std::nullopt,
       "programs.csv, line 10: P: location 91, 1 is off the map"},
      {"conferences file empty", programs_text(), "\n", "conferences.csv: the file is empty"},
      {"conferences without name column", programs_text(), "abbrev,title\nEAST,East\n",
       "conferences.csv, line 1: no \"name\" column"},
      {"conference rule", programs_text(), "abbrev,name\nEAST,East\n\nWEST,\n",
       "conferences.csv, line 4: WEST: missing conference name"},
      {"references read as abbreviations do", programs_text(),
       "abbrev,name\neast,East\nWEST,West\n", "ok"},
      {"a reference with a point is another", programs_text(),
       "abbrev,name\nEA.ST,East\nWEST,West\n", "School 0 is in EAST, which isn't a conference"},
      {"long abbreviation made from programs",
       concat(programs_text("conference,school,nickname,city,state,lat,lon\n"),
              "ABCDEFGHIJK,A,N,C,S,1,1\n"),
       std::nullopt, "ABCDEFGHIJK: abbreviations are 10 characters at most"},
      {"validation after reading", programs_text(kHeader, "EAST,school 0,N,C,S,1,1\n"),
       std::nullopt, "school 0 is listed twice"},
      // A column given twice is refused, named as its key is: which cell counts is no guess.
      {"school given twice",
       programs_text(concat(kHeader.substr(0, kHeader.size() - 1), ",school\n")), std::nullopt,
       "programs.csv, line 1: two \"school\" columns"},
      {"conference given twice in another case",
       programs_text("conference,school,nickname,city,state,lat,lon,Conference\n"), std::nullopt,
       "programs.csv, line 1: two \"conference\" columns"},
      {"an optional column given twice",
       programs_text("conference,school,nickname,city,state,lat,lon,secondary,SECONDARY\n"),
       std::nullopt, "programs.csv, line 1: two \"secondary\" columns"},
      {"a doubled column is named before a later missing one",
       programs_text("conference,school,school,city,state,lat,lon\n"), std::nullopt,
       "programs.csv, line 1: two \"school\" columns"},
      {"a column no one reads may be given twice",
       programs_text("conference,school,nickname,city,state,lat,lon,notes,notes\n"), std::nullopt,
       "ok"},
      {"a conference's name given twice", programs_text(), "abbrev,name,name\nEAST,East,E\n",
       "conferences.csv, line 1: two \"name\" columns"},
      {"a conference's abbreviation given twice", programs_text(),
       "ABBREV,name,abbrev\nEAST,East,E\n", "conferences.csv, line 1: two \"abbrev\" columns"},
  };
  for (const auto& c : cases) {
    // A view into the case's own string, which outlives the call; it stays nullopt when the case
    // has no conferences file.
    std::optional<std::string_view> conferences;
    if (c.conferences) conferences = *c.conferences;
    EXPECT_EQ(problem_text(c.programs, conferences), c.expected) << c.what;
  }
}

TEST(ParseUniverseFiles, ReadsCellsByTheirRules) {
  // Rows may stop early: Beta ends after prestige and the last three after the longitude. Gamma
  // leaves its colors blank and Delta its prestige, which must read like cells that are absent.
  // Epsilon has a comma inside quotes and signed numbers, one with an exponent.
  const std::string text = concat(kHeader,
                                  "EAST,  Alpha  ,A,C,S,1,2,55.5,a1b2c3,#aBcDeF\n"
                                  "EAST,Beta,B,C,S,1,2,98.6\n"
                                  "EAST,Gamma,G,C,S,1,2,1e1,,\n"
                                  "EAST,Delta,D,C,S,1,2,\n"
                                  "WEST,\"Epsilon, Jr\",E,C,S,-0.5,+3.25E1,0\n"
                                  "WEST,F,F,C,S,1,2\nWEST,G,G,C,S,1,2\nWEST,H,H,C,S,1,2\n");
  universe::Universe u = parsed(text);
  EXPECT_EQ(u.name, "Test");
  EXPECT_EQ(u.naming, universe::default_naming());
  ASSERT_EQ(u.programs.size(), 8u);
  EXPECT_EQ(u.programs[0].school, "Alpha");
  // 55.5 is rounded up to a whole number, and 98.6 below becomes 99, still inside the range.
  EXPECT_EQ(u.programs[0].prestige, 56);
  // The cell had neither the # nor capitals; both are supplied on reading.
  EXPECT_EQ(u.programs[0].primary, "#A1B2C3");
  EXPECT_EQ(u.programs[0].secondary, "#ABCDEF");
  EXPECT_EQ(u.programs[1].prestige, 99);
  EXPECT_EQ(u.programs[2].prestige, 10);
  EXPECT_EQ(u.programs[2].primary, universe::DEFAULT_PRIMARY_COLOR);
  EXPECT_EQ(u.programs[2].secondary, universe::DEFAULT_SECONDARY_COLOR);
  EXPECT_EQ(u.programs[3].prestige, universe::DEFAULT_PRESTIGE);
  EXPECT_EQ(u.programs[4].school, "Epsilon, Jr");
  EXPECT_EQ(u.programs[4].lat, -0.5);
  // +3.25E1 is 32.5, which a double holds exactly, so plain equality works.
  EXPECT_EQ(u.programs[4].lon, 32.5);
}

TEST(ParseUniverseFiles, ConferencesComeFromTheFileOrTheProgramsInOrder) {
  // School comes before conference here, unlike in kHeader, which shows that columns are found by
  // name and not by position.
  std::string text = "school,conference,nickname,city,state,lat,lon\n";
  const char* order[] = {"GLL", "HPL", "GLL", "HPL", "GLL", "HPL", "GLL", "HPL"};
  for (int i = 0; i < 8; ++i)
    text += concat("S", std::to_string(i), ",", order[i], ",N,C,ST,1,1\n");
  universe::Universe from_programs = parsed(text);
  // Without a file the conferences stand in the order the programs first name them, and the
  // abbreviation serves as the name as well.
  EXPECT_EQ(from_programs.conferences,
            (std::vector<universe::Conference>{{"GLL", "GLL"}, {"HPL", "HPL"}}));

  // With a file its own order holds, so HPL now comes first, and a conference that no program
  // names is dropped.
  universe::Universe from_file =
      parsed(text, "abbrev,name\nUNUSED,Nobody\nHPL,High Plains\nGLL,Great Lakes\n");
  EXPECT_EQ(from_file.conferences,
            (std::vector<universe::Conference>{{"HPL", "High Plains"}, {"GLL", "Great Lakes"}}));
}

// A program names its conference by any text that reads like the abbreviation, and is kept
// in the abbreviation's own form; an exact match comes first.
TEST(ParseUniverseFiles, KeepsEachReferenceInItsAbbreviationsForm) {
  std::string text = "school,conference,nickname,city,state,lat,lon\n";
  // Besides the plain form there are lower and mixed case, fullwidth letters and a leading space.
  // The first spelling of each conference, GLL and HPL, is the one that names it when there is no
  // file.
  const char* named[] = {"GLL", "gll", "\uFF27\uFF2C\uFF2C", " GLL", "HPL", "hpl", "HPL", "Hpl"};
  for (int i = 0; i < 8; ++i)
    text += concat("S", std::to_string(i), ",", named[i], ",N,C,ST,1,1\n");
  const auto references = [](const universe::Universe& u) {
    std::vector<std::string> out;
    for (const auto& p : u.programs) out.push_back(p.conference);
    return out;
  };
  const std::vector<std::string> gll_hpl = {"GLL", "GLL", "GLL", "GLL", "HPL", "HPL", "HPL", "HPL"};

  universe::Universe from_programs = parsed(text);
  EXPECT_EQ(from_programs.conferences,
            (std::vector<universe::Conference>{{"GLL", "GLL"}, {"HPL", "HPL"}}));
  EXPECT_EQ(references(from_programs), gll_hpl);

  // The file spells both abbreviations in its own way, and those spellings replace what the
  // programs wrote, even where a program had GLL in capitals.
  universe::Universe from_file = parsed(text, "abbrev,name\nhpl,High Plains\nGll,Great Lakes\n");
  EXPECT_EQ(from_file.conferences,
            (std::vector<universe::Conference>{{"hpl", "High Plains"}, {"Gll", "Great Lakes"}}));
  EXPECT_EQ(references(from_file),
            (std::vector<std::string>{"Gll", "Gll", "Gll", "Gll", "hpl", "hpl", "hpl", "hpl"}));
}

TEST(UniverseFiles, WrittenThenReadGivesTheSameUniverse) {
  // The changes below pick values that are hard to carry through text: commas and quotes need
  // quoting in CSV, the longitude has more than three decimals, the color is in lower case and the
  // city has outer spaces.
  universe::Universe u = test::small_universe();
  u.naming.finals = "Grand \"Finals\"";
  u.conferences[0].name = "East, the Conference";
  u.programs[0].school = "Comma, College";
  u.programs[1].school = "Quote \"Q\" University";
  u.programs[2].lat = 41.5;
  u.programs[2].lon = -87.62979;
  u.programs[3].primary = "#abcdef";
  u.programs[4].city = "  Padded  ";

  const std::string programs = universe::write_programs_csv(u.programs);
  const std::string conferences = universe::write_conferences_csv(u.conferences);
  EXPECT_TRUE(programs.starts_with(kHeader));
  EXPECT_TRUE(conferences.starts_with("abbrev,name\n"));
  EXPECT_NE(programs.find("\"Comma, College\""), std::string::npos);
  // Coordinates are written with exactly three decimals, so 41.5 gains zeros and -87.62979 is
  // rounded.
  EXPECT_NE(programs.find(",41.500,-87.630,"), std::string::npos);

  universe::Universe back =
      std::get<universe::Universe>(universe::parse_universe_files(u.name, programs, conferences));
  // The CSV files gave back only default titles, so the changed ones are fetched through the
  // metadata text before the records are compared.
  back.naming = universe::read_meta(universe::write_meta({u.name, u.naming})).naming;
  // What comes back is the normalized form: rounded coordinates, a color in capitals and a trimmed
  // city. The rest must be unchanged.
  universe::Universe expected = u;
  expected.programs[2].lon = -87.63;
  expected.programs[3].primary = "#ABCDEF";
  expected.programs[4].city = "Padded";
  // Applied to every program because the fixture's coordinates may have more decimals than the
  // file keeps. A whole number divided by 1000 gives the double nearest to the three-decimal text,
  // so equality holds.
  for (universe::Program& p : expected.programs)
    p.lat = std::round(p.lat * 1000) / 1000, p.lon = std::round(p.lon * 1000) / 1000;
  EXPECT_EQ(back, expected);
}

TEST(Meta, IsWrittenIndentedInRecordOrderAndReadBack) {
  universe::Naming naming = universe::default_naming();
  naming.playoff = "Ünion \"Cup\"";
  const std::string text = universe::write_meta({"Mine", naming});
  // Two spaces per level and the name ahead of the naming; the end of the text, checked next,
  // includes a final newline.
  EXPECT_TRUE(text.starts_with(
      "{\n  \"name\": \"Mine\",\n  \"naming\": {\n    \"playoff\": \"Ünion \\\"Cup\\\"\",\n"))
      << text;
  EXPECT_TRUE(text.ends_with("    \"silver_slugger\": \"Hitting Award\"\n  }\n}\n"));
  EXPECT_EQ(universe::read_meta(text), (universe::Meta{"Mine", naming}));
  // An unknown key beside the name is skipped and a missing naming becomes the default. Inside the
  // naming an unknown key is refused, as the next test shows.
  EXPECT_EQ(universe::read_meta(R"({"name": "Only", "other": 1})"),
            (universe::Meta{"Only", universe::default_naming()}));
}

TEST(Meta, RefusesWrongShapesWithTheReadersComplaint) {
  const struct {
    const char* text;
    // Null means that any JsonReadError will do and its wording isn't pinned. For a missing name
    // the column is that of the closing brace, where the reader knows that no more keys follow:
    // character 14 of {"naming": {}}.
    const char* complaint;
  } cases[] = {
      {R"({"naming": {}})", "missing field `name` at line 1 column 14"},
      {R"({"name": "a", "name": "b"})", "duplicate field `name` at line 1 column 20"},
      {R"({"name": 5})", "invalid type: integer `5`, expected a string at line 1 column 10"},
      {R"([])", "invalid length 0, expected struct Meta with 2 elements at line 1 column 2"},
      {R"({"name": "a", "naming": {"Playoff": "x"}})", nullptr},
      {"not json", nullptr},
  };
  for (const auto& c : cases) {
    try {
      universe::read_meta(c.text);
      // Gets here only if the reader accepted the text, which is a failure in each of these cases.
      ADD_FAILURE() << c.text << " was read";
    } catch (const JsonReadError& error) {
      if (c.complaint) {
        EXPECT_EQ(std::string(error.what()), c.complaint) << c.text;
      }
    }
  }
}

TEST(ParseDecimal, AcceptsTheCommonSyntaxOnly) {
  const struct {
    const char* text;
    // nullopt marks text that isn't a number. Too large a number is still one and gives infinity,
    // and too small a one gives zero. The whole text must match, so "1 " is refused and a caller
    // has to trim first; a decimal comma and hexadecimal are refused too.
    std::optional<double> value;
  } cases[] = {
      {"42", 42.0},
      {"-1.5", -1.5},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"1e1", 10.0},
      {"2E-2", 0.02},
      {"1e400", HUGE_VAL},
      {"-1e400", -HUGE_VAL},
      {"1e-400", 0.0},
      {"INF", HUGE_VAL},
      {"-Infinity", -HUGE_VAL},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      {"1,5", std::nullopt},
      {"nan(1)", std::nullopt},
      {"1 ", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(universe::parse_decimal(c.text), c.value) << c.text;
  // Kept out of the table because NaN doesn't equal itself, so EXPECT_EQ could never pass for it.
  auto nan = universe::parse_decimal("nAn");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
}

}  // namespace
}  // namespace engine
