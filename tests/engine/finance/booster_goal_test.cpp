/*
 * Checks that a booster's goal can be stored as text, read back and shown to the player. Each goal
 * has a short stored form, which the parser must turn into an equal goal, and a separate display
 * sentence. The parser is strict about everything but the digits of a wins target, and returns no
 * value for text it does not know.
 */
#include "engine/finance/booster_goal.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::finance {
namespace {

// The wins targets include 0 and 4,294,967,295, the largest 32-bit unsigned value, so the round
// trip covers both ends of the range.
std::vector<Goal> every_kind_of_goal() {
  std::vector<Goal> goals = {
      Goal::conference_title(), Goal::postseason(),    Goal::cws(),
      Goal::wins_target(0),     Goal::wins_target(12), Goal::wins_target(4'294'967'295u)};
  for (FacilityKind kind : kFacilityKinds) goals.push_back(Goal::project(kind));
  return goals;
}

TEST(BoosterGoal, EveryGoalSurvivesItsStoredText) {
  for (const Goal& goal : every_kind_of_goal())
    EXPECT_EQ(parse_goal(goal_text(goal)), goal) << goal_text(goal);
}

// Stored texts are keys and display texts are wording, so they vary independently: indoor is
// stored as one word but shown as Indoor Practice Facility.
TEST(BoosterGoal, StoredAndDisplayTexts) {
  struct Case {
    Goal goal;
    const char* stored;
    const char* shown;
  } cases[] = {
      {Goal::project(FacilityKind::Stadium), "project:stadium", "Build: Stadium"},
      {Goal::project(FacilityKind::Indoor), "project:indoor", "Build: Indoor Practice Facility"},
      {Goal::project(FacilityKind::DevCenter), "project:dev_center",
       "Build: Player Development Center"},
      {Goal::project(FacilityKind::Field), "project:field", "Build: Field and Lighting"},
      {Goal::conference_title(), "conference_title", "Win the conference"},
      {Goal::postseason(), "postseason", "Make the NCAA tournament"},
      {Goal::cws(), "cws", "Reach Omaha"},
      {Goal::wins_target(40), "wins:40", "Win 40 games"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(goal_text(c.goal), c.stored);
    EXPECT_EQ(goal_description(c.goal), c.shown);
  }
}

// A title with its own "The" is named once: "Make the The ..." read wrong on the Boosters.
TEST(BoosterGoal, AWishNamesTheTournamentWithOneArticle) {
  struct Case {
    const char* playoff;
    const char* shown;
  } cases[] = {
      {"National Tournament", "Make the National Tournament"},
      {"The National Collegiate Tournament", "Make the National Collegiate Tournament"},
      {"the Big Dance", "Make the Big Dance"},
      {"Theatre Cup", "Make the Theatre Cup"},
      {"The", "Make the The"},
  };
  universe::Naming naming = universe::default_naming();
  for (const auto& c : cases) {
    naming.playoff = c.playoff;
    EXPECT_EQ(describe_wish("postseason", naming), c.shown) << c.playoff;
  }
}

// One plus sign and leading zeros are accepted, so different texts can read as the same goal;
// writing that goal back gives the plain form.
TEST(BoosterGoal, ReadsAWinsTargetWithALeadingPlus) {
  EXPECT_EQ(parse_goal("wins:+12"), Goal::wins_target(12));
  EXPECT_EQ(parse_goal("wins:007"), Goal::wins_target(7));
  EXPECT_EQ(parse_goal("project:stadium"), Goal::project(FacilityKind::Stadium));
}

// The rows cover missing digits, doubled or negative signs, 4,294,967,296 as the first value too
// large for 32 bits, stray spaces, wrong case, and trailing text after goals that take no
// argument.
TEST(BoosterGoal, AnythingElseReadsAsNone) {
  for (std::string_view text : {"",
                                "wins:",
                                "wins:+",
                                "wins:++1",
                                "wins:-1",
                                "wins:4294967296",
                                "wins:99999999999",
                                "wins:12x",
                                "wins: 12",
                                "wins:1 ",
                                "Wins:12",
                                "project:",
                                "project:pool",
                                "project:Stadium",
                                "project:stadium:",
                                "postseason:x",
                                "cws:",
                                "conference_title:1",
                                "Postseason",
                                "CWS",
                                "cws ",
                                "champion"})
    EXPECT_EQ(parse_goal(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace engine::finance
