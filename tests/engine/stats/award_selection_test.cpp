/*
 * Builds small leagues of candidates and checks who is eligible, who wins and in which order the
 * picks come out. rank_award_candidates turns candidates into a ranked list; pick_award_teams and
 * pick_single_awards read that list and add to a vector the caller owns, while the season
 * functions start from the raw candidates. Picks are mostly compared as short texts, so one vector
 * comparison covers kind, scope, team, slot, player and order. The expected winners rest on the
 * playing time and walks set by the two builders, so a change there can move results in many
 * tests.
 */
#include "engine/stats/award_selection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace engine::stats {
namespace {

using P = Position;

// A hitter valued by his plate appearances alone: more walks, more WAR.
AwardCandidate hitter(int64_t id, P position, uint32_t pa, int64_t conference = 1) {
  AwardCandidate c;
  c.player_id = id;
  c.program_id = 100 + id;
  c.conference_id = conference;
  c.batting.pa = pa;
  // Integer division keeps the walk rate near one in four whatever the playing time: 100 PA give
  // 25 walks, 50 give 12. With equal rates, playing time decides the order.
  c.batting.bb = pa / 4;
  c.award_position = position;
  return c;
}

// A pitcher allowing 3 runs per 27 outs.
AwardCandidate pitcher(int64_t id, P position, uint32_t outs, int64_t conference = 1) {
  AwardCandidate c;
  c.player_id = id;
  c.program_id = 100 + id;
  c.conference_id = conference;
  c.pitching.g = 10;
  // Starts agree with the position asked for: a starter starts all 10 of his games, a reliever
  // none.
  c.pitching.gs = position == P::StartingPitcher ? 10 : 0;
  c.pitching.outs = outs;
  c.pitching.r = outs / 9;  // a league that allows runs has runs per win
  c.award_position = position;
  return c;
}

// Keeps the order of the ranking, so a test can compare order as well as membership. The ids are
// read through each entry's candidate, which is why the tests hold the candidates in a named
// vector while the ranking is in use.
std::vector<int64_t> ranked_ids(const RankedList& list) {
  std::vector<int64_t> ids;
  for (const RankedCandidate& entry : list) ids.push_back(entry.candidate->player_id);
  return ids;
}

// Format is kind, conference or N for national, team, slot or a dash, then the player:
// "gold_glove1/1/C=3" is conference 1, team 1, catcher, player 3.
std::string describe(const AwardPick& p) {
  return std::string(award_kind_text(p.kind)) +
         (p.conference ? std::to_string(*p.conference) : "N") + "/" + std::to_string(p.team) + "/" +
         (p.slot ? std::string(award_slot_text(*p.slot)) : "-") + "=" + std::to_string(p.player_id);
}

// Each pair sits one below and exactly on a minimum: 100 PA for a hitter, 45 outs (15 innings) for
// a reliever, 120 outs (40 innings) for a starter. The minimum itself qualifies.
TEST(AwardSelection, EligibilityBoundaries) {
  const std::vector<AwardCandidate> candidates = {
      hitter(1, P::Shortstop, 99),         hitter(2, P::Shortstop, 100),
      pitcher(3, P::ReliefPitcher, 44),    pitcher(4, P::ReliefPitcher, 45),
      pitcher(5, P::StartingPitcher, 119), pitcher(6, P::StartingPitcher, 120),
  };
  std::vector<int64_t> ids = ranked_ids(rank_award_candidates(candidates));
  // Sorted by id because only membership matters here; the ranking's own order depends on value.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int64_t>{2, 4, 6}));
}

TEST(AwardSelection, AwardPosition) {
  const std::vector<PositionGames> split = {{P::Shortstop, 30}, {P::SecondBase, 30}};
  const std::vector<PositionGames> mostly_cf = {{P::C, 3}, {P::CenterField, 40}};
  struct Case {
    P listed;
    uint32_t g, gs;
    std::vector<PositionGames> games;
    P expected;
  };
  // For a pitcher the starts decide, not the listed role: 5 of 10 makes a starter, 4 of 10 a
  // reliever, and no games at all a reliever. A hitter takes the position with the most games and
  // falls back to the listed one when he has no rows.
  const Case cases[] = {
      {P::ReliefPitcher, 10, 5, {}, P::StartingPitcher},
      {P::StartingPitcher, 10, 4, {}, P::ReliefPitcher},
      {P::StartingPitcher, 0, 0, {}, P::ReliefPitcher},
      {P::ReliefPitcher, 1, 1, split, P::StartingPitcher},  // pitchers ignore fielding rows
      {P::Shortstop, 0, 0, split, P::SecondBase},           // ties to the earlier position
      {P::Shortstop, 0, 0, mostly_cf, P::CenterField},
      {P::LeftField, 0, 0, {}, P::LeftField},
  };
  for (const Case& c : cases)
    EXPECT_EQ(award_position(c.listed, c.g, c.gs, c.games), c.expected)
        << position_name(c.listed) << " " << c.g << "/" << c.gs;
}

TEST(AwardSelection, EqualValuesRankByPlayerId) {
  // Player 9 is given before 3 with the same 300 PA, so keeping the input order would fail; the
  // lower id has to win the tie.
  const std::vector<AwardCandidate> candidates = {hitter(9, P::C, 300), hitter(3, P::C, 300),
                                                  hitter(5, P::C, 400)};
  EXPECT_EQ(ranked_ids(rank_award_candidates(candidates)), (std::vector<int64_t>{5, 3, 9}));
}

TEST(AwardSelection, TeamsLeaveUnfillableSlotsEmptyAndPlaceNobodyTwice) {
  std::vector<AwardCandidate> candidates;
  // Enough hitters of every position for three teams, two starters, five relievers.
  int64_t id = 1;
  // Ids run on across positions, so the catchers are 1 to 4 with 200, 210, 220 and 230 PA.
  for (P position : {P::C, P::FirstBase, P::SecondBase, P::Shortstop, P::ThirdBase, P::LeftField,
                     P::CenterField, P::RightField, P::DesignatedHitter})
    for (int n = 0; n < 4; ++n) candidates.push_back(hitter(id++, position, 200 + 10 * n));
  candidates.push_back(pitcher(id++, P::StartingPitcher, 300));
  candidates.push_back(pitcher(id++, P::StartingPitcher, 280));
  for (int n = 0; n < 5; ++n) candidates.push_back(pitcher(id++, P::ReliefPitcher, 100 + n));

  const RankedList ranked = rank_award_candidates(candidates);
  std::vector<AwardPick> picks;
  // Shared by all three calls: it carries the players already taken from one team to the next. A
  // fresh list for each team would let the same leaders be picked again.
  std::vector<int64_t> placed;
  for (uint8_t team = 1; team <= 3; ++team)
    pick_award_teams(ranked, AwardKind::AllAmerican, std::nullopt, team, placed, picks);

  std::set<int64_t> players;
  // insert reports false in second when the id is already in the set, so a player placed twice
  // fails with his pick described.
  for (const AwardPick& p : picks) EXPECT_TRUE(players.insert(p.player_id).second) << describe(p);
  auto count = [&](uint8_t team, AwardSlot slot) {
    return std::count_if(picks.begin(), picks.end(),
                         [&](const AwardPick& p) { return p.team == team && p.slot == slot; });
  };
  // Team 1 uses up both starters, so teams 2 and 3 get no starter pick at all rather than a
  // reliever in that slot.
  EXPECT_EQ(count(1, AwardSlot::StartingPitcher), 2);
  EXPECT_EQ(count(2, AwardSlot::StartingPitcher), 0);
  EXPECT_EQ(count(3, AwardSlot::StartingPitcher), 0);
  for (uint8_t team = 1; team <= 3; ++team) {
    EXPECT_EQ(count(team, AwardSlot::ReliefPitcher), 1) << int{team};
    EXPECT_EQ(count(team, AwardSlot::Outfield), 3) << int{team};
    EXPECT_EQ(count(team, AwardSlot::DesignatedHitter), 1) << int{team};
  }
  // Team 1 takes the best: its catcher is the best catcher.
  EXPECT_EQ(picks.front().slot, AwardSlot::C);
  // Player 4 is the catcher with 230 PA, the most of the four.
  EXPECT_EQ(picks.front().player_id, 4);
  EXPECT_EQ(picks.front().team, 1);
}

// Player 2 is a catcher left over once 1 has the C slot, and his 400 PA beat the listed DH's 150
// for the team's DH slot. The silver slugger goes by award position instead, so 3 wins it with no
// rival.
TEST(AwardSelection, TeamDhSlotTakesAnyHitterButSilverSluggerDhOnlyADh) {
  const std::vector<AwardCandidate> candidates = {hitter(1, P::C, 500), hitter(2, P::C, 400),
                                                  hitter(3, P::DesignatedHitter, 150)};
  const RankedList ranked = rank_award_candidates(candidates);
  std::vector<AwardPick> team;
  std::vector<int64_t> placed;
  pick_award_teams(ranked, AwardKind::AllAmerican, std::nullopt, 1, placed, team);
  // Only two slots can be filled, as 3 is neither a catcher nor the best hitter left. The
  // assertion stops the test before the indexing below when the size is wrong.
  ASSERT_EQ(team.size(), 2u);
  EXPECT_EQ(describe(team[0]), "all_americanN/1/C=1");
  EXPECT_EQ(describe(team[1]), "all_americanN/1/DH=2");

  std::vector<std::string> sluggers;
  for (const AwardPick& p : select_season_awards(candidates))
    if (p.kind == AwardKind::SilverSlugger && !p.conference) sluggers.push_back(describe(p));
  EXPECT_EQ(sluggers,
            (std::vector<std::string>{"silver_sluggerN/1/C=1", "silver_sluggerN/1/DH=3"}));
}

// The minimum is 540 outs, or 180 innings. Catcher 1 has by far the best glove of the three but is
// one out short, so he must not appear.
TEST(AwardSelection, GoldGloveNeeds540OutsAtTheAwardPosition) {
  auto catcher = [](int64_t id, uint32_t outs, double fld) {
    AwardCandidate c = hitter(id, P::C, 50);  // too few PA for any other award
    c.fielding = {{P::C, 50, outs, 0.0, fld, 0.0, 0.0, 0.0}};
    return c;
  };
  // Has more outs and a higher fielding value than any of the catchers, so he would win a glove if
  // pitchers were scored. His 30 outs pitched are also below the reliever minimum of 45.
  AwardCandidate relisted = pitcher(4, P::ReliefPitcher, 30);
  relisted.fielding = {{P::ReliefPitcher, 0, 900, 0.0, 50.0, 0.0, 0.0, 0.0}};
  const std::vector<AwardCandidate> candidates = {catcher(1, 539, 40.0), catcher(2, 540, -1.0),
                                                  catcher(3, 600, 2.0), relisted};
  std::vector<std::string> gloves;
  for (const AwardPick& p : select_season_awards(candidates))
    if (p.kind == AwardKind::GoldGlove) gloves.push_back(describe(p));
  // 3 outranks 2 (a negative score still ranks); 1 has no score; the pitcher none either.
  EXPECT_EQ(gloves, (std::vector<std::string>{"gold_gloveN/1/C=3", "gold_glove1/1/C=3"}));

  // Without 3, the 540-out catcher with a negative score wins.
  const std::vector<AwardCandidate> two = {catcher(1, 539, 40.0), catcher(2, 540, -1.0)};
  const std::vector<AwardPick> picks = select_season_awards(two);
  // front() on an empty vector is undefined, so the test has to stop here when nothing was picked.
  ASSERT_FALSE(picks.empty());
  EXPECT_EQ(describe(picks.front()), "gold_gloveN/1/C=2");
}

// National picks come first, then each conference by number, then the position awards, again
// national before conference. Within a team the slots run C, SS, OF, SP, RP.
TEST(AwardSelection, SeasonPicksFollowTheWritingOrder) {
  std::vector<AwardCandidate> candidates = {
      hitter(1, P::Shortstop, 600, 2), hitter(2, P::CenterField, 500, 1),
      pitcher(3, P::StartingPitcher, 400, 1), pitcher(4, P::ReliefPitcher, 90, 2),
      hitter(5, P::C, 300, 1)};
  // Player 5 is the only freshman and plays in conference 1, so conference 2 has no
  // freshman_of_year entry below.
  candidates[4].freshman = true;
  std::vector<std::string> order;
  for (const AwardPick& p : season_award_picks(candidates)) order.push_back(describe(p));
  const std::vector<std::string> expected = {
      "player_of_yearN/1/-=1", "pitcher_of_yearN/1/-=3", "freshman_of_yearN/1/-=5",
      "all_americanN/1/C=5", "all_americanN/1/SS=1", "all_americanN/1/OF=2", "all_americanN/1/SP=3",
      "all_americanN/1/RP=4",
      // Conference 1, then 2, each with its singles and its team.
      "player_of_year1/1/-=2", "pitcher_of_year1/1/-=3", "freshman_of_year1/1/-=5",
      "all_conference1/1/C=5", "all_conference1/1/OF=2", "all_conference1/1/SP=3",
      "player_of_year2/1/-=1", "pitcher_of_year2/1/-=4", "all_conference2/1/SS=1",
      "all_conference2/1/RP=4",
      // Position awards: nobody has fielding lines, so silver sluggers only.
      "silver_sluggerN/1/C=5", "silver_sluggerN/1/SS=1", "silver_sluggerN/1/OF=2",
      "silver_slugger1/1/C=5", "silver_slugger1/1/OF=2", "silver_slugger2/1/SS=1"};
  EXPECT_EQ(order, expected);
}

TEST(AwardSelection, LaterTeamsAndGoldGlovesTakeTheirPlaceInTheWritingOrder) {
  // Two catchers with a full season behind the plate (1 the better fielder and, by his extra
  // walks, the better hitter) and two shortstops; conference 1 has 1 and 3, conference 2 has 2
  // and 4. With equal walk rates and 1 raising the league's, fewer PA lose fewer batting runs.
  AwardCandidate c1 = hitter(1, P::C, 600);
  // Raises his walks from 150 to 160 in 600 PA, which lifts the league to 460 in 1800, about .256.
  // The other three stay at .250, just below it, so 4 with 300 PA loses less than 3 with 400. That
  // is why the national silver slugger at shortstop is 4 although the all_american shortstop is 3.
  c1.batting.bb += 10;
  c1.fielding = {{P::C, 600, 600, 0.0, 6.0, 0.0, 0.0, 0.0}};
  AwardCandidate c2 = hitter(2, P::C, 500, 2);
  c2.fielding = {{P::C, 500, 600, 0.0, 0.0, 0.0, 0.0, 0.0}};
  const std::vector<AwardCandidate> candidates = {c1, c2, hitter(3, P::Shortstop, 400),
                                                  hitter(4, P::Shortstop, 300, 2)};
  std::vector<std::string> order;
  for (const AwardPick& p : season_award_picks(candidates)) order.push_back(describe(p));
  const std::vector<std::string> expected = {
      "player_of_yearN/1/-=1",
      // Team 1's DH slot takes the best hitter left; team 2 gets the other shortstop.
      "all_americanN/1/C=1", "all_americanN/1/SS=3", "all_americanN/1/DH=2", "all_americanN/2/SS=4",
      "player_of_year1/1/-=1", "all_conference1/1/C=1", "all_conference1/1/SS=3",
      "player_of_year2/1/-=2", "all_conference2/1/C=2", "all_conference2/1/SS=4",
      // Each scope's gold gloves, then its silver sluggers; 2's glove is below the league's.
      "gold_gloveN/1/C=1", "silver_sluggerN/1/C=1", "silver_sluggerN/1/SS=4", "gold_glove1/1/C=1",
      "silver_slugger1/1/C=1", "silver_slugger1/1/SS=3", "gold_glove2/1/C=2",
      "silver_slugger2/1/C=2", "silver_slugger2/1/SS=4"};
  EXPECT_EQ(order, expected);
}

TEST(AwardSelection, FinalistsAreCappedAndRankOneIsTheWinner) {
  std::vector<AwardCandidate> candidates;
  // Player 1 has 150 PA and each next one 50 more, so a higher id ranks higher. Odd ids fall in
  // conference 2, even ids in conference 1.
  for (int64_t id = 1; id <= 7; ++id)
    candidates.push_back(hitter(id, P::LeftField, 100 + 50 * id, id % 2 + 1));
  candidates.push_back(pitcher(8, P::StartingPitcher, 200, 1));
  candidates[0].freshman = candidates[2].freshman = true;  // players 1 and 3, both conference 2

  const std::vector<FinalistPick> finalists = season_finalist_picks(candidates);
  // Only the national and conference 2 lists are collected. The national one stops at five,
  // dropping 2 and 1; the conference one stops at three, dropping 1 although four hitters play
  // there.
  std::vector<std::string> national, conference2;
  for (const FinalistPick& f : finalists) {
    const std::string text = std::string(award_kind_text(f.kind)) + std::to_string(f.rank) + "=" +
                             std::to_string(f.player_id);
    if (!f.conference) national.push_back(text);
    if (f.conference == 2) conference2.push_back(text);
  }
  EXPECT_EQ(national, (std::vector<std::string>{"player_of_year1=7", "player_of_year2=6",
                                                "player_of_year3=5", "player_of_year4=4",
                                                "player_of_year5=3", "pitcher_of_year1=8",
                                                "freshman_of_year1=3", "freshman_of_year2=1"}));
  EXPECT_EQ(conference2,
            (std::vector<std::string>{"player_of_year1=7", "player_of_year2=5", "player_of_year3=3",
                                      "freshman_of_year1=3", "freshman_of_year2=1"}));
  // Rank 1 is the single award's winner on the same list.
  std::vector<AwardPick> singles;
  // The singles come out as player, pitcher and freshman of the year, so index 2 is the freshman
  // winner, player 3.
  pick_single_awards(rank_award_candidates(candidates), std::nullopt, singles);
  ASSERT_EQ(singles.size(), 3u);
  EXPECT_EQ(singles[0].player_id, 7);
  EXPECT_EQ(singles[2].player_id, 3);
}

// An empty season gives empty lists, not placeholder picks.
TEST(AwardSelection, NoCandidatesNoPicks) {
  EXPECT_TRUE(season_award_picks({}).empty());
  EXPECT_TRUE(season_finalist_picks({}).empty());
}

}  // namespace
}  // namespace engine::stats
