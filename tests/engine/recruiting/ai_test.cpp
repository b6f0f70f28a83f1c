#include "engine/recruiting/ai.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::recruiting {
namespace {

constexpr size_t kC = 0;
constexpr size_t k1B = 1;
constexpr size_t kSS = 3;
constexpr size_t kSP = 9;

SnapshotProgram program_with(std::vector<std::pair<size_t, int>> counts, int64_t id = 1,
                             int64_t prestige = 50) {
  SnapshotProgram program;
  program.id = id;
  program.prestige = prestige;
  program.roster_limit = 34;
  for (const auto& [position, count] : counts) program.roster_overalls[position].assign(count, 50);
  return program;
}

AiCandidate candidate(int64_t id, Position position, double need, uint8_t stars, int32_t own = 100,
                      int32_t rival = 100) {
  return {id, position, need, 1.0, own, rival, stars};
}

TEST(RecruitingAi, WinChanceWeighsTheLeadAgainstWhatTheWeeksLeftCanBring) {
  // Expected gain 10 over 2 weeks: a lead of 20 is about 0.85, a deficit of 20 about 0.15.
  EXPECT_DOUBLE_EQ(win_chance(candidate(1, Position::C, 1, 3, 50, 50), 10, 2), 0.5);
  EXPECT_NEAR(win_chance(candidate(1, Position::C, 1, 3, 70, 50), 10, 2), 0.8455, 1e-4);
  EXPECT_NEAR(win_chance(candidate(1, Position::C, 1, 3, 30, 50), 10, 2), 0.1545, 1e-4);
  AiCandidate trailing = candidate(1, Position::C, 1, 3, 30, 50);
  trailing.trail_factor =
      0.5;  // a trailing program expects half the gain: the deficit weighs double
  EXPECT_NEAR(win_chance(trailing, 10, 2), 1.0 / (1.0 + std::exp(1.7 * 2)), 1e-12);
  // With nothing left to gain the scale stays at 1.
  EXPECT_NEAR(win_chance(candidate(1, Position::C, 1, 3, 51, 50), 0, 1),
              1.0 / (1.0 + std::exp(-1.7)), 1e-12);
}

TEST(RecruitingAi, PositionNeedFollowsTheGroupAndThePositionRoom) {
  struct Case {
    const char* name;
    std::vector<std::pair<size_t, int>> roster;
    Position asked;
    double need;
  };
  const std::vector<Case> cases = {
      {"an empty infield", {}, Position::Shortstop, 1.0},
      {"seven infielders, room at SS",
       {{k1B, 2}, {2, 2}, {4, 2}, {kSS, 1}},
       Position::Shortstop,
       0.575},
      {"eight infielders", {{k1B, 2}, {2, 2}, {4, 2}, {kSS, 2}}, Position::Shortstop, 0.35 * 0.1},
      {"a full catcher spot", {{kC, 3}}, Position::C, 0.35 * 0.1},
      {"SS full while the infield has room", {{kSS, 2}}, Position::Shortstop, 0.35 * 1.0},
      {"one SS over", {{kSS, 3}}, Position::Shortstop, 0.35 * 0.35 * 1.0},
      {"pitchers count as one group", {{kSP, 14}}, Position::ReliefPitcher, 3.0 * 2 / 16 + 0.2},
  };
  for (const Case& c : cases) {
    const std::vector<SnapshotProgram> programs = {program_with({}), program_with(c.roster, 2)};
    EXPECT_NEAR(position_need(programs, 1, c.asked, PositionCounts64{}), c.need, 1e-12) << c.name;
  }
  // Extra counts are added to the roster's: one extra SS fills the second spot.
  const std::vector<SnapshotProgram> programs = {program_with({{kSS, 1}})};
  PositionCounts64 extra{};
  extra[kSS] = 1;
  EXPECT_NEAR(position_need(programs, 0, Position::Shortstop, extra), 0.35, 1e-12);
}

TEST(RecruitingAi, EachTargetAlreadyChosenAtAPositionHalvesTheNextOnesWorth) {
  // Four equal shortstops and one catcher. The fourth shortstop is worth 0.125 of the first,
  // so a catcher just above that takes the fourth place and one just below does not.
  struct Case {
    double catcher_need;
    int64_t fourth;
  };
  for (const Case& c : {Case{0.126, 5}, Case{0.124, 4}}) {
    const std::vector<AiCandidate> candidates = {
        candidate(1, Position::Shortstop, 1.0, 5), candidate(2, Position::Shortstop, 1.0, 5),
        candidate(3, Position::Shortstop, 1.0, 5), candidate(4, Position::Shortstop, 1.0, 5),
        candidate(5, Position::C, c.catcher_need, 5)};
    const auto targets = plan_ai_targets({}, 10, candidates, 2, 4, kAiParams);  // cap 4
    EXPECT_EQ(targets, (std::vector<int64_t>{1, 2, 3, c.fourth})) << c.catcher_need;
  }
}

TEST(RecruitingAi, LastWeeksWinnableTargetsAreKeptEvenBeyondTheCap) {
  const std::vector<AiCandidate> candidates = {
      candidate(3, Position::C, 1.0, 3, 100, 100),  // pitched last week, open race: kept
      candidate(5, Position::SecondBase, 1.0, 3, 40,
                100),  // pitched last week, lost cause: dropped
      candidate(7, Position::RightField, 1.0, 5, 100, 100),
      candidate(8, Position::C, 1.0, 5, 100, 100),
  };
  const std::vector<int64_t> pitched = {3, 5};
  EXPECT_EQ(plan_ai_targets(pitched, 10, candidates, 0, 3, kAiParams), (std::vector<int64_t>{3}))
      << "no open slot: no new target, last week's winnable one stays";
  // One slot gives a cap of 2: the kept target and the best new one; a catcher is already
  // chased, so the right fielder is worth more than the second catcher.
  EXPECT_EQ(plan_ai_targets(pitched, 10, candidates, 1, 3, kAiParams),
            (std::vector<int64_t>{3, 7}));
  // In week 1 nothing was pitched before: equal values go to the smaller id.
  EXPECT_EQ(plan_ai_targets({}, 10, candidates, 1, 4, kAiParams), (std::vector<int64_t>{7, 8}));
}

TEST(RecruitingAi, TheBoardGivesTheOpenestRacesToTheBestRecruitersFirst) {
  // Seven targets of falling priority (equal chances, falling need); a head coach of 80 with
  // 5 pitches and an assistant of 60 with 4.
  std::vector<AiCandidate> candidates;
  std::vector<int64_t> targets;
  for (int64_t id = 1; id <= 7; ++id) {
    candidates.push_back(
        candidate(id, Position::SecondBase, 1.0 - 0.1 * static_cast<double>(id), 3));
    targets.push_back(id);
  }
  const std::vector<CoachSlot> slots = {{20, 60, 4}, {10, 80, 5}};
  const auto board = plan_ai_board(targets, candidates, slots, 10, 4, kAiParams);
  EXPECT_EQ(board, (std::vector<PitchAssignment>{
                       {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 20}, {7, 20}}));

  // Equal ratings go by coach id; equal priorities by recruit id; no pitches left, no pitch.
  const std::vector<AiCandidate> even = {candidate(9, Position::C, 1, 3),
                                         candidate(4, Position::C, 1, 3),
                                         candidate(6, Position::C, 1, 3)};
  const std::vector<CoachSlot> twins = {{31, 50, 1}, {30, 50, 1}, {29, 90, 0}};
  EXPECT_EQ(plan_ai_board(std::vector<int64_t>{9, 4, 6}, even, twins, 10, 4, kAiParams),
            (std::vector<PitchAssignment>{{4, 30}, {6, 31}}));
  // The open race comes before the one nearly won.
  const std::vector<AiCandidate> open_first = {candidate(1, Position::C, 1, 3, 100, 100),
                                               candidate(2, Position::C, 1, 3, 100, 60)};
  EXPECT_EQ(plan_ai_board(std::vector<int64_t>{1, 2}, open_first,
                          std::vector<CoachSlot>{{5, 50, 1}}, 10, 4, kAiParams),
            (std::vector<PitchAssignment>{{1, 5}}));
}

TEST(RecruitingAi, RecruitValueByNeedsAndStars) {
  struct Case {
    int64_t position_need;
    int64_t group_need;
    uint8_t stars;
    double value;
  };
  const std::vector<Case> cases = {
      {0, 0, 5, 0.5 * 6.5 * 0.35},  // depth at a filled position, group full: 1.1375
      {0, -1, 5, 0.0},              // group over its target
      {0, 3, 2, 0.0},               // a two-star is no depth piece
      {0, 2, 4, 0.35 * 4.2},        // depth while the group has room
      {2, 1, 3, 1.2 * 2.7},         // open spots raise the worth
      {1, 0, 1, 1.1 * 1.0 * 0.35},
      {1, -1, 0, 1.1 * 1.0 * 0.35 * 0.35},  // no stars read as one
      {0, 0, 9, 0.5 * 6.5 * 0.35},          // more than five read as five
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(recruit_value(c.position_need, c.group_need, c.stars, kAiParams), c.value, 1e-12)
        << c.position_need << " " << c.group_need << " " << int{c.stars};
  }
  EXPECT_DOUBLE_EQ(recruit_value(0, 0, 5, kAiParams), 1.1375);
}

RecruitingSnapshot signing_snapshot(int64_t prestige) {
  RecruitingSnapshot snapshot;
  // Program 1 has one outfielder more than its outfield and DH take, and two catchers.
  snapshot.programs.push_back(program_with({{5, 2}, {6, 2}, {7, 3}, {8, 1}, {kC, 2}}, 1, prestige));
  auto recruit = [&](int64_t id, Position position, uint8_t stars) {
    SnapshotRecruit r;
    r.id = id;
    r.position = position;
    r.stars = stars;
    snapshot.recruits.push_back(r);
  };
  recruit(11, Position::C, 3);
  recruit(12, Position::C, 5);
  recruit(13, Position::Shortstop, 4);
  recruit(14, Position::CenterField, 5);
  recruit(15, Position::StartingPitcher, 2);
  recruit(16, Position::Shortstop, 1);
  return snapshot;
}

TEST(RecruitingAi, SigningChoicesFollowTheStarFloorThenTheBestValue) {
  const std::vector<int64_t> leads = {11, 12, 13, 14, 15, 16};
  struct Case {
    const char* name;
    int64_t prestige;
    uint32_t wave;
    uint32_t allowed;
    std::vector<int64_t> chosen;
  };
  const std::vector<Case> cases = {
      // Prestige 95 takes only four- and five-stars in the first two waves; the five-star centre
      // fielder fills no need in an over-full group and is worth nothing.
      {"prestige 95, wave 1", 95, 1, 10, {12, 13}},
      {"prestige 95, wave 2", 95, 2, 10, {12, 13}},
      {"prestige 95, wave 3", 95, 3, 10, {12, 13, 15, 16, 11}},
      {"prestige 20, wave 1: one star is enough", 20, 1, 10, {12, 13, 15, 16, 11}},
      {"prestige 60, wave 1: three stars", 60, 1, 10, {12, 13, 11}},
      {"the allowance stops it", 95, 3, 2, {12, 13}},
      {"no signing allowed", 95, 3, 0, {}},
  };
  for (const Case& c : cases) {
    const RecruitingSnapshot snapshot = signing_snapshot(c.prestige);
    EXPECT_EQ(ai_signing_choices(snapshot, 1, leads, PositionCounts64{}, c.allowed, c.wave),
              c.chosen)
        << c.name;
  }
  // Signings made earlier this year count against the needs: with two shortstops committed
  // the four-star shortstop is only depth and falls behind the two-star starter.
  PositionCounts64 committed{};
  committed[kSS] = 2;
  const RecruitingSnapshot snapshot = signing_snapshot(95);
  EXPECT_EQ(ai_signing_choices(snapshot, 1, leads, committed, 10, 3),
            (std::vector<int64_t>{12, 15, 13, 11}));
  committed[kSS] = 9;  // the infield is over its target: no infielder is worth signing
  EXPECT_EQ(ai_signing_choices(snapshot, 1, leads, committed, 10, 3),
            (std::vector<int64_t>{12, 15, 11}));
}

}  // namespace
}  // namespace engine::recruiting
