// coaching_career and coach_history through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;

// Programs 1 (Alder, prestige 50) and 2 (Birch, 70) in conference 1 ("NORTH"); program 3 (Cedar,
// 40) in conference 2 ("SOUTH"). Coach 1 is the player's head coach at program 1; coach 2 is
// Birch's head coach; coach 3 is a free assistant.
db::Connection& league(AppContext& context, std::optional<std::int64_t> hired_year = 2029,
                       const std::string& phase = "preseason", std::optional<Id> user = 1) {
  // The save goes into the session before the rows are added, so the builder and the later
  // commands work on the same connection.
  db::Connection& connection = test::open_in(context, test::make_career_save(phase, user));
  test::LeagueBuilder builder(connection);
  builder.add({Conference{.id = 1, .abbrev = "NORTH"}, Conference{.id = 2, .abbrev = "SOUTH"}});
  builder.add({Program{.id = 1, .school = "Alder", .prestige = 50},
               Program{.id = 2, .school = "Birch", .prestige = 70},
               Program{.id = 3, .conference_id = 2, .school = "Cedar", .prestige = 40}});
  // Ratings 45 and 55 differ from the 50 recruiting keeps, so swapped fields would show in the
  // reply.
  builder.add({Coach{.id = 1,
                     .program_id = 1,
                     .first_name = "Dana",
                     .last_name = "Reyes",
                     .scouting = 45,
                     .development = 55,
                     .hired_year = hired_year,
                     .points = 3},
               Coach{.id = 2, .program_id = 2, .first_name = "Ed", .last_name = "Moss"},
               Coach{.id = 3, .first_name = "Flo", .last_name = "Pike", .role = "assistant"}});
  return connection;
}

// A graded season of a coach with its season row.
void graded(db::Connection& connection, Id coach, Id program, std::int64_t year,
            const Evaluation& evaluation = {}, const Season& played = {}) {
  // Works on copies and overwrites the coach, program and year, so the evaluation and the season
  // row always match; whatever a caller sets in those fields is ignored. The coach's own row isn't
  // touched, so seasons can be given at a program he no longer leads.
  Evaluation e = evaluation;
  e.coach_id = coach;
  e.program_id = program;
  e.year = year;
  Season s = played;
  s.program_id = program;
  s.year = year;
  test::LeagueBuilder(connection).add(e).add(s);
}

// A failed command is reported, but the test goes on with whatever value came back, so later
// failures may only follow from the first.
Json career(AppContext& context) {
  const dispatch::Reply reply = dispatch::invoke(context, "coaching_career", Json::object());
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

Json history(AppContext& context, std::int64_t coach) {
  const dispatch::Reply reply = dispatch::invoke(context, "coach_history", {{"coachId", coach}});
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Gives the keys in the object's own order. The expected lists aren't alphabetical, so these
// checks rely on Json keeping the order of insertion.
std::vector<std::string> keys(const Json& object) {
  std::vector<std::string> names;
  for (const auto& item : object.items()) names.push_back(item.key());
  return names;
}

// His first season there: his hire year, as his first graded season there will count it (the
// season in play without one).
TEST(CoachingCareer, ANewCoachHasOneCurrentStopFromHisFirstSeasonThere) {
  // A hire year is used as it stands, even when it is next year's 2031; only a missing one falls
  // back to the season in play, 2030.
  for (const auto& [hired, first] :
       {std::pair<std::optional<std::int64_t>, std::int64_t>{kCareerYear + 1, kCareerYear + 1},
        {kCareerYear, kCareerYear},
        {2029, 2029},
        {std::nullopt, kCareerYear}}) {
    test::ScopedDataDir dir;
    AppContext context;
    league(context, hired);
    const Json reply = career(context);
    EXPECT_EQ(keys(reply), (std::vector<std::string>{"name", "seasons", "stops", "turned_down",
                                                     "honors", "reputation", "firing", "coach"}));
    EXPECT_EQ(reply["name"], "Dana Reyes");
    EXPECT_EQ(reply["seasons"], Json::array());
    // A stop without a graded season still appears: its record is zero, both prestige figures are
    // the program's current 50, and last and ended are null because it is still running.
    EXPECT_EQ(reply["stops"].dump(),
              R"([{"program_id":1,"school":"Alder","first":)" + std::to_string(first) +
                  R"(,"last":null,"w":0,"l":0,"titles":0,"omaha":0,"tournaments":0,)"
                  R"("prestige_start":50,"prestige_end":50,"ended":null}])");
    // With no scores to weigh, the reputation is 0 rather than a division by zero weights.
    EXPECT_EQ(reply["reputation"], 0.0);
    EXPECT_EQ(reply["firing"], true);
    EXPECT_EQ(reply["coach"].dump(),
              R"({"recruiting":50,"scouting":45,"development":55,"points":3})");
  }
}

TEST(CoachingCareer, SeasonsStopsAndReputationAfterAMove) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context, kCareerYear);
  // These seasons belong to Cedar although the coach row already says program 1, which makes Cedar
  // a past stop.
  graded(connection, 1, 3, 2027, {.score = 20}, {.finish = "regional", .prestige_before = 38});
  graded(connection, 1, 3, 2028, {.score = 40, .grade = -4.1},
         {.w = 40, .l = 15, .finish = "cws", .rpi_rank = 7});
  graded(connection, 1, 3, 2029, {.expectation = 55, .score = 60, .grade = 7.9, .security = 64},
         {.finish = "champion", .prestige_after = 47});
  // A graded year without its season row is not a season of the career.
  test::LeagueBuilder(connection)
      .add(Evaluation{.coach_id = 1, .year = kCareerYear, .program_id = 1});

  // The expected reputation counts four scores, newest first: 5 * 0.5 + 4 * 60 + 3 * 40 + 2 * 20 =
  // 402.5, over 14, so 28.75. The 0.5 is the score of the 2030 evaluation that has no season row.
  const Json reply = career(context);
  ASSERT_EQ(reply["seasons"].size(), 3u);
  // The goal was the final site: the title went past it and the series reached it, but neither
  // verdict beats its grade's band.
  EXPECT_EQ(reply["seasons"][0].dump(),
            R"({"year":2029,"program_id":3,"school":"Cedar","w":30,"l":20,"finish":"champion",)"
            R"("rpi":null,"expectation":55.0,"score":60.0,"grade":7.9,"verdict":"met",)"
            R"("security":64,"fired":false})");
  // The series reached the goal, but a grade of -4.1 falls just below the band that counts as met.
  EXPECT_EQ(reply["seasons"][1]["verdict"], "fell_short");
  EXPECT_EQ(reply["seasons"][1]["rpi"], 7);
  // Cedar's record sums three seasons: wins 30 + 40 + 30 = 100, losses 20 + 15 + 20 = 55. The
  // champion counts under titles, omaha and tournaments, the cws season under the last two, the
  // regional only under tournaments. Its prestige runs from the value before the first season to
  // the value after the last. With no firing on record, the stop ended as left.
  EXPECT_EQ(reply["stops"].dump(),
            R"([{"program_id":1,"school":"Alder","first":2030,"last":null,"w":0,"l":0,)"
            R"("titles":0,"omaha":0,"tournaments":0,"prestige_start":50,"prestige_end":50,)"
            R"("ended":null},)"
            R"({"program_id":3,"school":"Cedar","first":2027,"last":2029,"w":100,"l":55,)"
            R"("titles":1,"omaha":2,"tournaments":3,"prestige_start":38,"prestige_end":47,)"
            R"("ended":"left"}])");
  // Scores newest first, weights 5, 4, 3 (the graded year without a season row counts too).
  EXPECT_DOUBLE_EQ(reply["reputation"].get<double>(), (5 * 0.5 + 4 * 60 + 3 * 40 + 2 * 20) / 14.0);
}

TEST(CoachingCareer, ReputationWeighsTheNewestScoreMost) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context, 2028);
  graded(connection, 1, 1, 2028, {.score = 40});
  graded(connection, 1, 1, 2029, {.score = 60});
  // The sum is divided by the weights in use, 5 + 4 = 9, so a short career isn't pulled down by
  // years he didn't coach: 460 / 9 is about 51.1.
  EXPECT_DOUBLE_EQ(career(context)["reputation"].get<double>(), (5 * 60 + 4 * 40) / 9.0);
}

// Career's season row and the Evaluation name one verdict for a season: the grade's band,
// lowered by a missed mandate (here a goal of the final site).
TEST(CoachingCareer, ASeasonsVerdictIsTheEvaluations) {
  // The cases sit close to the edges of the bands: 8 exceeds where 7.9 is only met, and -4 is met
  // where -4.1 falls short. A super finish misses the goal, so grades of -2 and 9 both drop to
  // fell_short, while -12.1 is failed with or without the goal. Going past the goal raises
  // nothing: a champion with 3.5 is only met.
  const struct {
    double grade;
    const char* finish;
    const char* verdict;
  } cases[] = {{-2, "super", "fell_short"}, {9, "super", "fell_short"},  {-12.1, "none", "failed"},
               {-6, "cws", "fell_short"},   {7.9, "finals", "met"},      {3.5, "champion", "met"},
               {8, "cws", "exceeded"},      {-4.1, "cws", "fell_short"}, {-12.1, "cws", "failed"},
               {-4, "cws", "met"}};
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context, 2028, "postseason_wrap");
    // The evaluation's conference cards read every program's colours.
    connection.exec("UPDATE programs SET primary_color = '#203040', secondary_color = '#c0d0e0'");
    // The year before has a high grade and a missed goal, so the cap is checked on a past season
    // as well as on the current one.
    graded(connection, 1, 1, kCareerYear - 1, {.grade = 20}, {.finish = "none"});
    graded(connection, 1, 1, kCareerYear, {.grade = c.grade}, {.finish = c.finish});
    const Json seasons = career(context)["seasons"];
    // Stops the test here if a season is missing, because the lines below index both.
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0]["verdict"], c.verdict) << c.grade << " " << c.finish;
    EXPECT_EQ(seasons[0]["grade"], c.grade);
    EXPECT_EQ(seasons[1]["verdict"], "fell_short") << "a missed goal with a grade of 20";
    // The evaluation command judges the season in play, which is why the save is in
    // postseason_wrap and the graded case is the current year.
    const dispatch::Reply evaluation = dispatch::invoke(context, "evaluation", Json::object());
    ASSERT_TRUE(evaluation.ok) << evaluation.error;
    EXPECT_EQ(evaluation.value["verdict"], c.verdict) << c.grade << " " << c.finish;
  }
}

TEST(CoachingCareer, TurnedDownOffersNewestYearThenMostPrestigious) {
  test::ScopedDataDir dir;
  AppContext context;
  // The offers go in oldest first, and Cedar before Birch within 2029, so the expected order can't
  // come from insertion. The accepted and the open offer must not be listed: only a declined one
  // was turned down.
  db::Connection& connection = league(context);
  test::LeagueBuilder(connection)
      .add({JobOffer{.year = 2028, .program_id = 3, .status = "declined"},
            JobOffer{.year = 2029, .program_id = 3, .status = "declined"},
            JobOffer{.year = 2029, .program_id = 2, .status = "declined"},
            JobOffer{.year = 2029, .program_id = 1, .status = "accepted"},
            JobOffer{.year = kCareerYear, .program_id = 2, .status = "open"}});
  EXPECT_EQ(career(context)["turned_down"].dump(),
            R"([{"year":2029,"program_id":2,"school":"Birch","prestige":70},)"
            R"({"year":2029,"program_id":3,"school":"Cedar","prestige":40},)"
            R"({"year":2028,"program_id":3,"school":"Cedar","prestige":40}])");
}

TEST(CoachingCareer, NeedsTheHeadCoachOfThePlayersProgram) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context, 2029, "preseason", std::nullopt);
  // The lambda holds the context by reference, so each call reads the save as it is by then.
  const auto error = [&] {
    return dispatch::invoke(context, "coaching_career", Json::object()).error;
  };
  EXPECT_EQ(error(), "choose a program first");
  connection.exec("UPDATE game SET user_program_id = 3");  // Cedar has no head coach
  // A program without a head coach gets the same message as no program at all.
  EXPECT_EQ(error(), "choose a program first");
}

TEST(CoachHistory, UnknownAndFreeCoaches) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  // Calls the dispatcher directly, because the history helper expects success.
  EXPECT_EQ(dispatch::invoke(context, "coach_history", {{"coachId", 99}}).error, "no such coach");
  // Coach 3's row says assistant, but he is on no staff, so his role is null along with the
  // program and school. His lists are empty arrays, not null.
  EXPECT_EQ(history(context, 3).dump(),
            R"({"name":"Flo Pike","yours":false,"retired":false,"program_id":null,)"
            R"("school":null,"role":null,"seasons":[],"stops":[],"honors":[]})");
}

TEST(CoachHistory, AHeadCoachHiredForNextSeasonStartsHisStopThen) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Hired for next season after three seasons at Cedar, where he was fired.
  connection.exec("UPDATE coaches SET hired_year = 2031 WHERE id = 2");
  // Both graded seasons are at Cedar, while his row already places him at Birch for 2031.
  graded(connection, 2, 3, 2029, {}, {.w = 12, .l = 40, .rpi_rank = 200});
  graded(connection, 2, 3, kCareerYear, {.outcome = "fired"});
  const Json reply = history(context, 2);
  EXPECT_EQ(reply["yours"], false);
  EXPECT_EQ(reply["program_id"], 2);
  EXPECT_EQ(reply["school"], "Birch");
  // Newest first, and without the score, grade, verdict and security that Career shows for a
  // season.
  EXPECT_EQ(reply["seasons"].dump(),
            R"([{"year":2030,"program_id":3,"school":"Cedar","w":30,"l":20,"finish":"none",)"
            R"("rpi":null,"fired":true},)"
            R"({"year":2029,"program_id":3,"school":"Cedar","w":12,"l":40,"finish":"none",)"
            R"("rpi":200,"fired":false}])");
  ASSERT_EQ(reply["stops"].size(), 2u);
  // The coming job leads the list although he hasn't played a season there; its first year is his
  // hire year, not the 2030 in play.
  EXPECT_EQ(reply["stops"][0]["program_id"], 2);
  EXPECT_EQ(reply["stops"][0]["first"], kCareerYear + 1);
  EXPECT_EQ(reply["stops"][0]["last"], nullptr);
  // The reason comes from the last evaluation at Cedar, not from the fact that he has a new job.
  EXPECT_EQ(reply["stops"][1]["ended"], "fired");
}

// A job taken in Season Review starts with next season, in Career and in his history alike,
// before the year turns and after.
TEST(CoachHistory, AJobTakenInSeasonReviewStartsNextSeasonOnBothViews) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context, 2029, "postseason_wrap");
  // Two graded seasons at Alder, 2029 and 2030, give the closed stop its first and last year.
  graded(connection, 1, 1, 2029);
  graded(connection, 1, 1, kCareerYear, {}, {.w = 47, .l = 18});
  test::LeagueBuilder(connection).add(JobOffer{.year = kCareerYear, .program_id = 3});
  // The job is taken through the real command, so the hire year under test is the one that
  // accept_offer writes, 2031.
  const dispatch::Reply taken = dispatch::invoke(context, "accept_offer", {{"programId", 3}});
  ASSERT_TRUE(taken.ok) << taken.error;
  // Both passes use the same save, and the second advances the year to 2031. The stops must not
  // change: a start read from the year in play would be 2030 in the first pass and right only in
  // the second.
  for (const char* turn : {"", "UPDATE game SET year = year + 1, phase = 'preseason'"}) {
    connection.exec(turn);
    const Json stops = career(context)["stops"];
    ASSERT_EQ(stops.size(), 2u) << turn;
    EXPECT_EQ(stops[0]["school"], "Cedar") << turn;
    EXPECT_EQ(stops[0]["first"], kCareerYear + 1) << turn;
    EXPECT_EQ(stops[0]["last"], nullptr) << turn;
    EXPECT_EQ(stops[1]["first"], 2029) << turn;
    EXPECT_EQ(stops[1]["last"], kCareerYear) << turn;
    EXPECT_EQ(stops[1]["ended"], "left") << turn;
    // The two commands must return identical stops, field by field.
    EXPECT_EQ(history(context, 1)["stops"], stops) << turn;
  }
}

// A hire from before the league's first season: his stop starts in his hire year before his first
// grade there and after it, on Career and in his history alike.
TEST(CoachHistory, AnOlderHiresStopKeepsItsFirstYearOnceGraded) {
  test::ScopedDataDir dir;
  AppContext context;
  // Coach 1 was hired in 2024 and coach 2 in 2022, but no season row exists for those years, so
  // the first year can't be taken from the oldest graded season.
  db::Connection& connection = league(context, 2024);
  connection.exec("UPDATE coaches SET hired_year = 2022 WHERE id = 2");
  // The ungraded pass must come first, because the rows added in the second are never removed.
  for (const bool graded_now : {false, true}) {
    if (graded_now) {
      // Seasons at the school are counted with both ends: 2024 to 2030 is 7, and for coach 2
      // below, 2022 to 2030 is 9. Without the count, the grade would suggest a start in 2030.
      graded(connection, 1, 1, kCareerYear, {.seasons = kCareerYear - 2024 + 1});
      graded(connection, 2, 2, kCareerYear, {.seasons = kCareerYear - 2022 + 1});
    }
    const Json mine = career(context)["stops"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["first"], 2024) << graded_now;
    EXPECT_EQ(history(context, 1)["stops"], mine) << graded_now;
    const Json his = history(context, 2)["stops"];
    ASSERT_EQ(his.size(), 1u);
    EXPECT_EQ(his[0]["first"], 2022) << graded_now;
    // A grade for the current year doesn't close the stop while he still leads the program.
    EXPECT_EQ(his[0]["last"], nullptr) << graded_now;
  }
}

// A head coach who goes on to a staff as an assistant, at his old school or another: his stops
// are his head jobs, the last one ended as it ended, while he is shown where he is now.
TEST(CoachHistory, AnAssistantsPostIsNoStop) {
  struct Case {
    std::string outcome;
    Id staff;
    std::string ended;
  };
  // Each outcome is tried at his old school, 2, and at another, 3. Moving to a staff after being
  // kept reads as left; after a firing it stays fired.
  const Case cases[] = {
      {"fired", 2, "fired"}, {"fired", 3, "fired"}, {"kept", 2, "left"}, {"kept", 3, "left"}};
  for (const Case& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context);
    graded(connection, 2, 2, 2029);
    graded(connection, 2, 2, kCareerYear, {.seasons = 2, .outcome = c.outcome});
    // Runs after the grading, so his head job is known only from the evaluations; the row itself
    // now holds an assistant with no hire year.
    connection.exec("UPDATE coaches SET program_id = " + std::to_string(c.staff) +
                    ", role = 'assistant', hired_year = NULL WHERE id = 2");
    const std::string label = c.outcome + " " + std::to_string(c.staff);
    const Json reply = history(context, 2);
    EXPECT_EQ(reply["program_id"], c.staff) << label;
    EXPECT_EQ(reply["school"], c.staff == 2 ? "Birch" : "Cedar") << label;
    // Staying at Birch as an assistant must neither add a second stop nor keep the first one open.
    ASSERT_EQ(reply["stops"].size(), 1u) << label;
    EXPECT_EQ(reply["stops"][0]["school"], "Birch") << label;
    EXPECT_EQ(reply["stops"][0]["first"], 2029) << label;
    EXPECT_EQ(reply["stops"][0]["last"], kCareerYear) << label;
    EXPECT_EQ(reply["stops"][0]["ended"], c.ended) << label;
  }
  // An assistant who never led a program has no stop.
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Coach 3 now has a program but no evaluation, and a post on a staff alone makes no stop.
  connection.exec("UPDATE coaches SET program_id = 3 WHERE id = 3");
  EXPECT_EQ(history(context, 3)["stops"], Json::array());
}

// The school he is at comes with the post he holds there: a head coach fired to an assistant's
// post, at his old school or another, is shown as the assistant he is.
TEST(CoachHistory, ThePostHeHoldsComesWithTheSchool) {
  // The expected values are Json rather than strings and ids, so that a case can expect null.
  struct Case {
    std::string update;
    Json program_id;
    Json school;
    Json role;
  };
  // The first case leaves him head coach despite the fired evaluation: the role follows his row,
  // not his last outcome. In the fourth the row still says assistant, but without a program there
  // is no post to show, so the role is null.
  const Case cases[] = {
      {"", 2, "Birch", "head"},
      {"UPDATE coaches SET role = 'assistant' WHERE id = 2", 2, "Birch", "assistant"},
      {"UPDATE coaches SET program_id = 3, role = 'assistant' WHERE id = 2", 3, "Cedar",
       "assistant"},
      {"UPDATE coaches SET program_id = NULL, role = 'assistant' WHERE id = 2", nullptr, nullptr,
       nullptr},
      {"UPDATE coaches SET program_id = NULL, retired = 1 WHERE id = 2", nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Names the case in every failure below, since the checks carry no label of their own.
    SCOPED_TRACE(c.update);
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context);
    graded(connection, 2, 2, kCareerYear, {.outcome = "fired"});
    connection.exec(c.update);
    const Json reply = history(context, 2);
    // Fixes the keys and their order for a coach with or without a post, so the fields are null
    // rather than absent.
    EXPECT_EQ(keys(reply),
              (std::vector<std::string>{"name", "yours", "retired", "program_id", "school", "role",
                                        "seasons", "stops", "honors"}));
    EXPECT_EQ(reply["program_id"], c.program_id);
    EXPECT_EQ(reply["school"], c.school);
    EXPECT_EQ(reply["role"], c.role);
  }
}

TEST(CoachHistory, YoursOnlyForThePlayersHeadCoach) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  EXPECT_EQ(history(context, 1)["yours"], true);
  EXPECT_EQ(history(context, 2)["yours"], false);
  // Without a player's program the history still answers, unlike coaching_career, and nobody is
  // his.
  connection.exec("UPDATE game SET user_program_id = NULL");
  EXPECT_EQ(history(context, 1)["yours"], false);
}

TEST(CoachHistory, ARetiredCoachsStopsAreClosed) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // His row no longer names a program, so the stop at Birch can come only from the two
  // evaluations.
  connection.exec("UPDATE coaches SET program_id = NULL, retired = 1 WHERE id = 2");
  graded(connection, 2, 2, 2028);
  graded(connection, 2, 2, 2029, {.outcome = "retired"});
  const Json reply = history(context, 2);
  EXPECT_EQ(reply["retired"], true);
  EXPECT_EQ(reply["program_id"], nullptr);
  ASSERT_EQ(reply["stops"].size(), 1u);
  // Closed by his last graded season, 2029, not by the 2030 in play.
  EXPECT_EQ(reply["stops"][0]["last"], 2029);
  EXPECT_EQ(reply["stops"][0]["ended"], "retired") << "as the carousel tells it";
}

TEST(CoachHistory, HonorsNewestFirstTheNationalAwardBeforeTheConferences) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // An award without a conference is the national one. The 2029 conference award goes in before
  // the national one, so the order expected below needs the sort.
  test::LeagueBuilder(connection)
      .add({CoachAward{.year = 2028, .conference_id = 1, .coach_id = 2, .program_id = 2},
            CoachAward{.year = 2029, .conference_id = 1, .coach_id = 2, .program_id = 2},
            CoachAward{.year = 2029, .coach_id = 2, .program_id = 2},
            // A finalist's place is no honor.
            CoachAward{.year = 2027, .rank = 2, .coach_id = 2, .program_id = 2}});
  // A national honor has a null conference; the others carry the conference's abbreviation, not
  // its id.
  EXPECT_EQ(history(context, 2)["honors"].dump(),
            R"([{"year":2029,"program_id":2,"school":"Birch","conference":null},)"
            R"({"year":2029,"program_id":2,"school":"Birch","conference":"NORTH"},)"
            R"({"year":2028,"program_id":2,"school":"Birch","conference":"NORTH"}])");
}

TEST(CoachingCareer, NamesTheCoachsOwnAwardsAsHisHistoryDoes) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Coach 2's national award is in the same save and must not appear among the player's honors.
  test::LeagueBuilder(connection)
      .add({CoachAward{.year = 2028, .conference_id = 1, .coach_id = 1, .program_id = 1},
            CoachAward{.year = 2029, .coach_id = 2, .program_id = 2}});
  const Json honors = career(context)["honors"];
  EXPECT_EQ(honors.dump(),
            R"([{"year":2028,"program_id":1,"school":"Alder","conference":"NORTH"}])");
  // Career and history must agree on the whole list, so a change to how one of them names an honor
  // has to reach the other.
  EXPECT_EQ(honors, history(context, 1)["honors"]);
}

}  // namespace
}  // namespace app::career
