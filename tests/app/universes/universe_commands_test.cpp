/*
 * Sends the universe library's commands through the fixture's call, ok and error, and compares the
 * replies and error texts with what lies on disk under universes(). Universes come in as JSON
 * through save_universe, as picked files through import_universe, or as folders written straight
 * to disk to stand for damaged, older or foreign ones. They are read back through list_universes,
 * universe_detail and the raw files. The shipped universes head the list without having folders
 * there, so totals start at four. Within a test the order of calls matters, since an accepted name
 * or an existing folder changes the next answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/platform/file_io.hpp"
#include "app/universes/file_text.hpp"
#include "app/universes/sample_universe.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/app/universes/universe_library_fixture.hpp"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, so the result can be compared byte for byte. A
// file that can't be opened gives an empty text, not a failure.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Json small_universe_json(const std::string& name) {
  Json programs = Json::array();
  for (int i = 0; i < 8; ++i) {
    // The longitude has five decimals, more than a saved file keeps, while the latitudes, 41.5 to
    // 48.5, lose nothing when written with three.
    programs.push_back({{"conference", i < 4 ? "EAST" : "WEST"},
                        {"school", "School " + std::to_string(i)},
                        {"nickname", "Hawks"},
                        {"city", "Springfield"},
                        {"state", "IL"},
                        {"lat", 41.5 + i},
                        {"lon", -87.62979},
                        {"prestige", 10 * i},
                        {"primary", "#AABBCC"},
                        {"secondary", "#112233"}});
  }
  // The comma in "East, Inc" makes the name need quoting in conferences.csv; unquoted, it would
  // read back as two cells.
  return {{"name", name},
          {"naming", {{"finals", "Grand Finals"}}},
          {"conferences", Json::array({{{"abbrev", "EAST"}, {"name", "East, Inc"}},
                                       {{"abbrev", "WEST"}, {"name", "West"}}})},
          {"programs", programs}};
}

using UniverseCommands = UniverseLibraryTest;

// The shipped universes are there before anything is stored, in a fixed order that other tests
// rely on when they index the first four rows.
TEST_F(UniverseCommands, EmptyLibraryListsTheFourShippedUniverses) {
  Json rows = ok("list_universes");
  const struct {
    const char* id;
    const char* name;
    int programs;
    int conferences;
  } expected[] = {{"builtin", "Fictional D1", 310, 31},
                  {"builtin-cities", "300 Cities", 300, 25},
                  {"builtin-fifty", "The Fifty", 50, 4},
                  {"builtin-hundred", "The Hundred", 100, 10}};
  ASSERT_EQ(rows.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // The rows are compared as dumped text because Json's own equality takes 310 and 310.0 for the
    // same number, and the dump doesn't.
    EXPECT_EQ(rows[i].dump(), Json({{"id", expected[i].id},
                                    {"name", expected[i].name},
                                    {"builtin", true},
                                    {"programs", expected[i].programs},
                                    {"conferences", expected[i].conferences},
                                    {"error", nullptr}})
                                  .dump());
  }
  EXPECT_FALSE(fs::exists(universes())) << "listing creates nothing";
}

TEST_F(UniverseCommands, DetailOfTheFifty) {
  Json fifty = ok("universe_detail", {{"id", "builtin-fifty"}});
  EXPECT_EQ(fifty["name"], "The Fifty");
  EXPECT_EQ(fifty["programs"].size(), 50u);
  // Counts the programs of each conference in the order the conferences are listed. The four
  // counts, 9 + 12 + 16 + 13, add up to the 50 programs, so no program names a conference that
  // isn't listed.
  std::vector<std::pair<std::string, int>> sizes;
  for (const auto& c : fifty["conferences"]) {
    int n = 0;
    for (const auto& p : fifty["programs"]) n += p["conference"] == c["abbrev"];
    sizes.emplace_back(c["abbrev"], n);
  }
  EXPECT_EQ(sizes, (std::vector<std::pair<std::string, int>>{
                       {"LIB", 9}, {"HEART", 12}, {"MAG", 16}, {"FRONT", 13}}));
}

// A folder with a usable programs.csv is put outside the library, so that "../x" is refused for
// its form and not merely because nothing is there. The file must still exist after
// delete_universe has been tried on that id.
TEST_F(UniverseCommands, IdsOutsideTheLibraryAreRefusedBeforeAnyPath) {
  fs::create_directories(data_.data() / "x");
  write(data_.data() / "x" / "programs.csv", programs_csv());
  for (const char* command : {"universe_detail", "delete_universe", "show_universe_files"}) {
    // The last id is 1,048,576 characters long, which is why a failure prints the id's size and
    // not the id itself.
    for (const std::string& id : std::vector<std::string>{"../x", "..", "BUILTIN-FIFTY", "a/b", "",
                                                          "/tmp", std::string(1 << 20, 'x')})
      EXPECT_EQ(error(command, {{"id", id}}), "that universe isn't in the library")
          << command << " " << id.size();
  }
  EXPECT_TRUE(fs::exists(data_.data() / "x" / "programs.csv"));
  // A well-formed id with no folder gets the same answer as a malformed one.
  EXPECT_EQ(error("universe_detail", {{"id", "no-such-universe"}}),
            "that universe isn't in the library");
  // A shipped universe can be shown in detail but not deleted, although its id is valid and
  // listed.
  EXPECT_EQ(error("delete_universe", {{"id", "builtin"}}), "that universe isn't in the library");
  // No refused show_universe_files got as far as asking the platform to open a folder.
  EXPECT_TRUE(platform_->calls().empty());
}

// Follows one universe from JSON to files and back, checking the summary, the written row and the
// detail in turn.
TEST_F(UniverseCommands, SavedUniverseReadsBackEqualWithThreeDecimals) {
  Json summary = ok("save_universe", {{"universe", small_universe_json("Conference Play")}});
  EXPECT_EQ(summary.dump(), Json({{"id", "conference-play"},
                                  {"name", "Conference Play"},
                                  {"builtin", false},
                                  {"programs", 8},
                                  {"conferences", 2},
                                  {"error", nullptr}})
                                .dump());
  const std::string programs = read(universes() / "conference-play" / "programs.csv");
  // The line breaks at both ends make this match a whole row: latitude 41.5 is written as 41.500,
  // longitude -87.62979 is rounded to -87.630, and prestige 0 stays a plain integer.
  EXPECT_NE(
      programs.find("\nEAST,School 0,Hawks,Springfield,IL,41.500,-87.630,0,#AABBCC,#112233\n"),
      std::string::npos)
      << programs;

  engine::universe::Universe sent =
      engine::universe::deserialize_universe(small_universe_json("Conference Play"));
  // The files hold the rounded longitude, so the expected universe takes it too; with -87.62979
  // left in, the comparison would fail although nothing else was lost.
  for (auto& p : sent.programs) p.lon = -87.63;
  Json detail = ok("universe_detail", {{"id", "conference-play"}});
  EXPECT_EQ(engine::universe::deserialize_universe(detail), sent);
  EXPECT_EQ(detail["naming"]["finals"], "Grand Finals");
  EXPECT_EQ(detail["conferences"][0]["name"], "East, Inc");

  // No file is left under a temporary name.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(universes() / "conference-play"))
    ++files;
  // The three are universe.json, conferences.csv and programs.csv; a leftover temporary file would
  // make a fourth.
  EXPECT_EQ(files, 3u);
}

TEST_F(UniverseCommands, SaveRefusesNamesAndTakesTheNextFreeId) {
  fs::create_directories(universes() / "conference-play");  // a folder without files
  // An id is taken as soon as a folder of that name exists, even an empty one, so the save moves
  // on to the suffix -2 and leaves that folder alone.
  EXPECT_EQ(ok("save_universe", {{"universe", small_universe_json("Conference Play")}})["id"],
            "conference-play-2");
  // Names are compared without regard to case, and the message quotes the name as it was sent. A
  // name already taken is refused, whereas an id already taken only gets a number.
  EXPECT_EQ(error("save_universe", {{"universe", small_universe_json("CONFERENCE play")}}),
            "a universe named \"CONFERENCE play\" already exists");
  // The shipped universes' names count as taken as well, again without regard to case.
  EXPECT_EQ(error("save_universe", {{"universe", small_universe_json("fictional d1")}}),
            "a universe named \"fictional d1\" already exists");
  // Nothing of "!!!" can go into an id, so there is no folder name to save under.
  EXPECT_EQ(error("save_universe", {{"universe", small_universe_json("!!!")}}),
            "the universe name needs a letter or number");
  // One bad color among eight programs refuses the whole universe. The message shows the value
  // with a leading "#", so "red" is reported as "#red".
  Json invalid = small_universe_json("Broken");
  invalid["programs"][3]["primary"] = "red";
  EXPECT_EQ(error("save_universe", {{"universe", invalid}}),
            "School 3: #red isn't a #rrggbb color");
  // No universe is named "Builtin", so the name is free, but its id would be that of the shipped
  // "builtin" and therefore gets a number.
  EXPECT_EQ(ok("save_universe", {{"universe", small_universe_json("Builtin")}})["id"], "builtin-2");
  // The refused universe would have had the id "broken"; its folder must not exist, not even in
  // part.
  EXPECT_FALSE(fs::exists(universes() / "broken"));
}

// Duplicates are looked for after trimming. Texts that differ as sent but would read back the same
// from the files must be refused before they are written.
TEST_F(UniverseCommands, SaveChecksTheTextsAsTheyWillReadBack) {
  ok("save_universe", {{"universe", small_universe_json("Conference Play")}});
  Json schools = small_universe_json("Schools");
  schools["programs"][0]["school"] = "Alpha";
  schools["programs"][1]["school"] = "Alpha ";
  Json abbrevs = small_universe_json("Abbrevs");
  abbrevs["conferences"][0]["abbrev"] = "LIB";
  abbrevs["conferences"][1]["abbrev"] = "LIB ";
  // Programs move to the new abbreviations exactly as sent, trailing space included, so the clash
  // between the two conferences is the one fault left to report.
  for (int i = 0; i < 8; ++i) abbrevs["programs"][i]["conference"] = i < 4 ? "LIB" : "LIB ";
  const struct {
    Json universe;
    std::string expected;
  } cases[] = {
      {schools, "Alpha is listed twice"},
      {abbrevs, "two conferences use LIB"},
      {small_universe_json(" Conference Play "),
       "a universe named \"Conference Play\" already exists"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(error("save_universe", {{"universe", c.universe}}), c.expected);
  EXPECT_EQ(ids().size(), 5u) << "the four shipped and the first save only";

  // Cells padded with spaces are stored as they read back, and the universe lists whole.
  Json padded = small_universe_json(" Padded ");
  // The padding is taken off the universe's name and a program's cell alike, and the reply to the
  // save already shows the trimmed name.
  padded["programs"][2]["nickname"] = " Owls ";
  EXPECT_EQ(ok("save_universe", {{"universe", padded}})["name"], "Padded");
  Json detail = ok("universe_detail", {{"id", "padded"}});
  EXPECT_EQ(detail["name"], "Padded");
  EXPECT_EQ(detail["programs"][2]["nickname"], "Owls");
  // Each stored universe must also load without a problem, which shows that trimming left files
  // the library accepts.
  for (const Json& row : ok("list_universes", Json::object()))
    EXPECT_TRUE(row["error"].is_null()) << row.dump();
}

// A missing field is caught while the arguments are read into a universe, ahead of the library's
// own rules.
TEST_F(UniverseCommands, SaveRefusesAUniverseOfTheWrongShapeAsArguments) {
  Json bad = small_universe_json("X");
  // In the JSON the prestige is required, while imported files may leave the column out, as the
  // "teams.txt" case of the import test does.
  bad["programs"][0].erase("prestige");
  EXPECT_NE(error("save_universe", {{"universe", bad}}).find("missing field `prestige`"),
            std::string::npos);
}

// One picked file as import_universe takes it. A file named universe.json, in upper or lower case,
// is read as JSON; the others are told apart by their header row, so their names and extensions
// can be anything.
Json file(const std::string& name, const std::string& text) {
  return {{"name", name}, {"text", text}};
}

// The cases pin which fault is reported when there are several, so changing the order of the
// checks changes the answers.
TEST_F(UniverseCommands, ImportAnswersTheFirstFault) {
  const std::string programs = programs_csv();
  const std::string conferences = "abbrev,name\nEAST,East\nWEST,West\n";
  // Pads the programs to 4,194,304 bytes with blank lines, which the reader skips, so that size is
  // the one thing under test. The subtraction is unsigned and needs programs_csv() to be smaller
  // than that; one more line break makes the case that is too large.
  const std::string exactly_4_mib = programs + std::string(4194304 - programs.size(), '\n');
  const struct {
    const char* what;
    std::string name;
    Json files;
    std::string expected;  // "" = imported
  } cases[] = {
      {"blank name before any file", "  ", Json::array({file("x.csv", "junk")}),
       "the universe needs a name"},
      {"just over 4 MiB", "Big", Json::array({file("big.csv", exactly_4_mib + "\n")}),
       "big.csv is too large"},
      {"two universe.json", "Two",
       Json::array({file("universe.json", "{\"name\":\"a\"}"),
                    file("Universe.JSON", "{\"name\":\"b\"}"), file("p.csv", programs)}),
       "pick at most one universe.json"},
      {"bad universe.json", "Bad", Json::array({file("UNIVERSE.json", "{\"name\": 1}")}),
       "universe.json: invalid type: integer `1`, expected a string at line 1 column 10"},
      {"unknown header", "Notes", Json::array({file("notes.txt", "hello,world\n")}),
       "notes.txt: no header row naming school and conference, or abbrev and name"},
      {"empty file", "Empty", Json::array({file("empty.csv", "")}),
       "empty.csv: no header row naming school and conference, or abbrev and name"},
      {"two programs files", "Twice",
       Json::array({file("a.csv", programs), file("b.csv", programs)}),
       "pick one programs file and at most one conferences file"},
      {"two conferences files", "Twice",
       Json::array({file("a.csv", conferences), file("b.csv", conferences)}),
       "pick one programs file and at most one conferences file"},
      {"no programs file", "None", Json::array({file("c.csv", conferences)}),
       "no programs file: it needs school and conference columns"},
      {"a problem of the files", "Problem",
       Json::array({file("p.csv", programs + "EAST,Extra,N,C,S,1,east\n")}),
       "programs.csv, line 10: longitude \"east\" isn't a number"},
      {"already shipped", "Fictional D1", Json::array({file("p.csv", programs)}),
       "a universe named \"Fictional D1\" already exists"},
      {"exactly 4 MiB", "Big", Json::array({file("big.csv", exactly_4_mib)}), ""},
      {"teams.txt by its header", "Teams",
       Json::array({file("teams.txt", "CONFERENCE,School,nickname,city,state,lat,lon\n" +
                                          programs.substr(programs.find('\n') + 1))}),
       ""},
  };
  // The cases share one library and run in order. "Big" is refused first for its size and accepted
  // later, which works because the refusal left neither name nor folder behind.
  for (const auto& c : cases) {
    dispatch::Reply reply = call("import_universe", {{"name", c.name}, {"files", c.files}});
    if (c.expected.empty())
      EXPECT_TRUE(reply.ok) << c.what << ": " << reply.error;
    else
      EXPECT_EQ(reply.error, c.expected) << c.what;
  }
  // The two accepted imports and the four shipped universes are all there is; no refused case has
  // left an entry.
  EXPECT_EQ(ids(), (std::vector<std::string>{"builtin", "builtin-cities", "builtin-fifty",
                                             "builtin-hundred", "big", "teams"}));
}

// The name typed with the import wins over the one in universe.json, while the naming in that file
// is kept.
TEST_F(UniverseCommands, ImportKeepsTheTypedNameAndTheFilesNaming) {
  const Json files = Json::array(
      {file("programs.csv", programs_csv()),
       file("universe.json", R"({"name": "Other", "naming": {"playoff": "Big Dance"}})")});
  Json summary = ok("import_universe", {{"name", "  Typed Name "}, {"files", files}});
  EXPECT_EQ(summary["id"], "typed-name");
  EXPECT_EQ(summary["name"], "Typed Name");
  Json detail = ok("universe_detail", {{"id", "typed-name"}});
  EXPECT_EQ(detail["name"], "Typed Name");
  EXPECT_EQ(detail["naming"]["playoff"], "Big Dance");
  // Importing the same files again under a taken name is refused; it neither replaces the first
  // universe nor gets a numbered id.
  EXPECT_EQ(error("import_universe", {{"name", "Typed Name"}, {"files", files}}),
            "a universe named \"Typed Name\" already exists");
}

// Both commands that add a universe must give the same message for the same bad name.
TEST_F(UniverseCommands, TypedNamesAreShortAndHoldNothingInvisible) {
  const std::string length = "universe name is 80 characters at most";
  const std::string control = "universe name can't hold control or invisible characters";
  const Json files = Json::array({file("programs.csv", programs_csv())});
  // The name with a NUL is built with an explicit length of 8, three letters, the NUL and four
  // more, since a plain literal would end after "Tab". The accepted name is 84 characters as typed
  // and 80 once trimmed, so the bound applies after trimming.
  const struct {
    std::string name;
    std::string expected;  // empty: accepted
  } cases[] = {
      {std::string(300, 'a'), length},
      {std::string(81, 'a'), length},
      {std::string("Tab\0Null", 8), control},
      {"Two\nLines", control},
      {"Mirror\xE2\x80\xAE League", control},
      {"Twin\xE2\x80\x8B", control},
      {"Twin\xC2\xAD", control},
      {"Twin\xF3\xA0\x80\x81", control},
      {"  " + std::string(80, 'b') + "  ", ""},
  };
  for (const auto& c : cases) {
    dispatch::Reply imported = call("import_universe", {{"name", c.name}, {"files", files}});
    if (c.expected.empty()) {
      EXPECT_TRUE(imported.ok) << imported.error;
    } else {
      // The size is printed in place of the name, which may be very long or hold characters that
      // don't show.
      EXPECT_EQ(imported.error, c.expected) << c.name.size();
      EXPECT_EQ(error("save_universe", {{"universe", small_universe_json(c.name)}}), c.expected)
          << c.name.size();
    }
  }
  EXPECT_EQ(ids().size(), 5u) << "only the accepted name was stored";
}

// The mark is taken off first and the spaces after it, so a mark followed by a space and "Typed"
// leaves just "Typed".
TEST_F(UniverseCommands, ALeadingByteOrderMarkIsNoPartOfAName) {
  Json universe = small_universe_json("\xEF\xBB\xBFMarked League");
  EXPECT_EQ(ok("save_universe", {{"universe", universe}})["name"], "Marked League");
  EXPECT_EQ(ok("universe_detail", {{"id", "marked-league"}})["name"], "Marked League");
  const Json files = Json::array({file("programs.csv", programs_csv())});
  EXPECT_EQ(ok("import_universe", {{"name", "\xEF\xBB\xBF Typed"}, {"files", files}})["name"],
            "Typed");
  // With the mark removed nothing is left, so this counts as a blank name and not as one with an
  // invisible character.
  EXPECT_EQ(error("import_universe", {{"name", "\xEF\xBB\xBF"}, {"files", files}}),
            "the universe needs a name");
  // Other invisible characters aren't trimmed like spaces. A name made of nothing else is refused
  // for holding them, not for being empty.
  EXPECT_EQ(error("import_universe", {{"name", " \xE2\x80\x8B\xE2\x80\x8F "}, {"files", files}}),
            "universe name can't hold control or invisible characters");
}

// Repeats a whole unit, so a character of several bytes is never cut in the middle.
std::string repeat(std::string_view unit, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// Each text a universe holds, at its bound, one past it and with an invisible character, through
// save_universe (the JSON the editor sends) and import_universe (the files, with their lines).
TEST_F(UniverseCommands, EveryTextIsBoundedAndVisibleInEachCommand) {
  // The key is the field's name in the JSON. Messages start with the school or conference they
  // concern, except for the school's own text, which can't serve as a label when it is itself at
  // fault.
  const struct {
    const char* key;
    size_t bound;
    std::string past;       // the message past the bound, as save_universe answers
    std::string invisible;  // the message for an invisible character
    std::string file_line;  // where import_universe finds the same fault
  } fields[] = {
      {"school", 48, "school is 48 characters at most",
       "school can't hold control or invisible characters", "programs.csv, line 3: "},
      {"nickname", 24, "School 1: nickname is 24 characters at most",
       "School 1: nickname can't hold control or invisible characters", "programs.csv, line 3: "},
      {"city", 32, "School 1: city is 32 characters at most",
       "School 1: city can't hold control or invisible characters", "programs.csv, line 3: "},
      {"state", 24, "School 1: state is 24 characters at most",
       "School 1: state can't hold control or invisible characters", "programs.csv, line 3: "},
      {"name", 40, "WEST: conference name is 40 characters at most",
       "WEST: conference name can't hold control or invisible characters",
       "conferences.csv, line 3: "},
  };
  // Runs parallel to the rows above: true means the key belongs to a conference and not to a
  // program. A new row needs its flag here at the same position.
  const bool conference[] = {false, false, false, false, true};
  // Counts the universes accepted so far and supplies the number in their names, so that no case
  // fails on a name already taken.
  int saved = 0;
  for (size_t f = 0; f < std::size(fields); ++f) {
    const auto& c = fields[f];
    auto universe_with = [&](const std::string& text) {
      Json u = small_universe_json("U " + std::to_string(saved));
      if (conference[f])
        u["conferences"][1][c.key] = text;
      else
        u["programs"][1][c.key] = text;
      return u;
    };
    // What the library reads: the same universe as files, with the text in a quoted cell.
    auto files_with = [&](const std::string& text) {
      // The universe's own name goes unused here, because import_universe takes the name from the
      // request. The test texts hold no quotation marks, so wrapping a cell in quotes is enough.
      Json u = universe_with(text);
      std::string programs = "conference,school,nickname,city,state,lat,lon\n";
      for (const Json& p : u["programs"])
        programs += p["conference"].get<std::string>() + ",\"" + p["school"].get<std::string>() +
                    "\",\"" + p["nickname"].get<std::string>() + "\",\"" +
                    p["city"].get<std::string>() + "\",\"" + p["state"].get<std::string>() +
                    "\",40,-89\n";
      std::string conferences = "abbrev,name\n";
      for (const Json& k : u["conferences"])
        conferences +=
            k["abbrev"].get<std::string>() + ",\"" + k["name"].get<std::string>() + "\"\n";
      return Json::array({file("p.csv", programs), file("c.csv", conferences)});
    };
    // The repeated character takes two bytes, so 48 of them are 96 bytes and pass only if
    // characters are counted. The space at each end shows that the bound is applied to the trimmed
    // text.
    const std::string at_bound = " " + repeat("\xC3\x89", c.bound) + " ";
    const std::string past = repeat("\xC3\x89", c.bound + 1);
    const std::string hidden = "Tw\xE2\x80\x8Bin";

    EXPECT_TRUE(call("save_universe", {{"universe", universe_with(at_bound)}}).ok) << c.key;
    ++saved;
    // The counter has already moved on, so the refused universes carry a name that is still free,
    // and the text remains their only fault. For the first field "U 0" is saved, "U 1" is refused
    // twice, and the import below then takes "U 1".
    EXPECT_EQ(error("save_universe", {{"universe", universe_with(past)}}), c.past) << c.key;
    EXPECT_EQ(error("save_universe", {{"universe", universe_with(hidden)}}), c.invisible) << c.key;

    const std::string name = "U " + std::to_string(saved);
    EXPECT_TRUE(call("import_universe", {{"name", name}, {"files", files_with(at_bound)}}).ok)
        << c.key;
    ++saved;
    // "X" can be used again and again because each import under it is refused. The message is the
    // one save_universe gives, with the file and line in front.
    EXPECT_EQ(error("import_universe", {{"name", "X"}, {"files", files_with(past)}}),
              c.file_line + c.past)
        << c.key;
    EXPECT_EQ(error("import_universe", {{"name", "X"}, {"files", files_with(hidden)}}),
              c.file_line + c.invisible)
        << c.key;
  }
  // Five fields with one save and one import each give 10, and the four shipped universes make 14.
  EXPECT_EQ(ids().size(), 4u + 2 * std::size(fields)) << "only the universes at the bounds";
  for (const Json& row : ok("list_universes")) EXPECT_TRUE(row["error"].is_null()) << row.dump();
}

// A universe written before the rules lists with its problem, as a damaged one does, and can't
// start a save as it is; the rest of the library is untouched.
TEST_F(UniverseCommands, AnOlderUniverseThatBreaksTheRulesListsWithItsProblem) {
  // The folders are written straight to disk, since save_universe and import_universe would refuse
  // these texts.
  make_library_universe("old", "Old");
  std::string programs = programs_csv();
  programs.replace(programs.find("Hawks"), 5, "Hawks of the Long Valley Rd");  // 27 characters
  write(universes() / "old" / "programs.csv", programs);
  make_library_universe("twin", "Twin\u200b");
  // Schools and a conference name as an earlier version let them be written.
  const struct {
    const char* folder;
    std::string school;  // a cell of programs.csv, replacing School 1
    std::string conferences;
    std::string problem;
  } older[] = {
      {"mirror", "School\u202e 1", "",
       "programs.csv, line 3: school can't hold control or invisible characters"},
      {"two-lines", "\"School\n1\"", "",
       "programs.csv, line 3: school can't hold control or invisible characters"},
      {"long", std::string(49, 's'), "", "programs.csv, line 3: school is 48 characters at most"},
      {"isolate", "School 1", "abbrev,name\nEAST,East\u2066\nWEST,West\n",
       "conferences.csv, line 2: EAST: conference name can't hold control or invisible characters"},
  };
  for (const auto& o : older) {
    make_library_universe(o.folder, o.folder);
    std::string text = programs_csv();
    text.replace(text.find("School 1"), 8, o.school);
    write(universes() / o.folder / "programs.csv", text);
    if (!o.conferences.empty()) write(universes() / o.folder / "conferences.csv", o.conferences);
  }
  const Json rows = ok("list_universes");
  // The six are the four shipped universes with "old" and "twin"; the folders of the table come on
  // top.
  ASSERT_EQ(rows.size(), 6u + std::size(older));
  auto row = [&](const std::string& id) {
    for (const Json& r : rows)
      if (r["id"] == id) return r;
    // ADD_FAILURE doesn't leave the lambda, so an empty object is returned and the remaining
    // checks still run.
    ADD_FAILURE() << id << " isn't listed";
    return Json::object();
  };
  EXPECT_EQ(row("old")["error"],
            "programs.csv, line 2: School 0: nickname is 24 characters at most");
  // The name is listed with its invisible character still in it; the problem is reported and the
  // stored text isn't changed.
  EXPECT_EQ(row("twin")["name"], "Twin\u200b");
  EXPECT_EQ(row("twin")["error"], "universe name can't hold control or invisible characters");
  // The detail answers it as read, the listed problem at its field, for the editor to mend.
  auto detail_problem = [&](const std::string& id) {
    const Json problems = ok("universe_detail", {{"id", id}})["problems"];
    // With any number of problems other than one, the whole list is returned, so the comparison
    // fails and shows what was found.
    return problems.size() == 1 ? problems[0]["message"].get<std::string>() : problems.dump();
  };
  EXPECT_EQ(detail_problem("old"), "School 0: nickname is 24 characters at most");
  for (const auto& o : older) {
    EXPECT_EQ(row(o.folder)["error"], o.problem) << o.folder;
    EXPECT_TRUE(o.problem.ends_with(": " + detail_problem(o.folder))) << o.folder;
  }
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(rows[i]["error"].is_null()) << rows[i].dump();
}

TEST_F(UniverseCommands, ARefusedNameCreatesNothing) {
  const Json files = Json::array({file("programs.csv", programs_csv())});
  error("import_universe", {{"name", std::string(300, 'a')}, {"files", files}});
  Json universe = small_universe_json(std::string("Tab\0Null", 8));
  error("save_universe", {{"universe", universe}});
  // Not even the library's own folder is made, so a name must be checked before the first write to
  // disk.
  EXPECT_FALSE(fs::exists(universes()));
}

// Each file needs its text as well as its name; one without it is refused while the arguments are
// read.
TEST_F(UniverseCommands, ImportRefusesFilesOfTheWrongShape) {
  Json files = Json::array({{{"name", "a.csv"}}});
  EXPECT_NE(
      error("import_universe", {{"name", "X"}, {"files", files}}).find("missing field `text`"),
      std::string::npos);
}

// The sample is added from texts built into the program, and its files must match them exactly.
TEST_F(UniverseCommands, SampleIsWrittenOnceByteForByte) {
  Json first = ok("add_sample_universe");
  EXPECT_EQ(first.dump(), Json({{"id", "sample-league"},
                                {"name", "Sample League"},
                                {"builtin", false},
                                {"programs", 24},
                                {"conferences", 3},
                                {"error", nullptr}})
                              .dump());
  const fs::path folder = universes() / "sample-league";
  EXPECT_EQ(read(folder / "universe.json"), universes::SAMPLE_UNIVERSE.universe_json);
  EXPECT_EQ(read(folder / "conferences.csv"), universes::SAMPLE_UNIVERSE.conferences_csv);
  EXPECT_EQ(read(folder / "programs.csv"), universes::SAMPLE_UNIVERSE.programs_csv);
  // The comparisons above would still pass if the built-in texts themselves were edited, as both
  // sides would change together. The sizes in bytes catch that, and have to be updated with any
  // intended edit.
  EXPECT_EQ(universes::SAMPLE_UNIVERSE.universe_json.size(), 552u);
  EXPECT_EQ(universes::SAMPLE_UNIVERSE.conferences_csv.size(), 82u);
  EXPECT_EQ(universes::SAMPLE_UNIVERSE.programs_csv.size(), 2001u);

  // The second call writes nothing: a change made by hand survives it.
  write(folder / "conferences.csv", "abbrev,name\nCST,Coast\nPRA,Prairie\nMTN,Mountain\n");
  // The edited file still has three conferences, so the summary is equal to the first one even
  // though the names differ.
  EXPECT_EQ(ok("add_sample_universe"), first);
  EXPECT_EQ(read(folder / "conferences.csv"),
            "abbrev,name\nCST,Coast\nPRA,Prairie\nMTN,Mountain\n");
  EXPECT_EQ(ids().size(), 5u);
}

// The sample is recognized by the name in its universe.json, not by its folder, so a renamed
// folder is found and its new id returned.
TEST_F(UniverseCommands, SampleFindsItsRenamedFolderOrWritesANewOne) {
  ok("add_sample_universe");
  fs::rename(universes() / "sample-league", universes() / "my-copy");
  EXPECT_EQ(ok("add_sample_universe")["id"], "my-copy");

  // With the name edited this is no longer the sample, and an empty folder occupies the usual id.
  // The new copy therefore goes to "sample-league-2", and neither folder is touched.
  write(universes() / "my-copy" / "universe.json", R"({"name": "Edited League"})");
  fs::create_directories(universes() / "sample-league");
  EXPECT_EQ(ok("add_sample_universe")["id"], "sample-league-2");
}

TEST_F(UniverseCommands, ABrokenSampleIsNeverTheAnswer) {
  // A sample write cut short before this version wrote whole folders: its name, no programs.
  write(universes() / "sample-league" / "universe.json", universes::SAMPLE_UNIVERSE.universe_json);
  Json sample = ok("add_sample_universe");
  // The broken folder has the right name but no programs, so it isn't returned. It still holds its
  // id, which is why the sound copy gets a number.
  EXPECT_EQ(sample["id"], "sample-league-2");
  EXPECT_EQ(sample["error"], nullptr);
  EXPECT_EQ(ok("add_sample_universe"), sample) << "the sound copy is found again";
}

TEST_F(UniverseCommands, WritesLeaveNoTemporaryFolderBehind) {
  ok("save_universe", {{"universe", small_universe_json("Conference Play")}});
  ok("add_sample_universe");
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(universes()))
    entries.push_back(entry.path().filename().string());
  // A directory is read in no particular order, so the entries are sorted before they are
  // compared.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"conference-play", "sample-league"}));
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(universes() / "conference-play"))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"conferences.csv", "programs.csv", "universe.json"}));
}

// A leftover is known by its whole name: one of the universe's files, then ".tmp-" and two
// numbers, as in "universe.json.tmp-4242-0". Such files don't prevent a delete, even where the
// folder never became a complete universe.
TEST_F(UniverseCommands, DeleteRemovesAFolderOfTheAppsOwnLeftovers) {
  write(universes() / "cut-short" / "universe.json.tmp-4242-0", "{\"name\": \"Cut");
  make_library_universe("half-done", "Half Done");
  write(universes() / "half-done" / "programs.csv.tmp-4242-1", "conference,sch");
  for (const char* id : {"cut-short", "half-done"}) {
    EXPECT_TRUE(ok("delete_universe", {{"id", id}}).is_null()) << id;
    EXPECT_FALSE(fs::exists(universes() / id)) << id;
  }
  // Only the app's own names: these could be the player's.
  make_library_universe("lookalike", "Lookalike");
  write(universes() / "lookalike" / "universe.json.tmp-mine", "");
  make_library_universe("other-temp", "Other Temp");
  write(universes() / "other-temp" / "notes.txt.tmp-1-2", "");
  // Each name matches by half: the first has a universe file's name but no numbers, the second has
  // the numbers but follows notes.txt. Either one keeps the folder from being deleted.
  for (const char* id : {"lookalike", "other-temp"})
    EXPECT_EQ(error("delete_universe", {{"id", id}}),
              "that folder holds other files; remove it by hand")
        << id;
}

TEST_F(UniverseCommands, DeleteRemovesOnlyFoldersOfUniverseFiles) {
  make_library_universe("notes", "Notes");
  write(universes() / "notes" / "notes.txt", "mine");
  make_library_universe("hidden", "Hidden");
  write(universes() / "hidden" / ".DS_Store", "");
  make_library_universe("nested", "Nested");
  // The name is one of the universe's own, but it belongs to a folder, whose contents could be
  // anything, so the delete is refused.
  fs::create_directories(universes() / "nested" / "conferences.csv");
  for (const char* id : {"notes", "hidden", "nested"})
    EXPECT_EQ(error("delete_universe", {{"id", id}}),
              "that folder holds other files; remove it by hand")
        << id;
  // The contents are checked before the first removal, so a refused delete leaves the universe's
  // own files in place too.
  EXPECT_TRUE(fs::exists(universes() / "notes" / "programs.csv"));
  EXPECT_TRUE(fs::exists(universes() / "hidden" / "programs.csv"));

  make_library_universe("plain", "Plain");
  write(universes() / "plain" / "conferences.csv", "abbrev,name\n");
  // An empty folder can be deleted as well, which frees an id that it would otherwise keep taken.
  fs::create_directories(universes() / "empty");
  for (const char* id : {"plain", "empty"}) {
    EXPECT_TRUE(ok("delete_universe", {{"id", id}}).is_null());
    EXPECT_FALSE(fs::exists(universes() / id)) << id;
  }
  EXPECT_EQ(error("delete_universe", {{"id", "gone"}}), "that universe isn't in the library");
}

TEST_F(UniverseCommands, ShowOpensTheFolderInTheFileBrowser) {
  // A shipped universe has no folder of its own, so the library's folder is opened in its place
  // and is created first if need be.
  EXPECT_TRUE(ok("show_universe_files", {{"id", "builtin"}}).is_null());
  EXPECT_TRUE(fs::is_directory(universes()));
  make_library_universe("mine", "Mine");
  ok("show_universe_files", {{"id", "mine"}});
  // The id is well formed and something of that name exists, but a plain file isn't a universe's
  // folder.
  write(universes() / "file-only", "x");
  EXPECT_EQ(error("show_universe_files", {{"id", "file-only"}}),
            "that universe isn't in the library");
  EXPECT_EQ(error("show_universe_files", {{"id", "missing"}}),
            "that universe isn't in the library");
  // Exactly two calls, in order: the refused ids never reached the platform.
  EXPECT_EQ(platform_->calls(),
            (std::vector<std::string>{"show_folder " + universes().string(),
                                      "show_folder " + (universes() / "mine").string()}));
}

// A universe file past the bound the game reads is passed over unread, and the universe lists
// with that as its problem.
TEST_F(UniverseCommands, AUniverseFilePastTheBoundIsPassedOver) {
  make_library_universe("huge", "Huge");
  const std::filesystem::path meta = universes() / "huge" / "universe.json";
  // Spaces after the closing brace are valid JSON, so the file's size, 16 bytes over the bound, is
  // its only fault.
  write(meta, R"({"name": "Huge"})" + std::string(universes::kMaxUniverseFileBytes, ' '));
  const Json rows = ok("list_universes");
  const auto row =
      std::find_if(rows.begin(), rows.end(), [](const Json& r) { return r["id"] == "huge"; });
  ASSERT_NE(row, rows.end()) << rows.dump();
  EXPECT_EQ((*row)["error"],
            "larger than " + std::to_string(universes::kMaxUniverseFileBytes) + " bytes");
  // A log that can't be read becomes an empty text, so the search below fails and doesn't end the
  // test with an exception.
  const auto log = platform::read_text_file(data_.logs() / "app.log").value_or("");
  EXPECT_NE(log.find("passed over " + meta.string() + ": larger than "), std::string::npos) << log;
}

// Mixes sound, damaged and foreign entries in one library to show which are listed, under what
// name and in what order.
TEST_F(UniverseCommands, ListingShowsBrokenUniversesAndSortsByName) {
  make_library_universe("beta", "beta");
  make_library_universe("alpha", "Alpha");
  make_library_universe("gamma", "Gamma");
  write(universes() / "no-programs" / "universe.json", R"({"name": "Lost"})");
  make_library_universe("bad-json", "x");
  write(universes() / "bad-json" / "universe.json", "{");
  // The next three folders stay out of the list: two have names that aren't valid ids, and the
  // third has the id of a shipped universe, which takes precedence.
  make_library_universe("My League", "Spaced");
  make_library_universe("sample_league", "Underscored");
  make_library_universe("builtin", "Shadow");
  write(universes() / "plain-file", "not a folder");
  // Without a universe.json there is no name to read, so the folder's name stands in for it, as it
  // does when that file can't be parsed.
  write(universes() / "only-programs" / "programs.csv", programs_csv());

  Json rows = ok("list_universes");
  std::vector<std::string> listed;
  for (const auto& row : rows)
    listed.push_back(row["id"].get<std::string>() + "=" + row["name"].get<std::string>());
  // The shipped universes come first and the rest follow by name without regard to case: "beta"
  // stands before "Gamma", where a plain byte comparison would put the capital first.
  EXPECT_EQ(listed,
            (std::vector<std::string>{
                "builtin=Fictional D1", "builtin-cities=300 Cities", "builtin-fifty=The Fifty",
                "builtin-hundred=The Hundred", "alpha=Alpha", "bad-json=bad-json", "beta=beta",
                "gamma=Gamma", "no-programs=Lost", "only-programs=only-programs"}));
  // Rows 0 to 3 are the shipped universes, so row 4 is "alpha", row 5 "bad-json" and row 8
  // "no-programs"; adding a folder above can shift these indexes.
  EXPECT_TRUE(rows[4]["error"].is_null());
  EXPECT_EQ(rows[5]["error"], "universe.json: EOF while parsing an object at line 1 column 1");
  EXPECT_EQ(rows[8]["error"], "no programs.csv");
  EXPECT_EQ(rows[8]["programs"], 0);
  // Searching backwards from position 0 finds the text only at the very start, so this tests for a
  // prefix. A universe that can't be parsed has no detail to answer, unlike one that merely breaks
  // a rule.
  EXPECT_EQ(error("universe_detail", {{"id", "bad-json"}}).rfind("universe.json: ", 0), 0u);
}

}  // namespace
}  // namespace app::test
