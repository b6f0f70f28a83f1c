/*
 * Checks the sentences that build_outlook makes from a season preview, mostly at the values where
 * a sentence appears, changes or drops out. The tests start from one plain preview that yields the
 * poll sentence alone, then change the fields under test. The sentences come in a fixed order and
 * missing ones leave no gap, so a test can look for its sentence at index 1 or count the result.
 */
#include "app/preview/preview_outlook.hpp"

#include <gtest/gtest.h>

namespace app::preview {
namespace {

// The units sit in the middle of the country and the optional parts are unset, so nothing but the
// poll sentence is due.
SeasonPreview base() {
  SeasonPreview p;
  p.conference = "SEC";
  p.conf_poll_rank = 2;
  for (const char* label : {"Lineup", "Defense", "Rotation", "Bullpen"})
    p.units.push_back({label, 50, 50, 5, std::nullopt});
  return p;
}

// 11, 12 and 13 take "th" although they end in 1, 2 and 3. That goes by the last two digits: 111
// ends in 11 and gives "111th", while 101 ends in 01 and gives "101st".
TEST(PreviewOutlook, OrdinalsFollowTheLastTwoDigits) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0th"},   {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},
      {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ordinal(n), text);
}

// 25 is the last rank that is named. 26 and no rank at all read the same, and the place in the
// conference is given either way.
TEST(PreviewOutlook, PollSentenceCountsOnlyTheTop25) {
  SeasonPreview p = base();
  p.poll_rank = 25;
  EXPECT_EQ(build_outlook(p).front(), "No. 25 in the preseason poll, picked 2nd in the SEC.");
  for (std::optional<std::uint32_t> rank :
       {std::optional<std::uint32_t>(26), std::optional<std::uint32_t>()}) {
    p.poll_rank = rank;
    p.conf_poll_rank = 13;
    EXPECT_EQ(build_outlook(p).front(), "Unranked in the preseason poll, picked 13th in the SEC.");
  }
}

// The best unit is named at 25 but not at 30. The worst is named beside it from 101, not at 100;
// without a good unit to set it against, it takes 201, as 200 gives no sentence. On equal ranks
// the first unit is taken as the best and the last as the worst: 10, 10, 150, 150 names the lineup
// and the bullpen.
TEST(PreviewOutlook, UnitSentenceNamesTheBestAndWorstUnits) {
  struct Case {
    std::array<std::uint32_t, 4> ranks;
    const char* sentence;  // nullptr: none
  };
  const Case cases[] = {
      {{10, 10, 150, 150}, "The lineup ranks 10th nationally; the bullpen, 150th."},
      {{30, 40, 50, 201}, "The bullpen ranks 201st nationally."},
      {{30, 40, 50, 200}, nullptr},
      {{40, 3, 100, 60}, "The defense ranks 3rd nationally."},
      {{25, 101, 30, 30}, "The lineup ranks 25th nationally; the defense, 101st."},
  };
  for (const Case& c : cases) {
    SeasonPreview p = base();
    // The rank in the country alone decides, so the other fields keep their base values.
    for (std::size_t i = 0; i < 4; ++i) p.units[i].national = c.ranks[i];
    const auto outlook = build_outlook(p);
    if (c.sentence) {
      ASSERT_EQ(outlook.size(), 2u);
      EXPECT_EQ(outlook[1], c.sentence);
    } else {
      EXPECT_EQ(outlook.size(), 1u);
    }
  }
}

// 0.125 is 12.5 percent and becomes 13, where rounding halves to even would give 12. A departure
// is named from 1.5 WAR on, tested before rounding: 1.49 would also print as 1.5 but isn't named.
// Without a share there is no sentence, however good the departed player was.
TEST(PreviewOutlook, ReturningShareRoundsHalvesUpAndNamesABigDeparture) {
  struct Case {
    std::optional<double> share;
    std::optional<double> first_war;
    const char* sentence;  // nullptr: none
  };
  const Case cases[] = {
      {0.125, std::nullopt, "13% of last season's WAR returns."},
      {0.124, std::nullopt, "12% of last season's WAR returns."},
      {0.0, std::nullopt, "0% of last season's WAR returns."},
      {0.5, 1.49, "50% of last season's WAR returns."},
      {0.5, 1.5, "50% of last season's WAR returns. Ty Ames (1.5) does not."},
      {0.5, 3.26, "50% of last season's WAR returns. Ty Ames (3.3) does not."},
      {std::nullopt, 4.0, nullptr},
  };
  for (const Case& c : cases) {
    SeasonPreview p = base();
    // No units at all must be as harmless as units of middling rank.
    p.units.clear();
    p.war_returning = c.share;
    if (c.first_war) p.departures.push_back({.id = 1, .name = "Ty Ames", .war = c.first_war});
    const auto outlook = build_outlook(p);
    if (c.sentence) {
      ASSERT_EQ(outlook.size(), 2u);
      EXPECT_EQ(outlook[1], c.sentence);
    } else {
      EXPECT_EQ(outlook.size(), 1u);
    }
  }
}

// From 48 to 53 is a gain of 5 and stays unsaid; 54 makes it 6. Three ranked series are likewise
// one too few.
TEST(PreviewOutlook, BreakoutNeedsAGainAboveFiveAndScheduleFourRankedSeries) {
  SeasonPreview p = base();
  p.breakouts.push_back({.id = 1, .name = "Bo Cruz", .before = 48, .after = 53});
  p.ranked_series = 3;
  EXPECT_EQ(build_outlook(p).size(), 1u);
  p.breakouts.front().after = 54;
  p.ranked_series = 4;
  const auto outlook = build_outlook(p);
  ASSERT_EQ(outlook.size(), 3u);
  EXPECT_EQ(outlook[1], "Bo Cruz gained 6 points this offseason, to 54.");
  EXPECT_EQ(outlook[2], "4 series against ranked teams.");
}

// The other two units keep their base rank of 50, so the rotation is the best and the bullpen the
// worst. The whole list is compared, which fixes the order as well as the texts.
TEST(PreviewOutlook, AllFiveSentencesInOrder) {
  SeasonPreview p = base();
  p.poll_rank = 4;
  p.conf_poll_rank = 1;
  p.units[2].national = 4;
  p.units[3].national = 187;
  p.war_returning = 0.8;
  p.breakouts.push_back({.id = 1, .name = "Bo Cruz", .before = 40, .after = 52});
  p.ranked_series = 7;
  EXPECT_EQ(build_outlook(p),
            (std::vector<std::string>{"No. 4 in the preseason poll, picked 1st in the SEC.",
                                      "The rotation ranks 4th nationally; the bullpen, 187th.",
                                      "80% of last season's WAR returns.",
                                      "Bo Cruz gained 12 points this offseason, to 52.",
                                      "7 series against ranked teams."}));
}

}  // namespace
}  // namespace app::preview
