/*
 * Checks the titles made for a list of brackets, one title per bracket in the same order.
 * Conference titles depend on the number and on the other brackets listed, and national rounds
 * take their words from the naming settings.
 */
#include "engine/season/bracket_names.hpp"

#include <gtest/gtest.h>

namespace engine::season {
namespace {

TEST(BracketNames, EachStageIsNamedFromItsNumberHostAndTitles) {
  // Numbers 31 and 41 both end in 1, yet only the first is called a pod, as 30 and 32 are listed
  // for the same conference. An empty title is not replaced, so its space stays in front.
  const std::vector<BracketNameInput> brackets = {
      {"conference", 31, "XYZ", "Alder"},  // pod 1 of a two-pod conference
      {"conference", 32, "XYZ", "Birch"}, {"conference", 30, "XYZ", "Alder"},
      {"conference", 41, "ABC", "Cedar"},                           // a single pod
      {"conference", 51, "", "Elm"},                                // its conference is gone
      {"regional", 1, "", "Birch"},       {"regional", 2, "", ""},  // no teams yet
      {"super", 1, "", "Cedar"},          {"cws", 2, "", "Elm"},
      {"final", 1, "", "Alder"},
  };
  const std::vector<std::string> expected = {
      "XYZ Pod 1",
      "XYZ Pod 2",
      "XYZ Championship",
      "ABC Tournament",
      " Tournament",
      "Birch Regional",
      " Regional",
      "Cedar Super Regional",
      "Championship Series Bracket 2",
      "National Finals",
  };
  EXPECT_EQ(bracket_names(brackets, universe::default_naming()), expected);
}

TEST(BracketNames, TheSavesOwnTitlesNameTheNationalRounds) {
  universe::Naming naming = universe::default_naming();
  // Only the wording is replaced; the series title still gets its bracket number, and the finals
  // show none.
  naming.series_short = "Big Show";
  naming.finals = "Last Dance";
  EXPECT_EQ(bracket_names({{"cws", 1, "", ""}, {"final", 1, "", ""}}, naming),
            (std::vector<std::string>{"Big Show Bracket 1", "Last Dance"}));
  EXPECT_TRUE(bracket_names({}, naming).empty());
}

}  // namespace
}  // namespace engine::season
