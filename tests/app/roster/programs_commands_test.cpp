// list_programs, program_preview and choose_program through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/roster/kept_reply_writes.hpp"
#include "tests/app/roster/program_save.hpp"

namespace app::roster {
namespace {

namespace league = test::league;
using test::rated;

// Two things are pinned here: the order of the list and the exact text of one card. Program 2 gets
// the only player, so its team_ovr rests on that one stored overall: 610 is shown as 61.
TEST(ListProgramsCommand, AnswersEveryCardBySchool) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  // The lower-case name makes the sort rule visible. Compared by bytes, "Birch" comes before
  // "alpha" because capitals sort ahead of small letters; an order that ignored case would put
  // "alpha" first and fail the checks below.
  connection.exec("UPDATE programs SET school = 'alpha' WHERE id = 1;");
  test::LeagueBuilder(connection).add(rated(1, 2, "SS", 610));
  const dispatch::Reply reply = test::ask(context, "list_programs");
  ASSERT_TRUE(reply.ok) << reply.error;
  ASSERT_EQ(reply.value.size(), 2u);
  // Comparing the dumped text instead of single fields also pins the key order and the absence of
  // extra keys.
  EXPECT_EQ(reply.value[0].dump(),
            R"({"id":2,"school":"Birch","nickname":"Bees","conference":"N","city":"Boise",)"
            R"("state":"ID","prestige":40,"team_ovr":61,)"
            R"("colors":{"primary":"#223344","secondary":"#556677"}})");
  EXPECT_EQ(reply.value[1]["school"], "alpha");
}

// The list is kept as text: after each kind of write it equals one built afresh; writes to what
// it shows change it, a game day's rows and a setting leave the kept one standing.
TEST(ListProgramsCommand, AfterEachKindOfWriteEqualsAFreshBuild) {
  // The flag says whether the write is expected to change the reply. A card shows no player
  // fields, so the writes to players can reach it only through team_ovr, while prestige and the
  // conference abbreviation are shown directly.
  const test::KeptReplyWrite cases[] = {
      {"UPDATE players SET contact = 800 WHERE id = 1", true},
      {"UPDATE players SET status = 'departed' WHERE id = 2", true},
      {"UPDATE players SET status = 'rostered' WHERE id = 3", true},
      {"UPDATE players SET position = 'SP' WHERE id = 1", true},
      {"UPDATE programs SET prestige = 90 WHERE id = 2", true},
      {"UPDATE programs SET conference_id = 2 WHERE id = 2", true},
      {"UPDATE conferences SET abbrev = 'NO' WHERE id = 1", true},
      {"UPDATE game SET transfers_enabled = 1", false},
      {"INSERT INTO games (year, day, stage, home_id, away_id, conference, home_runs, away_runs) "
       "VALUES (2027, 3, 'regular', 1, 2, 1, 4, 2)",
       false},
  };
  // One player per program, so a write to either player bears on the whole of that program's
  // overall.
  test::expect_kept_reply_follows_writes("list_programs",
                                         {rated(1, 1, "SS", 500), rated(2, 2, "RP", 700)}, cases);
}

// Fills program 1 with more than the preview may show, and gives program 2 a booster and an
// assistant that must not leak into the reply.
TEST(ProgramPreviewCommand, MoneyFacilitiesBoostersAssistantsAndBestFive) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  connection.exec("UPDATE programs SET reserves = 1234567 WHERE id = 1;");
  test::LeagueBuilder builder(connection);
  // Added in an order that differs from the expected one. The reply sorts by the stored kind and
  // not by the label: dev_center comes before field, although "Player Development Center" would
  // sort after "Field and Lighting".
  for (const char* kind : {"stadium", "clubhouse", "indoor", "dev_center", "field"})
    builder.add(league::Facility{.program_id = 1, .kind = kind, .level = 2});
  // Only the first two count for program 1: 50,000 + 30,000 gives the capacity of 80,000 with a
  // booster count of 2. The third belongs to program 2.
  builder.add({league::Booster{.program_id = 1, .capacity = 50'000},
               league::Booster{.program_id = 1, .capacity = 30'000},
               league::Booster{.program_id = 2, .capacity = 10'000}});
  // The head coach and the assistant of program 2 must be left out. The two that remain are added
  // as 4 then 2, and by last name Ames would also precede Bell, so the expected 2 then 4 comes
  // from neither insertion nor name order.
  builder.add({league::Coach{1, 1, "Hal", "Hunt", "head", 60},
               league::Coach{4, 1, "Al", "Ames", "assistant", 30, {}, 40, 50, 70'000},
               league::Coach{2, 1, "Bo", "Bell", "assistant", 25, {}, 34, 25, 60'000},
               league::Coach{3, 2, "Cy", "Cole", "assistant", 50}});
  // Seven players: the five best by overall, the shortstop behind the catcher of equal overall.
  builder.add({rated(1, 1, "SS", 600), rated(2, 1, "C", 600), rated(3, 1, "SP", 700),
               rated(4, 1, "RF", 400), rated(5, 1, "LF", 500), rated(6, 1, "RP", 650),
               rated(7, 1, "1B", 450)});
  const dispatch::Reply reply = test::ask(context, "program_preview", {{"programId", 1}});
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& preview = reply.value;
  std::vector<std::string> keys;
  for (const auto& [key, value] : preview.items()) keys.push_back(key);
  // Json iterates its keys in the order they were written, so this fixes both the set of keys and
  // their sequence.
  EXPECT_EQ(keys, (std::vector<std::string>{"reserves", "facilities", "boosters",
                                            "booster_capacity", "assistants", "best"}));
  EXPECT_EQ(preview["reserves"], 1234567);
  EXPECT_EQ(preview["facilities"].dump(),
            R"([{"label":"Clubhouse","level":2},{"label":"Player Development Center","level":2},)"
            R"({"label":"Field and Lighting","level":2},)"
            R"({"label":"Indoor Practice Facility","level":2},{"label":"Stadium","level":2}])");
  EXPECT_EQ(preview["boosters"], 2);
  EXPECT_EQ(preview["booster_capacity"], 80'000);
  ASSERT_EQ(preview["assistants"].size(), 2u);
  EXPECT_EQ(preview["assistants"][0]["id"], 2);
  EXPECT_EQ(preview["assistants"][1]["id"], 4);
  std::vector<std::int64_t> best;
  for (const auto& player : preview["best"]) best.push_back(player["id"].get<std::int64_t>());
  // By overall: 3 has 700, 6 has 650, then 2 and 1 tie at 600, and 5 has 500. The catcher wins the
  // tie on position despite the higher id. Players 7 (450) and 4 (400) fall outside the five.
  EXPECT_EQ(best, (std::vector<std::int64_t>{3, 6, 2, 1, 5}));
}

// Covers the thin cases: fewer than five players shortens "best" without padding, and a program
// with nothing recorded still answers every field.
TEST(ProgramPreviewCommand, SmallRosterNoBoostersAndUnknownProgram) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add({rated(1, 2, "SS", 600), rated(2, 2, "C", 500)});
  const dispatch::Reply reply = test::ask(context, "program_preview", {{"programId", 2}});
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["best"].size(), 2u);
  EXPECT_EQ(reply.value["boosters"], 0);
  // Must be the number 0. A SQL SUM over no rows yields NULL, so a change to how the capacity is
  // added up has to keep this case in mind.
  EXPECT_EQ(reply.value["booster_capacity"], 0);
  EXPECT_EQ(reply.value["facilities"], Json::array());
  // An id with no program is an error, unlike an existing program that has little to show.
  const dispatch::Reply unknown = test::ask(context, "program_preview", {{"programId", 9999}});
  EXPECT_EQ(unknown.error, "no such program");
}

// Fixture for taking over a program. Each test gets a new fixture object, and with it a new
// context and a save in which no program is taken yet. Commands go in through choose(), while
// coach_row() and user_program() read the database directly, so a test sees what was stored and
// not just what was answered.
class ChooseProgramTest : public ::testing::Test {
 protected:
  // Coach 1 starts with a salary and an old name so that a takeover, which rewrites this row,
  // shows up in every part of it. Coach 2 is the bystander at program 2, and coach 3 has no
  // program at all.
  void SetUp() override {
    db::Connection& connection = test::open_program_save(context);
    test::LeagueBuilder(connection)
        .add({league::Coach{.id = 1,
                            .program_id = 1,
                            .first_name = "Old",
                            .last_name = "Head",
                            .salary = 400'000},
              league::Coach{2, 2, "Ben", "Bay", "head", 50}, league::Coach{3, std::nullopt}});
  }
  // Dereferences the open save, so it may be used only after SetUp has opened one.
  db::Connection& connection() { return context.session.open->connection; }
  // Passes the names on exactly as given; trimming and checking are left to the command, which is
  // what the tests are after.
  dispatch::Reply choose(std::int64_t program, const char* first, const char* last, int recruiting,
                         int scouting, int development) {
    return test::ask(context, "choose_program",
                     {{"programId", program},
                      {"firstName", first},
                      {"lastName", last},
                      {"recruiting", recruiting},
                      {"scouting", scouting},
                      {"development", development}});
  }
  // Joins the row with bars, for example "Old|Head|400000|NULL|NULL|50|50|50". In SQLite a NULL
  // operand makes the whole || result NULL, hence the IFNULL around the two columns that stay
  // empty until a coach is hired by a takeover.
  std::string coach_row(std::int64_t id) {
    return test::query_text(
        connection(),
        "SELECT first_name || '|' || last_name || '|' || salary || '|' || "
        "IFNULL(hired_year, 'NULL') || '|' || IFNULL(hire_prestige, 'NULL') || '|' || "
        "recruiting || '|' || scouting || '|' || development FROM coaches WHERE id = ?1",
        id);
  }
  // A NULL column comes back as nullopt, which the tests read as "no program taken".
  std::optional<std::int64_t> user_program() {
    return connection().query_optional_int("SELECT user_program_id FROM game");
  }
  AppContext context;
};

TEST_F(ChooseProgramTest, TakesTheProgramOverWithTheTrimmedNamesAndSplit) {
  // Tab and newline are trimmed at the ends of a name, although the same characters inside one are
  // refused. The split adds up to 100: 34 + 33 + 33.
  const dispatch::Reply reply = choose(1, "  Ada ", "\tLane\n", 34, 33, 33);
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["user_program_id"], 1);
  EXPECT_EQ(reply.value["can_advance"], true);
  EXPECT_EQ(reply.value["phase"], "preseason");
  // The existing head coach's row is rewritten in place: the salary drops from 400000 to 0, the
  // hiring year is the game's 2027, and 60 is the prestige the program has at that moment. The
  // last three numbers are the split.
  EXPECT_EQ(coach_row(1), "Ada|Lane|0|2027|60|34|33|33");
  EXPECT_EQ(coach_row(2), "Ben|Bay|0|NULL|NULL|50|50|50") << "other coaches are untouched";
  EXPECT_EQ(user_program(), 1);
}

// Runs all refusals against one save without resetting it, so a case that wrote something would
// also show up in the ones after it.
TEST_F(ChooseProgramTest, RefusalsChangeNothing) {
  struct Case {
    const char* label;
    std::int64_t program;
    const char* first;
    const char* last;
    int split[3];
    const char* error;
  };
  const char* split_error = "split all 100 points, 50 at most on any one rating";
  // Each split fails for one reason where possible: {50, 50, 0} adds up to 100 with none above 50,
  // which shows that a rating needs at least one point, and {51, 25, 24} also adds up to 100 but
  // breaks the upper bound. The case with both a bad split and blank names shows that the split is
  // checked first.
  const Case cases[] = {
      {"a zero", 1, "Ada", "Lane", {50, 50, 0}, split_error},
      {"above 50", 1, "Ada", "Lane", {51, 25, 24}, split_error},
      {"sum 99", 1, "Ada", "Lane", {33, 33, 33}, split_error},
      {"sum 120", 1, "Ada", "Lane", {40, 40, 40}, split_error},
      {"negative", 1, "Ada", "Lane", {-1, 51, 50}, split_error},
      {"split before names", 1, " ", "", {50, 50, 0}, split_error},
      {"blank first name", 1, "   ", "Lane", {34, 33, 33}, "enter a first and last name"},
      {"empty last name", 1, "Ada", "", {34, 33, 33}, "enter a first and last name"},
      {"unknown program", 9999, "Ada", "Lane", {34, 33, 33}, "no such program"},
  };
  for (const auto& c : cases) {
    const dispatch::Reply reply =
        choose(c.program, c.first, c.last, c.split[0], c.split[1], c.split[2]);
    EXPECT_EQ(reply.error, c.error) << c.label;
    EXPECT_EQ(user_program(), std::nullopt) << c.label;
    EXPECT_EQ(coach_row(1), "Old|Head|400000|NULL|NULL|50|50|50") << c.label;
  }
}

// A coach's names are bounded like a save's: they are shown in lists and in every reply that
// names the coach.
TEST_F(ChooseProgramTest, CoachNamesAreShortAndHoldNothingInvisible) {
  // Each refusal names the name it is about.
  const char* first_long = "first name is 80 characters at most";
  const char* last_long = "last name is 80 characters at most";
  const char* first_invisible = "first name can't hold control or invisible characters";
  const char* last_invisible = "last name can't hold control or invisible characters";
  struct Case {
    std::string first;
    std::string last;
    const char* error;
  };
  // 81 letters of two bytes each: 162 bytes, but just one character over the bound.
  std::string accented;
  for (int i = 0; i < 81; ++i) accented += "\xc3\xa9";
  // Several cases settle which message wins. With both names too long the first name is reported.
  // A name made only of spaces and invisible characters counts as blank, whereas "Ada" followed by
  // a zero-width space is refused as holding one, so such characters are not trimmed off a real
  // name. A blank first name is also reported ahead of a newline inside the last name.
  const Case cases[] = {
      {std::string(81, 'a'), "Lane", first_long},
      {"Ada", std::string(10 << 20, 'l'), last_long},
      {"Ada", accented, last_long},
      {std::string(81, 'a'), std::string(81, 'l'), first_long},
      {"A\a\u202e"
       "b",
       "Lane", first_invisible},
      {"Ada", "L\nx", last_invisible},
      {"Ada", "La\u2066ne", last_invisible},
      {"Ada\x7f", "Lane", first_invisible},
      {"Ada", "La\u00adne", last_invisible},
      {"Ada\u200b", "Lane", first_invisible},
      {"Ada", "Lane\u200b", last_invisible},
      {"Ada", "\u200dLane", last_invisible},
      {"", "L\nx", "enter a first and last name"},
      {"\u200b", "Lane", "enter a first and last name"},
      {"Ada", " \ufeff\u2060 ", "enter a first and last name"},
  };
  for (const Case& c : cases) {
    const dispatch::Reply reply = test::ask(context, "choose_program",
                                            {{"programId", 1},
                                             {"firstName", c.first},
                                             {"lastName", c.last},
                                             {"recruiting", 34},
                                             {"scouting", 33},
                                             {"development", 33}});
    // Cut to 90 bytes so that a failure doesn't print the last name of ten million letters.
    EXPECT_EQ(reply.error, c.error) << c.first.substr(0, 90) << " " << c.last.substr(0, 90);
    EXPECT_EQ(user_program(), std::nullopt);
  }
  // Takes off one whole letter, which is two bytes, leaving 80 characters in 160 bytes. The table
  // above holds its own copies and isn't affected.
  accented.resize(accented.size() - 2);
  // With two spaces on each side this is 84 characters as sent, so a bound applied before trimming
  // would refuse it.
  const std::string padded = "  " + accented + "  ";
  const dispatch::Reply reply = choose(1, "Ada", padded.c_str(), 34, 33, 33);
  ASSERT_TRUE(reply.ok) << "80 characters, counted after trimming: " << reply.error;
  EXPECT_EQ(coach_row(1), "Ada|" + accented + "|0|2027|60|34|33|33");
}

TEST_F(ChooseProgramTest, ASecondTakeOverIsRefused) {
  ASSERT_TRUE(choose(1, "Ada", "Lane", 34, 33, 33).ok);
  // The second request is valid by itself (50 + 25 + 25 = 100, with 50 still allowed), so the
  // refusal can come only from the program already taken.
  const dispatch::Reply again = choose(2, "Bea", "Moss", 50, 25, 25);
  EXPECT_EQ(again.error, "this save already has a program");
  EXPECT_EQ(user_program(), 1);
  EXPECT_EQ(coach_row(2), "Ben|Bay|0|NULL|NULL|50|50|50");
  EXPECT_EQ(choose(2, "", "Moss", 50, 25, 25).error, "enter a first and last name")
      << "names are checked before the save";
}

// Taking the program and building the answer succeed or fail together. If the writes were kept
// when the answer fails, the caller would see an error and yet find the save taken on the next
// try.
TEST_F(ChooseProgramTest, AnAnswerThatCannotBeBuiltLeavesTheProgramUntaken) {
  // Breaks a column that the answer needs but the checks on the request don't, so the failure
  // comes late.
  connection().exec("UPDATE game SET naming = 'not json';");
  const dispatch::Reply reply = choose(1, "Ada", "Lane", 34, 33, 33);
  ASSERT_FALSE(reply.ok);
  // rfind with position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(reply.error.rfind("save file is damaged: ", 0), 0u) << reply.error;
  EXPECT_EQ(user_program(), std::nullopt);
  EXPECT_EQ(coach_row(1), "Old|Head|400000|NULL|NULL|50|50|50");
}

}  // namespace
}  // namespace app::roster
