/*
 * Runs the career_pennants command against save files and checks which titles it answers, in what
 * order and with what wording. Tests write saves into a scoped data folder, fill them with bracket
 * and season rows given as SQL text, then invoke the command through the dispatcher. It is called
 * with an empty object and so names no save: the answer draws on the whole saves folder, and
 * another save added to a test can change its expected list. Rows are mostly compared as short
 * "kind year conference" texts, which check selection and order at once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/dispatch/invoke.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;

namespace fs = std::filesystem;

// Program 10 (conference 1, LAKE) is the player's. Conference 4 runs tournament bracket 41.
std::string bracket(int id, int year, const char* stage, int number,
                    std::initializer_list<int> field, const char* champion) {
  // The champion is text so that "NULL" can stand for an undecided bracket where an id such as
  // "10" names a winner. The result is SQL text too, so a test can join many rows with + and run
  // them in one exec. Ids are numbered by hand within a save; two saves may use the same ones.
  return league::sql(league::Bracket{.id = id,
                                     .year = year,
                                     .stage = stage,
                                     .number = number,
                                     .champion_id = league::nullable(champion),
                                     .field = {field.begin(), field.end()}});
}

std::string season(int year, int conf_rank, const char* conference = "NULL", int program = 10) {
  // The win and prestige figures are fixed, as the tests vary just the year, rank, conference and
  // program. Left at "NULL", the conference is missing from the season itself, and the answer then
  // has to use the program's present one.
  return league::sql(league::Season{.program_id = program,
                                    .year = year,
                                    .w = 40,
                                    .l = 20,
                                    .conf_w = 20,
                                    .conf_l = 10,
                                    .conf_rank = conf_rank,
                                    .prestige_before = 50,
                                    .prestige_after = 52,
                                    .conference_id = league::nullable(conference)});
}

// Gives a test its own data folder and context, along with helpers to make a save and to read the
// command's answer.
class PennantsTest : public ::testing::Test {
 protected:
  fs::path saves() const { return data.data() / "saves"; }
  // Adds conference 4 to the fixture, so that tournament bracket 41 has a conference to be named
  // after. A caller that uses the result within one statement closes the connection at the end of
  // that statement; one that stores it keeps the save open while the command runs. Passing
  // std::nullopt makes a save with no program chosen.
  db::Connection save(const std::string& id, std::optional<std::int64_t> program = 10) {
    auto connection = test::make_fixture_save(saves() / (id + ".sqlite"), "preseason", program);
    test::LeagueBuilder(connection).add(league::Conference{4, "Mountain League", "MTN"});
    return connection;
  }
  Json pennants() {
    dispatch::Reply reply = dispatch::invoke(context, "career_pennants", Json::object());
    // A failed reply is reported but doesn't stop the test, because gtest's ASSERT macros can't be
    // used in a function that returns a value.
    EXPECT_TRUE(reply.ok) << reply.error;
    return reply.value;
  }
  // "kind year conference" of each pennant, in answer order.
  std::vector<std::string> summary(const Json& rows) {
    std::vector<std::string> result;
    // A null conference is spelled "null", since reading it as a string would throw and hide the
    // comparison that should show it.
    for (const auto& row : rows)
      result.push_back(
          row["kind"].get<std::string>() + " " + std::to_string(row["year"].get<int>()) + " " +
          (row["conference"].is_null() ? "null" : row["conference"].get<std::string>()));
    return result;
  }
  // Declared before the context, so the folder is set up first and outlives it.
  test::ScopedDataDir data;
  AppContext context;
};

TEST_F(PennantsTest, DeepRunsTournamentsAndConferenceTitles) {
  save("career").exec(
      // 2027: reached the series and won the final: one national pennant, no cws.
      bracket(1, 2027, "cws", 1, {10, 11}, "NULL") + bracket(2, 2027, "final", 1, {10, 20}, "10") +
      // 2028: lost the final; 2029: reached the series only; 2030: the final is undecided.
      bracket(3, 2028, "final", 1, {20, 10}, "20") + bracket(4, 2029, "cws", 1, {10, 21}, "21") +
      bracket(5, 2030, "final", 1, {10, 21}, "NULL") +
      // A conference tournament won (number 41: conference 4), one lost, one of an unknown
      // conference.
      bracket(6, 2028, "conference", 41, {10, 11}, "10") +
      bracket(7, 2029, "conference", 11, {10, 11}, "11") +
      bracket(8, 2030, "conference", 91, {10, 11}, "10") +
      // A regional won counts for nothing; neither do other programs' titles.
      bracket(9, 2031, "regional", 1, {10, 11}, "10") +
      bracket(10, 2031, "final", 1, {11, 20}, "11") +
      // Conference titles: the season's own conference, else the program's present one.
      season(2027, 1, "2") + season(2028, 2, "1") + season(2029, 1) + season(2029, 1, "4", 11));

  // The kinds rank national, cws, tournament, conference, with the newest year first inside each.
  // A final reached counts as a cws even without a cws bracket, as in 2028 and 2030. Bracket 41
  // gives conference 4, MTN; bracket 91 points to a conference 9 that the save lacks, so 2030
  // falls back to LAKE. The 2029 season has no conference and also gives LAKE, while 2027 names
  // conference 2, RVL.
  EXPECT_EQ(summary(pennants()), (std::vector<std::string>{
                                     "national 2027 LAKE", "cws 2030 LAKE", "cws 2029 LAKE",
                                     "cws 2028 LAKE", "tournament 2030 LAKE", "tournament 2028 MTN",
                                     "conference 2029 LAKE", "conference 2027 RVL"}));
  // Comparing the dumped text fixes the order of the members as well as their values.
  Json first = pennants().at(0);
  EXPECT_EQ(
      first.dump(),
      R"({"series_name":"Championship Series","kind":"national","year":2027,"school":"Alder State",)"
      R"("nickname":"Owls","conference":"LAKE","primary_color":"#112233","secondary_color":"#445566"})");
}

// With pods, conference 1 has brackets 11 and 12 for the pods and 10 for their final. A bracket 11
// won is then no title by itself, unlike the lone bracket 41 in the test above, which had no
// second pod beside it.
TEST_F(PennantsTest, TwoPodTournamentsAreWonOnlyThroughTheirFinal) {
  save("pods").exec(
      // 2028: won pod 1, lost the pods' final (number 10) to pod 2's winner: no pennant.
      bracket(1, 2028, "conference", 11, {10, 20}, "10") +
      bracket(2, 2028, "conference", 12, {11, 21}, "11") +
      bracket(3, 2028, "conference", 10, {10, 11}, "11") +
      // 2029: won pod 1 and the final: one pennant for one title.
      bracket(4, 2029, "conference", 11, {10, 20}, "10") +
      bracket(5, 2029, "conference", 12, {11, 21}, "11") +
      bracket(6, 2029, "conference", 10, {10, 11}, "10") +
      // 2030: won pod 1, the final not yet drawn.
      bracket(7, 2030, "conference", 11, {10, 20}, "10") +
      bracket(8, 2030, "conference", 12, {11, 21}, "NULL"));
  // In 2029 program 10 is champion of both bracket 11 and bracket 10, yet gets a single row.
  EXPECT_EQ(summary(pennants()), std::vector<std::string>{"tournament 2029 LAKE"});
}

TEST_F(PennantsTest, SavesAreMergedByKindThenNewestYear) {
  save("one").exec(bracket(1, 2027, "final", 1, {10, 11}, "10") + season(2029, 1, "1"));
  // This connection stays open during the call, so its rows have to be readable by the command
  // before the save is closed.
  auto two = save("two", 11);
  two.exec(bracket(1, 2030, "final", 1, {11, 20}, "11") +
           bracket(2, 2028, "cws", 1, {11, 20}, "20") + season(2027, 1, "1", 11) +
           "UPDATE game SET naming = '{\"series\":\"The Big Show\"}';");
  Json rows = pennants();
  // Kind outranks year across saves: the cws of 2028 comes before the conference title of 2029,
  // though they are from different saves.
  EXPECT_EQ(summary(rows),
            (std::vector<std::string>{"national 2030 LAKE", "national 2027 LAKE", "cws 2028 LAKE",
                                      "conference 2029 LAKE", "conference 2027 LAKE"}));
  // The naming set in one save changes the series name of that save's rows alone; the row from the
  // other save keeps the default.
  EXPECT_EQ(rows[0]["series_name"], "The Big Show");
  EXPECT_EQ(rows[0]["school"], "Birch College");
  EXPECT_TRUE(rows[0]["secondary_color"].is_null());
  EXPECT_EQ(rows[1]["series_name"], "Championship Series");
}

TEST_F(PennantsTest, TheWallFollowsTheCoachThroughHisStops) {
  auto connection = save("moved");
  // Coach 1 led Cedar Tech (20) in 2027 and 2028, was fired, and has led Alder State (10) since
  // 2029; Birch College (11) was an offer he never took.
  test::LeagueBuilder(connection)
      .add({league::Coach{.id = 1, .program_id = 10, .hired_year = 2029},
            league::Coach{.id = 2, .program_id = 20}})
      .add({league::Evaluation{.coach_id = 1, .year = 2027, .program_id = 20},
            league::Evaluation{.coach_id = 1, .year = 2028, .program_id = 20, .outcome = "fired"},
            league::Evaluation{.coach_id = 1, .year = 2029, .program_id = 10},
            league::Evaluation{.coach_id = 1, .year = 2030, .program_id = 10}});
  // The evaluations say which program he led in a past year. There is none for 2031, so that year
  // goes to the program he leads now, and Alder's final counts. In 2029 his evaluation is at
  // Alder, which rules out Cedar's conference title of the same year.
  connection.exec(
      // Alder's title before he came is not his; Cedar's titles while he led it are.
      bracket(1, 2026, "final", 1, {10, 21}, "10") + bracket(2, 2028, "final", 1, {20, 21}, "20") +
      bracket(3, 2027, "conference", 21, {20, 21}, "20") +
      // Cedar's run after he left is not his; Alder's since he came, this year's too, are.
      bracket(4, 2029, "cws", 1, {20, 21}, "21") + bracket(5, 2031, "final", 1, {10, 21}, "10") +
      season(2030, 1, "1") + season(2028, 1, "2", 20) + season(2029, 1, "2", 20) +
      season(2027, 1, "1", 11));
  const Json rows = pennants();
  EXPECT_EQ(summary(rows), (std::vector<std::string>{"national 2031 LAKE", "national 2028 RVL",
                                                     "tournament 2027 RVL", "conference 2030 LAKE",
                                                     "conference 2028 RVL"}));
  // The school is checked apart from the summary, because a row must show the program that won the
  // title and not the one he leads today.
  std::vector<std::string> schools;
  for (const auto& row : rows) schools.push_back(row["school"].get<std::string>());
  EXPECT_EQ(schools, (std::vector<std::string>{"Alder State", "Cedar Tech", "Cedar Tech",
                                               "Alder State", "Cedar Tech"}));
  EXPECT_EQ(rows[1]["nickname"], "Comets");
  EXPECT_TRUE(rows[1]["primary_color"].is_null());
}

TEST_F(PennantsTest, OlderSchemasReadWithoutTheLaterColumns) {
  // Before seasons.conference_id: the present conference; before game.naming: the old series name.
  test::make_old_save(saves() / "v23.sqlite", 23, "preseason", 20, "Old");
  {
    // The row sets neither a rank nor a conference. Its default rank has to count as first place
    // for 2023 to be listed, and RVL comes from the program's present conference.
    auto connection = db::Connection::open((saves() / "v23.sqlite").string());
    test::LeagueBuilder(connection)
        .add(league::Season{.program_id = 20,
                            .year = 2023,
                            .w = 40,
                            .l = 20,
                            .conf_w = 20,
                            .conf_l = 10,
                            .prestige_before = 50,
                            .prestige_after = 52});
  }
  test::make_old_save(saves() / "v30.sqlite", 30, "preseason", 21, "Newer");
  {
    auto connection = db::Connection::open((saves() / "v30.sqlite").string());
    // This schema already has the season's own conference, so conference 1 is read from the row
    // and gives LAKE.
    connection.exec(season(2022, 1, "1", 21));
  }
  Json rows = pennants();
  EXPECT_EQ(summary(rows),
            (std::vector<std::string>{"conference 2023 RVL", "conference 2022 LAKE"}));
  for (const auto& row : rows) EXPECT_EQ(row["series_name"], "College World Series");
}

TEST_F(PennantsTest, SavesWithoutTitlesOrUnreadableGiveNothingAndTheRestStill) {
  // Four files, one of which may answer: the second has no program chosen, the third holds a title
  // but a naming that doesn't parse, and the last is no database.
  save("good").exec(season(2027, 1, "1"));
  save("no-program", std::nullopt).exec(season(2027, 1, "1"));
  save("bad-naming").exec(season(2028, 1, "1") + "UPDATE game SET naming = 'not json';");
  std::ofstream(saves() / "junk.sqlite")
      << "this is not a database, just some text long enough to matter";
  // Bad naming costs that save its 2028 title as well: the save is dropped whole, not listed with
  // a default name.
  EXPECT_EQ(summary(pennants()), std::vector<std::string>{"conference 2027 LAKE"});

  // Read after the command has run, as it is the call that writes these entries.
  std::ifstream in(data.logs() / "app.log");
  std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(log.find("junk.sqlite"), std::string::npos) << log;
  EXPECT_NE(log.find("bad-naming.sqlite: save file is damaged: "), std::string::npos) << log;
}

// No save is made here, and the reply must still succeed, which pennants() checks, with an empty
// array and not null.
TEST_F(PennantsTest, NoSavesFolder) { EXPECT_EQ(pennants(), Json::array()); }

}  // namespace
}  // namespace app
