// evaluation through the dispatcher: the grade, bands, offers, carousel and invitations of the
// player's Season Review.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/rules_store.hpp"
#include "engine/career/formulas.hpp"
#include "engine/finance/program_location.hpp"
#include "engine/finance/yearly_books.hpp"
#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;

// NORTH (1): Alder 1 (the player's, prestige 50), 2, 3. SOUTH (2): Dune 4 (70), Elm 5 (60),
// Fir 6 (60). WEST (3): 7, 8 (prestige 80). Coach 1 is the player's, graded this year at Alder;
// Dune's coach 4 retired, Elm's coach 5 was fired, coach 7 was kept. Dune, Elm and Fir offered
// him their jobs; Fir played no season.
db::Connection& league(AppContext& context, const std::string& phase = "postseason_wrap") {
  // The save is opened inside the context, so a row changed through the returned connection is
  // seen by the next command sent to that context. The default phase is the one in which the
  // command answers.
  db::Connection& connection = test::open_in(context, test::make_career_save(phase, 1));
  test::LeagueBuilder builder(connection);
  builder.add({Conference{.id = 1, .name = "North League", .abbrev = "NORTH"},
               Conference{.id = 2, .name = "South League", .abbrev = "SOUTH"},
               Conference{.id = 3, .name = "West League", .abbrev = "WEST"}});
  std::vector<Program> programs = {
      Program{.id = 1, .school = "Alder", .prestige = 50},
      Program{.id = 2, .school = "Ash", .lat = 31, .prestige = 40},
      Program{.id = 3, .school = "Aspen", .lat = 32, .prestige = 30},
      Program{.id = 4,
              .conference_id = 2,
              .school = "Dune",
              .nickname = "Dogs",
              .lat = 40,
              .prestige = 70},
      Program{.id = 5, .conference_id = 2, .school = "Elm", .lat = 41, .prestige = 60},
      Program{.id = 6, .conference_id = 2, .school = "Fir", .lat = 42, .prestige = 60},
      Program{.id = 7, .conference_id = 3, .school = "Gum", .lon = -120, .prestige = 80},
      Program{.id = 8, .conference_id = 3, .school = "Hazel", .lon = -121, .prestige = 80}};
  for (Program& program : programs) {  // the program cards read every program's colours
    program.primary_color = "#203040";
    program.secondary_color = "#c0d0e0";
  }
  for (const Program& program : programs) builder.add(program);
  // Coaches 4 and 5 have no program on their own rows any more. Only their evaluations tell where
  // they worked, so the carousel depends on those.
  builder.add({Coach{.id = 1,
                     .program_id = 1,
                     .first_name = "Dana",
                     .last_name = "Reyes",
                     .hired_year = 2028,
                     .points = 4},
               Coach{.id = 4, .first_name = "Gil", .last_name = "Hart", .retired = true},
               Coach{.id = 5, .first_name = "Ike", .last_name = "Ford", .role = "assistant"},
               Coach{.id = 7, .program_id = 7, .first_name = "Jo", .last_name = "Lee"}});
  // The player's figures agree with each other: 70.25 - 61.5 = 8.75, and a coach hired in 2028 is
  // in his third season in 2030.
  builder.add(
      {Evaluation{.coach_id = 1,
                  .year = kCareerYear,
                  .program_id = 1,
                  .expectation = 61.5,
                  .score = 70.25,
                  .grade = 8.75,
                  .security = 63,
                  .seasons = 3,
                  .points = 12},
       Evaluation{
           .coach_id = 4, .year = kCareerYear, .program_id = 4, .seasons = 9, .outcome = "retired"},
       Evaluation{
           .coach_id = 5, .year = kCareerYear, .program_id = 5, .seasons = 4, .outcome = "fired"},
       Evaluation{.coach_id = 7, .year = kCareerYear, .program_id = 7}});
  builder.add({Season{.program_id = 1,
                      .year = kCareerYear,
                      .w = 41,
                      .l = 19,
                      .finish = "super",
                      .rpi_rank = 12},
               Season{.program_id = 4, .year = kCareerYear, .w = 35, .l = 22, .finish = "cws"},
               Season{.program_id = 5, .year = kCareerYear, .w = 20, .l = 35}});
  // Inserted from the highest program id down, the reverse of the order expected in the reply, so
  // insertion order cannot pass for sorting.
  builder.add({JobOffer{.year = kCareerYear, .program_id = 6},
               JobOffer{.year = kCareerYear, .program_id = 5},
               JobOffer{.year = kCareerYear, .program_id = 4}});
  return connection;
}

// Hands back the whole reply for tests that look at the error text; view() serves those that need
// the value.
dispatch::Reply evaluate(AppContext& context) {
  return dispatch::invoke(context, "evaluation", Json::object());
}

// A failed reply is reported with EXPECT because gtest's ASSERT macros need a function returning
// void. The value is returned even then, so later checks in the same test may fail as a
// consequence.
Json view(AppContext& context) {
  const dispatch::Reply reply = evaluate(context);
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Starts from default rules and changes two of them, so every other rule is stored at its default.
void set_rules(db::Connection& connection, std::uint8_t promotion, bool invites) {
  engine::Rules rules;
  rules.promotion = promotion;
  rules.conference_invites = invites;
  test::run_step(connection, [&](db::Transaction& t) { save::store_rules(t, rules); });
}

TEST(Evaluation, OnlyDuringSeasonReviewAndWithAGradedHeadCoach) {
  // Each phase gets its own directory and context. The context is declared last and is therefore
  // destroyed first.
  for (const char* phase : {"postseason", "program_investment", "preseason"}) {
    test::ScopedDataDir dir;
    AppContext context;
    league(context, phase);
    EXPECT_EQ(evaluate(context).error, "evaluations come with Season Review") << phase;
  }
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  connection.exec("UPDATE game SET user_program_id = 2");  // no head coach there
  EXPECT_EQ(evaluate(context).error, "choose a program first");
  // With the player back at Alder his head coach is found again, so the missing evaluation alone
  // causes the second message.
  connection.exec(
      "UPDATE game SET user_program_id = 1; DELETE FROM evaluations WHERE "
      "coach_id = 1");
  EXPECT_EQ(evaluate(context).error, "no evaluation this season");
}

TEST(Evaluation, TheGradeAndTheFiguresBehindIt) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  const Json reply = view(context);
  std::vector<std::string> keys;
  // The expected list is not alphabetical. This pins the order in which the keys are written and
  // works only while Json keeps insertion order.
  for (const auto& item : reply.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"year",
                                            "school",
                                            "expectation",
                                            "score",
                                            "goal",
                                            "rpi",
                                            "finish",
                                            "w",
                                            "l",
                                            "class_rank",
                                            "expected_class_rank",
                                            "recruiting",
                                            "grade",
                                            "verdict",
                                            "grades",
                                            "security_before",
                                            "security",
                                            "status",
                                            "seasons",
                                            "fired",
                                            "firing",
                                            "moved_to",
                                            "offers",
                                            "invites",
                                            "carousel",
                                            "points",
                                            "coach"}));
  // 61.5 is the expectation stored by league(). The goal is computed again with the engine's
  // function, so the test holds the command to that result without fixing the formula.
  const auto goal = engine::career::expected_goal(8, 64, 61.5);
  EXPECT_EQ(reply["goal"]["kind"], std::string(engine::career::goal_kind_text(goal.kind)));
  EXPECT_EQ(reply["goal"]["rpi"], goal.rpi);
  EXPECT_EQ(reply["year"], kCareerYear);
  EXPECT_EQ(reply["school"], "Alder");
  EXPECT_EQ(reply["rpi"], 12);
  EXPECT_EQ(reply["finish"], "super");
  EXPECT_EQ(reply["w"], 41);
  EXPECT_EQ(reply["class_rank"], nullptr);
  EXPECT_EQ(reply["recruiting"], nullptr);
  // A grade that exceeded, but a super regional short of the goal: the mandate was missed.
  EXPECT_EQ(reply["verdict"], "fell_short");
  // His first graded season at the program: one grade and no earlier security.
  EXPECT_EQ(reply["grades"].dump(), "[8.75]");
  // With no earlier grade at this program, 50 stands in for the security before the season.
  EXPECT_EQ(reply["security_before"], 50);
  EXPECT_EQ(reply["status"], "secure");
  // Read from the evaluation row: the answer is 3 although the table holds a single graded season
  // for him.
  EXPECT_EQ(reply["seasons"], 3);
  EXPECT_EQ(reply["fired"], false);
  EXPECT_EQ(reply["moved_to"], nullptr);
  EXPECT_EQ(reply["points"], 12);
  EXPECT_EQ(reply["coach"].dump(),
            R"({"recruiting":50,"scouting":50,"development":50,"points":4})");
}

TEST(Evaluation, TheFourNewestGradesAndThePreviousSecurity) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Every earlier year gets values that identify it: grade -1 and security 41 belong to 2029,
  // grade -5 and security 45 to 2025.
  for (int back = 1; back <= 5; ++back)
    test::LeagueBuilder(connection)
        .add(Evaluation{.coach_id = 1,
                        .year = kCareerYear - back,
                        .program_id = 1,
                        .grade = -1.0 * back,
                        .security = 40 + back});
  // Graded elsewhere, or later: not his grades here.
  test::LeagueBuilder(connection)
      .add(Evaluation{.coach_id = 1, .year = kCareerYear - 6, .program_id = 2, .grade = 99});
  const Json reply = view(context);
  // Newest first and cut off at four: this year's grade and three of the five earlier ones, so -4
  // and -5 drop out.
  EXPECT_EQ(reply["grades"].dump(), "[8.75,-1.0,-2.0,-3.0]");
  // The security of 2029, the latest evaluation before this one.
  EXPECT_EQ(reply["security_before"], 41);
}

// The cases sit on both sides of the limits. Security 60 and 59 separate secure from stable, 35
// and 34 stable from hot seat, 15 and 14 hot seat from danger. Grades 8 and 7.99 separate exceeded
// from met when the goal is reached.
TEST(Evaluation, VerdictAndSecurityBands) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // The goal is the final site: a super regional misses it, the series reaches it. A reached
  // goal keeps the grade's band; a missed one falls short at best.
  const struct {
    double grade;
    const char* finish;
    const char* verdict;
    std::int64_t security;
    const char* status;
  } cases[] = {
      {8, "cws", "exceeded", 60, "secure"},         {7.99, "cws", "met", 59, "stable"},
      {-12.5, "cws", "failed", 35, "stable"},       {8, "super", "fell_short", 34, "hot_seat"},
      {-12, "super", "fell_short", 15, "hot_seat"}, {-12.5, "super", "failed", 14, "danger"}};
  // One save serves all the cases. Each pass overwrites the grade, the security and the finish, so
  // nothing from the previous case remains in the values under test.
  for (const auto& c : cases) {
    // Score and expectation stay at 70.25 and 61.5, so the verdict has to follow the stored grade
    // and not a difference worked out again from those two.
    db::Statement update =
        connection.prepare("UPDATE evaluations SET grade = ?1, security = ?2 WHERE coach_id = 1");
    update.bind_all(c.grade, c.security).run();
    db::Statement finish =
        connection.prepare("UPDATE seasons SET finish = ?1 WHERE program_id = 1");
    finish.bind_all(std::string(c.finish)).run();
    const Json reply = view(context);
    // The verdicts in the table hold only while an expectation of 61.5 leads to this goal. If the
    // goal formula changes, the test stops here instead of failing on verdicts that look
    // unrelated.
    ASSERT_EQ(reply["goal"]["kind"], "omaha");
    EXPECT_EQ(reply["verdict"], c.verdict) << c.grade << " " << c.finish;
    EXPECT_EQ(reply["status"], c.status) << c.security;
  }
}

TEST(Evaluation, OffersTellWhyThePostIsOpen) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // A single player is enough to give Dune a team rating above 0. Elm has no players and is
  // expected at exactly 0 below.
  test::LeagueBuilder(connection)
      .add({Player{.id = 40,
                   .program_id = 4,
                   .contact = 700,
                   .power = 700,
                   .eye = 700,
                   .speed = 700,
                   .c_glove = 700,
                   .if_glove = 700,
                   .of_glove = 700,
                   .arm = 700}});
  const Json offers = view(context)["offers"];
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_EQ(offers[0]["program_id"], 4);
  EXPECT_EQ(offers[0]["nickname"], "Dogs");
  EXPECT_EQ(offers[0]["conference"], "SOUTH");
  EXPECT_GT(offers[0]["team_ovr"].get<int>(), 0);
  EXPECT_EQ(offers[0]["finish"], "cws");
  // The reason comes from this year's evaluation of the coach who left Dune, whose outcome is
  // retired.
  EXPECT_EQ(offers[0]["opened"], "retired");
  EXPECT_EQ(offers[0]["status"], "open");
  // Equal prestige: the lower id first.
  EXPECT_EQ(offers[1].dump(),
            R"({"program_id":5,"school":"Elm","nickname":"Team","conference":"SOUTH",)"
            R"("prestige":60,"team_ovr":0,"w":20,"l":35,"finish":"none","opened":"fired",)"
            R"("status":"open"})");
  // No season row and no departed coach on record.
  EXPECT_EQ(offers[2]["program_id"], 6);
  // A missing season row must read as no wins, no losses and no finish; it must not drop the offer
  // or make the command fail.
  EXPECT_EQ(offers[2]["w"], 0);
  EXPECT_EQ(offers[2]["l"], 0);
  EXPECT_EQ(offers[2]["finish"], "none");
  // No evaluation names Fir this year, so nothing tells a retirement from a firing, and the reply
  // falls back to fired.
  EXPECT_EQ(offers[2]["opened"], "fired");
}

TEST(Evaluation, CarouselListsTheDeparturesMostPrestigiousFirst) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  // Coach 7 and the player's coach were kept and so do not appear. The comparison is on the exact
  // text, which makes key order and value types part of the check.
  EXPECT_EQ(view(context)["carousel"].dump(),
            R"([{"program_id":4,"school":"Dune","prestige":70,"coach_id":4,"coach":"Gil Hart",)"
            R"("seasons":9,"departure":"retired","yours":false},)"
            R"({"program_id":5,"school":"Elm","prestige":60,"coach_id":5,"coach":"Ike Ford",)"
            R"("seasons":4,"departure":"fired","yours":false}])");
}

// Coaches hired before the league's first season: the carousel's seasons at the school are the
// years of his stop there in his history, one first year and one length.
TEST(Evaluation, CarouselSeasonsAreTheYearsOfTheCoachsStop) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  const Json carousel = view(context)["carousel"];
  // Checked before the loop, which would otherwise pass on an empty list without comparing
  // anything.
  ASSERT_EQ(carousel.size(), 2u);
  for (const Json& entry : carousel) {
    // Feeds the id from the carousel entry into a second command, so two separate answers about
    // the same coach are held against each other.
    const dispatch::Reply history = dispatch::invoke(
        context, "coach_history", {{"coachId", entry["coach_id"].get<std::int64_t>()}});
    ASSERT_TRUE(history.ok) << history.error;
    const Json stops = history.value["stops"];
    // The coach has one evaluation row but several seasons, and the history must still show them
    // as a single stop.
    ASSERT_EQ(stops.size(), 1u) << entry["coach"];
    EXPECT_EQ(stops[0]["school"], entry["school"]);
    EXPECT_EQ(stops[0]["last"], kCareerYear) << entry["coach"];
    // Both ends are inclusive. Nine seasons ending in 2030 begin in 2030 - 9 + 1 = 2022, and four
    // seasons begin in 2027.
    EXPECT_EQ(stops[0]["first"], kCareerYear - entry["seasons"].get<std::int64_t>() + 1)
        << entry["coach"];
  }
}

TEST(Evaluation, AfterTakingAJob) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  // The job is taken through the real command and not by editing rows, so the review is read from
  // the state that acceptance leaves behind.
  const dispatch::Reply taken = dispatch::invoke(context, "accept_offer", {{"programId", 4}});
  ASSERT_TRUE(taken.ok) << taken.error;
  const Json reply = view(context);
  EXPECT_EQ(reply["moved_to"], "Dune");
  // The review stays with the school where he was graded, although he now coaches Dune.
  EXPECT_EQ(reply["school"], "Alder");
  EXPECT_EQ(reply["offers"][0]["status"], "accepted");
  // Accepting Dune's offer turns down Elm's, yet both remain listed in the review.
  EXPECT_EQ(reply["offers"][1]["status"], "declined");
  const Json carousel = reply["carousel"];
  // The player's own departure joins the two set up by league(). Alder has prestige 50, below Dune
  // and Elm, so it comes last.
  ASSERT_EQ(carousel.size(), 3u);
  EXPECT_EQ(carousel[2].dump(),
            R"({"program_id":1,"school":"Alder","prestige":50,"coach_id":1,"coach":"Dana Reyes",)"
            R"("seasons":3,"departure":"left","yours":true})");
}

TEST(Evaluation, FiredCoach) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Only the outcome changes. His coach row still names program 1, the same state the evaluation
  // step leaves for a fired player's coach until he takes a job.
  connection.exec("UPDATE evaluations SET outcome = 'fired' WHERE coach_id = 1");
  const Json reply = view(context);
  EXPECT_EQ(reply["fired"], true);
  // The player's own fired coach still holds the job: he is not in the carousel as "left".
  EXPECT_EQ(reply["carousel"][2]["departure"], "fired");
  EXPECT_EQ(reply["carousel"][2]["yours"], true);
}

// Invitations to Alder from SOUTH (swap Fir) and WEST (swap Gum).
void invite_both(db::Connection& connection) {
  // WEST is inserted before SOUTH, so row order and conference id order differ. The test with
  // equal strength depends on that.
  test::LeagueBuilder(connection)
      .add({ConferenceInvite{.year = kCareerYear,
                             .program_id = 1,
                             .conference_id = 3,
                             .swap_id = 7,
                             .exit_fee = 300'000},
            ConferenceInvite{.year = kCareerYear,
                             .program_id = 1,
                             .conference_id = 2,
                             .swap_id = 6,
                             .exit_fee = 250'000}});
}

TEST(EvaluationInvites, NoneStillTellsWhereAndWhether) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  // The object is filled in even when the list is empty. The next year is null because no change
  // of conference is on record.
  EXPECT_EQ(view(context)["invites"].dump(),
            R"({"on":true,"next":null,"champion":true,"from":"NORTH","invites":[]})");
}

TEST(EvaluationInvites, FiguresAgainstTheCurrentConference) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  invite_both(connection);
  const Json invites = view(context)["invites"]["invites"];
  ASSERT_EQ(invites.size(), 2u);
  // WEST's members are stronger on average, so it comes first.
  EXPECT_EQ(invites[0]["abbrev"], "WEST");
  EXPECT_EQ(invites[0]["name"], "West League");
  EXPECT_EQ(invites[0]["members"], 2);
  // The mean of the members as they stand, 80 and 80, with Gum still included. The payout below
  // uses the membership after the swap instead.
  EXPECT_EQ(invites[0]["prestige"], 80.0);
  // Hazel and Alder make WEST's new membership; NORTH is Alder, Ash and Aspen now.
  EXPECT_EQ(invites[0]["payout"], engine::finance::conference_payout((80 + 50) / 2.0));
  // NORTH stands at (50 + 40 + 30) / 3 = 40.
  EXPECT_EQ(invites[0]["current_payout"], engine::finance::conference_payout(40));
  // The fields are id, conference, prestige, latitude and longitude, and they must match the rows
  // made by league(). Alder sets no position there, so 30 and -97 are the builder's defaults.
  const engine::finance::ProgramLocation alder{1, 1, 50, 30, -97};
  const engine::finance::ProgramLocation hazel{8, 3, 80, 30, -121};
  const engine::finance::ProgramLocation ash{2, 1, 40, 31, -97};
  const engine::finance::ProgramLocation aspen{3, 1, 30, 32, -97};
  // Gum is absent because it is the program swapped out. Alder is part of both lists, as a member
  // of its current conference and of the new one.
  const std::vector<engine::finance::ProgramLocation> west = {hazel, alder};
  const std::vector<engine::finance::ProgramLocation> north = {alder, ash, aspen};
  EXPECT_EQ(invites[0]["travel"], engine::finance::travel_cost(alder, west));
  EXPECT_EQ(invites[0]["current_travel"], engine::finance::travel_cost(alder, north));
  // Catches the two figures being exchanged: Hazel is 24 degrees of longitude from Alder, while
  // Ash and Aspen are at most 2 degrees of latitude away.
  EXPECT_GT(invites[0]["travel"].get<std::int64_t>(),
            invites[0]["current_travel"].get<std::int64_t>());
  EXPECT_EQ(invites[0]["exit_fee"], 300'000);
  EXPECT_EQ(invites[0]["swap_id"], 7);
  EXPECT_EQ(invites[0]["swap_school"], "Gum");
  EXPECT_EQ(invites[0]["status"], "open");
  EXPECT_EQ(invites[1]["abbrev"], "SOUTH");
  EXPECT_EQ(invites[1]["members"], 3);
  // Fir leaves and Alder joins, so the count stays at three and the mean is 180 / 3 = 60. The
  // present members average about 63.3.
  EXPECT_EQ(invites[1]["payout"], engine::finance::conference_payout((70 + 60 + 50) / 3.0));
}

TEST(EvaluationInvites, AnAcceptedInviteKeepsItsFiguresFromBeforeTheMove) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  invite_both(connection);
  // Kept as the reference for the comparison after the move.
  const Json before = view(context)["invites"];
  // Alder leaves NORTH for SOUTH here, so figures worked out from the membership after the move
  // would no longer describe the choice he was given.
  const dispatch::Reply joined = dispatch::invoke(context, "accept_invite", {{"conferenceId", 2}});
  ASSERT_TRUE(joined.ok) << joined.error;
  Json after = view(context)["invites"];
  EXPECT_EQ(after["from"], "NORTH");
  EXPECT_EQ(after["invites"][0]["status"], "declined");
  EXPECT_EQ(after["invites"][1]["status"], "accepted");
  // The status is the one field allowed to change. Setting it back to open lets the two objects be
  // compared as whole texts, with fees, payouts and travel included.
  for (Json& invite : after["invites"]) invite["status"] = "open";
  EXPECT_EQ(after.dump(), before.dump());
}

TEST(EvaluationInvites, EqualStrengthKeepsTheConferenceOrder) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Both conferences now average 65, so strength cannot decide. The expected order of 2 before 3
  // follows the conference id, not the order of insertion.
  connection.exec("UPDATE programs SET prestige = 65 WHERE conference_id IN (2, 3)");
  invite_both(connection);
  const Json invites = view(context)["invites"]["invites"];
  ASSERT_EQ(invites.size(), 2u);
  EXPECT_EQ(invites[0]["conference_id"], 2);
  EXPECT_EQ(invites[1]["conference_id"], 3);
}

TEST(EvaluationInvites, TenMembersPayOverTenPrograms) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  test::LeagueBuilder builder(connection);
  builder.add(Conference{.id = 9, .abbrev = "BIG"});
  std::int64_t others = 0;
  for (Id id = 20; id < 30; ++id) {
    // The nine members that stay have prestige 20 to 28, which add up to 216.
    const std::int64_t prestige = id == 29 ? 99 : id;  // the swap is the strongest
    builder.add(Program{.id = id,
                        .conference_id = 9,
                        .prestige = prestige,
                        .primary_color = "#203040",
                        .secondary_color = "#c0d0e0"});
    if (id != 29) others += prestige;
  }
  builder.add(
      ConferenceInvite{.year = kCareerYear, .program_id = 1, .conference_id = 9, .swap_id = 29});
  const Json invite = view(context)["invites"]["invites"].at(0);
  // Alder takes the place of program 29, so the size is ten both before and after the swap.
  EXPECT_EQ(invite["members"], 10);
  // Works out as (216 + 50) / 10 = 26.6. Leaving the swap's 99 in the sum would give a clearly
  // higher mean.
  EXPECT_EQ(invite["payout"], engine::finance::conference_payout((others + 50) / 10.0));
}

TEST(EvaluationInvites, NextInviteFiveSeasonsAfterAMove) {
  // The move came after season L: Alder's row of L is in WEST, its later rows in NORTH.
  const struct {
    std::int64_t last_season_elsewhere;
    std::optional<std::int64_t> next;
  } cases[] = {{kCareerYear, kCareerYear + 5},
               {kCareerYear - 1, kCareerYear + 4},
               {kCareerYear - 4, kCareerYear + 1},
               {kCareerYear - 5, std::nullopt}};
  // The next invitation comes five years after the last season elsewhere: 2029 gives 2034 and 2026
  // gives 2031. For 2025 it would be 2030, which is the present year, so the wait is over and the
  // reply is null.
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context);
    // The programs table has Alder in NORTH in every case, so only the season rows can reveal the
    // move. The row of 2030 starts in NORTH as well, and the first case changes it below.
    connection.exec("UPDATE seasons SET conference_id = 1 WHERE program_id = 1");
    test::LeagueBuilder builder(connection);
    // Covers 2024 to 2029, with WEST up to and including the last season elsewhere and NORTH after
    // it.
    for (std::int64_t year = kCareerYear - 6; year < kCareerYear; ++year)
      builder.add(Season{
          .program_id = 1, .year = year, .conference_id = year <= c.last_season_elsewhere ? 3 : 1});
    // The row of 2030 already exists from league(), so it is updated here and left out of the
    // loop.
    if (c.last_season_elsewhere == kCareerYear)
      connection.exec("UPDATE seasons SET conference_id = 3 WHERE program_id = 1 AND year = 2030");
    const Json next = view(context)["invites"]["next"];
    if (c.next)
      EXPECT_EQ(next, *c.next) << c.last_season_elsewhere;
    else
      EXPECT_EQ(next, nullptr) << c.last_season_elsewhere;
  }
}

// Of the four cases only promotion 0 together with conference invites is on. Promotion 1 or 3
// turns invitations off even when their own rule is set.
TEST(EvaluationInvites, OffWithPromotionOrWithoutInvites) {
  const struct {
    std::uint8_t promotion;
    bool invites;
    bool on;
  } cases[] = {{0, true, true}, {1, true, false}, {3, true, false}, {0, false, false}};
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context);
    // The rules are stored while the invitations are inserted directly, so rows exist even in the
    // cases where the rule is off.
    set_rules(connection, c.promotion, c.invites);
    invite_both(connection);
    const Json invites = view(context)["invites"];
    EXPECT_EQ(invites["on"], c.on);
    EXPECT_EQ(invites["invites"].size(), 2u) << "the year's rows are shown whatever the rule";
  }
}

}  // namespace
}  // namespace app::career
