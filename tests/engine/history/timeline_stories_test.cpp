/*
 * Checks how the facts of a season become labelled sentences and how a year's sentences are
 * ordered together with record book entries. story_from_fact is tried one fact at a time, with a
 * shared table of program names and a fixed naming. year_stories then gets whole lists of facts
 * and removes the year's entries from the book it is given, so its calls in the last test depend
 * on their order.
 */
#include "engine/history/timeline_stories.hpp"

#include <gtest/gtest.h>

namespace engine::history {
namespace {

// The second text of an entry names the conference in a title sentence, as in "a fourth straight
// RVL title". Program 9 has no entry, which one champion case relies on.
const ProgramNames kNames = {{1, {"Alder State", "LAKE"}}, {2, {"Birch College", "RVL"}}};

// series fills "reaches the World Series", while series_trip fills "reaches Omaha"; the two are
// separate so that each sentence reads naturally.
universe::Naming naming() {
  universe::Naming n;
  n.series = "World Series";
  n.series_trip = "Omaha";
  return n;
}

TEST(OrdinalWord, WordsUpToTenThenDigitsWithSuffix) {
  // 0 and 1 stay in digits although small words start at 2. The suffix looks at the last two
  // digits before the last one: 101 gives "101st", but 111 ends in 11 and gives "111th".
  const std::vector<std::pair<std::uint32_t, const char*>> cases = {
      {0, "0th"},   {1, "1st"},     {2, "second"},  {3, "third"},   {10, "tenth"},
      {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
      {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {1000, "1000th"}};
  for (const auto& [n, word] : cases) EXPECT_EQ(ordinal_word(n), word) << n;
}

TEST(StoryFromFact, ChampionSentencesAreTriedTopToBottom) {
  struct Case {
    NationalChampion fact;
    const char* title;
  };
  // The order of the sentences matters because a fact can fit several. The first row, with three
  // titles that are also three straight, would fit "third title in five seasons" too, and gets the
  // streak sentence because that is tried earlier. In the last row program 9 has no name, so the
  // title begins with a space.
  const std::vector<Case> cases = {
      {{1, 3, 3, 3, 2034}, "Alder State wins a third straight national title"},
      {{1, 2, 2, 2, 2034}, "Alder State repeats as national champion"},
      {{1, 3, 1, 3, 2032}, "Alder State wins its third title in five seasons"},
      {{1, 2, 1, 1, 2030}, "Alder State wins its second title, first since 2030"},
      {{1, 2, 1, 2, 2031}, "Alder State wins its second national title"},
      {{1, 1, 1, 1, std::nullopt}, "Alder State wins the national title"},
      {{9, 1, 1, 1, std::nullopt}, " wins the national title"},
  };
  for (const Case& c : cases) {
    const Story story = story_from_fact(c.fact, 2035, kNames, naming());
    EXPECT_EQ(story.label, "National champion");
    EXPECT_EQ(story.title, c.title);
    EXPECT_EQ(story.program_id, c.fact.program_id);
    EXPECT_FALSE(story.detail || story.player_id);
  }
}

TEST(StoryFromFact, EveryOtherKindWithItsLabel) {
  // The Finish value picks the verb phrase: for a long shot, Champion gives "wins it all", Finals
  // gives "reaches the finals" and Cws gives the naming's trip, "reaches Omaha".
  const std::vector<std::tuple<HistoryFact, const char*, const char*>> cases = {
      {WireToWire{1}, "Wire to wire", "Preseason No. 1 Alder State finishes the job"},
      {PreseasonNumberOne{1, Finish::Regional}, "Preseason No. 1",
       "Alder State goes out in the regionals"},
      {PreseasonNumberOne{1, Finish::Conference}, "Preseason No. 1",
       "Alder State misses the tournament"},
      {LongShot{1, 30, Finish::Finals}, "Long shot",
       "Alder State reaches the finals from No. 30 in the RPI"},
      {LongShot{1, 30, Finish::Champion}, "Long shot",
       "Alder State wins it all from No. 30 in the RPI"},
      {LongShot{1, 41, Finish::Cws}, "Long shot",
       "Alder State reaches Omaha from No. 41 in the RPI"},
      {ChampionshipReturn{1, 9}, "Championship return",
       "Alder State reaches the World Series for the first time in 9 seasons"},
      {DroughtOver{2, 12}, "Drought over",
       "Birch College makes the tournament for the first time in 12 seasons"},
      {ConferenceRun{2, 4}, "Conference run", "Birch College wins a fourth straight RVL title"},
      {StreakOver{1, 8}, "Streak over", "Alder State misses the tournament after 8 straight trips"},
      {BestRecord{1, 45, 11}, "Best record", "Alder State goes 45-11"},
      {OnTheRise{1, -3, 9}, "On the rise", "Alder State climbs from -3 to 9 prestige"},
  };
  for (const auto& [fact, label, title] : cases) {
    const Story story = story_from_fact(fact, 2035, kNames, naming());
    EXPECT_EQ(story.label, label);
    EXPECT_EQ(story.title, title);
  }
}

TEST(YearStories, RecordBookStoriesFollowTheLeadingHeadlines) {
  auto record = [](const char* title) { return Story{"Record book", title, "x", 1, 7}; };
  // The 2034 entry is left alone by the first call and serves the calls further down.
  RecordBookStories book = {{2034, {record("old")}}, {2035, {record("r1"), record("r2")}}};
  const std::vector<HistoryFact> facts = {NationalChampion{1, 1, 1, 1, std::nullopt}, WireToWire{1},
                                          LongShot{2, 30, Finish::Cws},
                                          PreseasonNumberOne{2, Finish::None}};
  std::vector<std::string> labels;
  for (const Story& story : year_stories(facts, book, 2035, kNames, naming()))
    labels.push_back(story.label + "/" + story.title.substr(0, 2));
  // The two records go in after the champion and wire-to-wire stories and before the long shot;
  // the facts themselves keep the order they were given in.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"National champion/Al", "Wire to wire/Pr", "Record book/r1",
                                      "Record book/r2", "Long shot/Bi", "Preseason No. 1/Bi"}));
  EXPECT_FALSE(book.contains(2035)) << "the year's records are taken out";

  // A best record is not a leading headline, so with nothing ahead of it the record book story
  // "old" comes first and the fact's own story second.
  const std::vector<HistoryFact> no_headline = {BestRecord{1, 3, 1}};
  const std::vector<Story> stories = year_stories(no_headline, book, 2034, kNames, naming());
  ASSERT_EQ(stories.size(), 2u);
  EXPECT_EQ(stories[0].title, "old");
  // The call above already took the 2034 records out, so with no facts either there is nothing
  // left to tell.
  EXPECT_TRUE(year_stories({}, book, 2034, kNames, naming()).empty());
}

}  // namespace
}  // namespace engine::history
