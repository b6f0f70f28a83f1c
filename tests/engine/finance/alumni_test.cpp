/*
 * Checks the one-line background of a former player, built from position, playing years and the
 * honour that counts most. The two helpers build awards that differ in scope, and the tests feed
 * them to the background, the title and the weight. Title and weight are pinned on their own as
 * well, since the background depends on both: the weight decides which group of awards is named,
 * the title supplies its wording.
 */
#include "engine/finance/alumni.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::finance {
namespace {

using stats::AwardKind;

// The abbreviation stays empty for a national award; the team number matters for All-American
// weights, where the first team counts most.
AlumniAward national(AwardKind kind, std::int64_t year, std::uint8_t team = 1) {
  return {"", year, true, kind, team};
}
// The abbreviation is taken by value and moved into the award, so a caller's literal becomes an
// owned string. The team is fixed at 1.
AlumniAward conference(AwardKind kind, std::int64_t year, std::string abbrev = "LAKE") {
  return {std::move(abbrev), year, false, kind, 1};
}

// The last year is cut to two digits when both years share a century, and is written out
// otherwise: 2101 to 2109 gives 2101–09, but 2098 to 2101 keeps all digits. A single season shows
// one year.
TEST(AlumniBackground, NamesThePositionAndTheYears) {
  struct Case {
    Position position;
    std::int64_t first, last;
    const char* text;
  } cases[] = {
      {Position::Shortstop, 2027, 2030, "Shortstop, 2027\u201330."},
      {Position::StartingPitcher, 2031, 2031, "Starting pitcher, 2031."},
      {Position::C, 2100, 2105, "Catcher, 2100\u201305."},
      {Position::ReliefPitcher, 2098, 2101, "Reliever, 2098\u20132101."},
      {Position::DesignatedHitter, 2099, 2100, "Designated hitter, 2099\u20132100."},
      {Position::CenterField, 2101, 2109, "Center fielder, 2101\u201309."},
  };
  for (const auto& c : cases) EXPECT_EQ(alumni_background(c.position, c.first, c.last, {}), c.text);
}

// Awards of one kind and scope form a group, and weight beats count: one national Player of the
// Year (10) outranks two All-American selections (6 and 4). Counts are spelled out up to four and
// become digits from five on.
TEST(AlumniBackground, NamesTheWeightiestHonour) {
  struct Case {
    std::vector<AlumniAward> awards;
    const char* text;
  } cases[] = {
      {{national(AwardKind::AllAmerican, 2028, 1), national(AwardKind::PlayerOfYear, 2029),
        national(AwardKind::AllAmerican, 2029, 2)},
       "Shortstop, 2027\u201330. 2029 National Player of the Year."},
      {{national(AwardKind::AllAmerican, 2029, 1), national(AwardKind::AllAmerican, 2030, 3)},
       "Shortstop, 2027\u201330. Two-time All-American."},
      {{conference(AwardKind::GoldGlove, 2027), conference(AwardKind::GoldGlove, 2028),
        conference(AwardKind::GoldGlove, 2029), conference(AwardKind::GoldGlove, 2030),
        conference(AwardKind::GoldGlove, 2031)},
       "Shortstop, 2027\u201330. 5-time LAKE Gold Glove."},
      // Equal weights: the larger group replaces the earlier one.
      {{conference(AwardKind::FreshmanOfYear, 2027), conference(AwardKind::AllConference, 2027),
        conference(AwardKind::AllConference, 2028)},
       "Shortstop, 2027\u201330. Two-time All-LAKE."},
      // Equal weights and counts: the first group stays.
      {{conference(AwardKind::FreshmanOfYear, 2027), conference(AwardKind::AllConference, 2028)},
       "Shortstop, 2027\u201330. 2027 LAKE Freshman of the Year."},
      // A single award names its year; the group's weight is its best award's.
      {{national(AwardKind::AllAmerican, 2030, 3), national(AwardKind::GoldGlove, 2029),
        national(AwardKind::AllAmerican, 2028, 1)},
       "Shortstop, 2027\u201330. Two-time All-American."},
      {{conference(AwardKind::PitcherOfYear, 2030), national(AwardKind::FreshmanOfYear, 2027),
        national(AwardKind::SilverSlugger, 2029), national(AwardKind::SilverSlugger, 2028)},
       "Shortstop, 2027\u201330. 2030 LAKE Pitcher of the Year."},
      {{national(AwardKind::GoldGlove, 2030), national(AwardKind::GoldGlove, 2028),
        national(AwardKind::GoldGlove, 2029), national(AwardKind::GoldGlove, 2027)},
       "Shortstop, 2027\u201330. Four-time Gold Glove."},
      {{national(AwardKind::SilverSlugger, 2030), national(AwardKind::SilverSlugger, 2028),
        national(AwardKind::SilverSlugger, 2029)},
       "Shortstop, 2027\u201330. Three-time Silver Slugger."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(alumni_background(Position::Shortstop, 2027, 2030, c.awards), c.text);
}

// All-American ignores the conference, while All-Conference is built from the abbreviation, so the
// national helper's empty one leaves a bare "All-".
TEST(AwardTitle, ReadsNationalOrConferenceTitles) {
  struct Case {
    AwardKind kind;
    const char* national;
    const char* conference;
  } cases[] = {
      {AwardKind::PlayerOfYear, "National Player of the Year", "RVL Player of the Year"},
      {AwardKind::PitcherOfYear, "National Pitcher of the Year", "RVL Pitcher of the Year"},
      {AwardKind::FreshmanOfYear, "National Freshman of the Year", "RVL Freshman of the Year"},
      {AwardKind::AllAmerican, "All-American", "All-American"},
      {AwardKind::AllConference, "All-", "All-RVL"},
      {AwardKind::GoldGlove, "Gold Glove", "RVL Gold Glove"},
      {AwardKind::SilverSlugger, "Silver Slugger", "RVL Silver Slugger"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(award_title(national(c.kind, 2030)), c.national);
    EXPECT_EQ(award_title(conference(c.kind, 2030, "RVL")), c.conference);
  }
}

// The year is 1 throughout because it has no part in the weight. Scope lowers it, as with 10
// against 4 for Player of the Year, and the All-American team steps it through 6, 4 and 3.
TEST(HonourWeight, FollowsTheKindScopeAndTeam) {
  struct Case {
    AlumniAward award;
    std::int32_t weight;
  } cases[] = {
      {national(AwardKind::PlayerOfYear, 1), 10},  {conference(AwardKind::PlayerOfYear, 1), 4},
      {national(AwardKind::PitcherOfYear, 1), 10}, {conference(AwardKind::PitcherOfYear, 1), 4},
      {national(AwardKind::FreshmanOfYear, 1), 4}, {conference(AwardKind::FreshmanOfYear, 1), 2},
      {national(AwardKind::AllAmerican, 1, 1), 6}, {national(AwardKind::AllAmerican, 1, 2), 4},
      {national(AwardKind::AllAmerican, 1, 3), 3}, {conference(AwardKind::AllConference, 1), 2},
      {national(AwardKind::GoldGlove, 1), 3},      {conference(AwardKind::GoldGlove, 1), 1},
      {national(AwardKind::SilverSlugger, 1), 3},  {conference(AwardKind::SilverSlugger, 1), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(honour_weight(c.award), c.weight) << award_title(c.award);
}

}  // namespace
}  // namespace engine::finance
