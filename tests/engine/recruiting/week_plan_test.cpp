/*
 * Checks how computer-run programs plan a week of recruiting pitches, from the single pieces up to
 * the whole plan. The first tests pin the pieces alone: the random gain of a pitch, the table of
 * expected gains, the pitches each coach can make and the open roster spots. The later tests pass
 * the snapshot built by week_snapshot through the rival and candidate steps and then through the
 * full planner. Randomness comes from seeded streams, so results can be compared exactly from one
 * call to the next.
 */
#include "engine/recruiting/week_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/recruiting/pitch_gain.hpp"

namespace engine::recruiting {
namespace {

// The bounds are 0.4 and 1.6 times the expected gain: 10 gives 4 and 16. Thirteen distinct values
// mean that each whole number from 4 to 16 came up within the 4000 draws.
TEST(ComputerPitches, AiPitchGainSpreadsFromFourTenthsToOneAndThreeFifths) {
  Rng rng = derive_stream(7, kTagComputerPitches, {2027, 1, 3});
  std::set<int32_t> seen;
  for (int i = 0; i < 4000; ++i) seen.insert(ai_pitch_gain(rng, 10.0));
  EXPECT_EQ(*seen.begin(), 4);
  EXPECT_EQ(*seen.rbegin(), 16);
  EXPECT_EQ(seen.size(), 13u);

  // Nothing to expect gives nothing, and still two draws.
  Rng zero = derive_stream(7, kTagComputerPitches, {2027, 1, 4});
  // The copy starts at the same state and is stepped twice by hand, so equal states prove the
  // number of draws. If a zero gain skipped its draws, whatever is drawn later from the stream
  // would shift.
  Rng twice = zero;
  EXPECT_EQ(ai_pitch_gain(zero, 0.0), 0);
  rng_next_u32(twice);
  rng_next_u32(twice);
  EXPECT_EQ(zero.state, twice.state);
}

TEST(ComputerPitches, TheExpectedGainTableIsTheSameOnEveryCallAndGrowsWithTheRating) {
  const ExpectedGainTable first = expected_gain_table(42);
  const ExpectedGainTable again = expected_gain_table(42);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, expected_gain_table(43));
  // A better recruiter has a bigger budget and a bigger effect scale.
  EXPECT_LT(first[0], first[kExpectedGainRating]);
  // The table is indexed by the recruiter's rating, from 0 up to 100.
  EXPECT_LT(first[kExpectedGainRating], first[100]);
  for (double entry : first) EXPECT_GT(entry, 0.0);
}

TEST(ComputerPitches, StaffCapacityByRatingAndTheHeadCoachBudgetBonus) {
  struct BonusCase {
    int64_t budget;
    uint32_t bonus;
  };
  // The cases fit one extra pitch per full 100,000 of budget, capped at 10: 1,250,000 would
  // otherwise give 12, and 99,999 falls just short of the first. A negative budget must give 0,
  // because the unsigned result could not hold a negative bonus.
  for (const BonusCase& c : {BonusCase{1'250'000, 10}, BonusCase{350'000, 3}, BonusCase{99'999, 0},
                             BonusCase{0, 0}, BonusCase{-500'000, 0}}) {
    EXPECT_EQ(head_coach_bonus(c.budget), c.bonus) << c.budget;
  }
  // Each coach is an id and a rating, and the first in the list is the head coach. The expected
  // counts fit 2 pitches plus one per full 25 points of rating: 80 gives 5, 100 gives 6, 24 and 0
  // stay at 2. The bonus of 3 then lifts the head coach to 8.
  const std::vector<SnapshotCoach> staff = {{5, 80}, {6, 100}, {7, 24}, {8, 0}};
  const auto slots = coach_pitch_slots(staff, 3);
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots[0].pitches, 2u + 3 + 3) << "80 gives 5, the bonus only to the head coach";
  EXPECT_EQ(slots[1].pitches, 6u);
  EXPECT_EQ(slots[2].pitches, 2u);
  EXPECT_EQ(slots[3].pitches, 2u);
  EXPECT_EQ(slots[1].rating, 100);
}

TEST(ComputerPitches, OpenRosterSlotsNeverGoBelowZero) {
  SnapshotProgram program;
  program.roster_limit = 5;
  program.roster_overalls[0] = {60, 50};
  program.roster_overalls[9] = {55};
  // Players are counted over all positions: two and one make three, leaving 2 of 5 spots. The next
  // step brings the roster to six, one over the limit, where a plain unsigned subtraction would
  // wrap to a huge number.
  EXPECT_EQ(open_roster_slots(program), 2u);
  program.roster_overalls[10] = {40, 40, 40};
  EXPECT_EQ(open_roster_slots(program), 0u);
}

// Three programs and six recruits; program 2 has the best interest in every recruit.
RecruitingSnapshot week_snapshot(std::optional<int64_t> player) {
  RecruitingSnapshot snapshot;
  snapshot.seed = 42;
  snapshot.year = 2027;
  snapshot.user_program_id = player;
  for (int64_t id : {1, 2, 3}) {
    SnapshotProgram program;
    program.id = id;
    program.prestige = 40;
    program.roster_limit = 34;
    program.roster_overalls[9].assign(30, 50);  // four open spots each
    // Coach ids are built from the program id, 20 and 21 for program 2, so a later test can tell
    // from a pitch alone whether the coach belongs to the program.
    program.coaches = {{id * 10, 70}, {id * 10 + 1, 40}};
    snapshot.programs.push_back(program);
  }
  const Position positions[] = {Position::C,
                                Position::Shortstop,
                                Position::CenterField,
                                Position::StartingPitcher,
                                Position::ReliefPitcher,
                                Position::SecondBase};
  for (int64_t r = 0; r < 6; ++r) {
    SnapshotRecruit recruit;
    recruit.id = 100 + r;
    recruit.position = positions[r];
    recruit.stars = static_cast<uint8_t>(1 + r % 5);
    snapshot.recruits.push_back(recruit);
    // Interest is one flat list, recruit by recruit with one value per program in program order.
    // The value for recruit r and program index p is therefore at r * 3 + p, and the two loops
    // must keep this nesting.
    for (int32_t interest : {60, 70, 65}) snapshot.interest.push_back(interest);
  }
  return snapshot;
}

TEST(ComputerPitches, RivalInterestIsTheBestOfTheOtherPrograms) {
  const RecruitingSnapshot snapshot = week_snapshot(std::nullopt);
  const RivalInterest rivals(snapshot);
  EXPECT_EQ(rivals.for_program(0, 0), 70);
  // The arguments are positions in the snapshot, not ids, so index 1 is program 2. Its own 70 is
  // left out, and the better of 60 and 65 remains.
  EXPECT_EQ(rivals.for_program(0, 1), 65) << "the leader's rival is the second best";
  EXPECT_EQ(rivals.for_program(0, 2), 70);

  const auto candidates = ai_candidates(snapshot, 1, rivals, PositionCounts64{});
  ASSERT_EQ(candidates.size(), 6u);
  EXPECT_EQ(candidates[3].id, 103);
  EXPECT_EQ(candidates[3].own_interest, 70);
  EXPECT_EQ(candidates[3].rival_interest, 65);
  // A program in the lead, here 70 against 65, has a factor of exactly 1.
  EXPECT_DOUBLE_EQ(candidates[3].trail_factor, 1.0);
  EXPECT_DOUBLE_EQ(candidates[3].need,
                   position_need(snapshot.programs, 1, Position::StartingPitcher, {}));
}

TEST(ComputerPitches, EveryComputerProgramPitchesWithinItsStaffAndThePlayerNone) {
  const ExpectedGainTable gains = expected_gain_table(42);
  WeekInputs inputs;
  inputs.week = 1;
  // The inputs hold only a pointer, so the table has to outlive the plans made from them.
  inputs.gains = &gains;

  const auto all = plan_computer_pitches(week_snapshot(std::nullopt), inputs);
  const auto without_player = plan_computer_pitches(week_snapshot(2), inputs);
  EXPECT_EQ(all, plan_computer_pitches(week_snapshot(std::nullopt), inputs))
      << "the same on every call";

  std::map<int64_t, std::vector<ComputerPitch>> by_program;
  for (const ComputerPitch& pitch : all) by_program[pitch.program_id].push_back(pitch);
  EXPECT_EQ(by_program.size(), 3u) << "with no player's program every program pitches";
  for (const auto& [program_id, pitches] : by_program) {
    std::set<int64_t> recruits;
    std::map<int64_t, int> per_coach;
    for (const ComputerPitch& pitch : pitches) {
      recruits.insert(pitch.recruit_id);
      per_coach[pitch.coach_id] += 1;
      EXPECT_TRUE(pitch.coach_id == program_id * 10 || pitch.coach_id == program_id * 10 + 1);
      EXPECT_GE(pitch.gain, 0);
    }
    // Every race is open enough and the cap (8) is above the class, so all six are targets:
    // the head coach (70) pitches four, the assistant (40) the other two.
    EXPECT_EQ(recruits.size(), 6u) << "one pitch per target";
    EXPECT_EQ(pitches.size(), 6u);
    EXPECT_EQ(per_coach[program_id * 10], 4);
    EXPECT_EQ(per_coach[program_id * 10 + 1], 2);
  }

  // The player's program makes no pitch, and the others plan exactly as before: each decides
  // from the same snapshot on its own stream.
  std::vector<ComputerPitch> others;
  // The copy keeps the original order, so the comparison below also requires the remaining pitches
  // to come in the same sequence, not just to be the same set.
  std::copy_if(all.begin(), all.end(), std::back_inserter(others),
               [](const ComputerPitch& pitch) { return pitch.program_id != 2; });
  EXPECT_EQ(without_player, others);
}

}  // namespace
}  // namespace engine::recruiting
