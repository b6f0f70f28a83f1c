/*
 * Checks the waves in which recruits commit to programs. A recruit has an ordered line of programs
 * and a cursor on the one that leads now; programs have a count of open spots. A test builds a
 * state, with the cursors already moved off full programs, and resolves waves one after another on
 * that same state. Leaders sign the recruits they name, the others move down their lines, and a
 * recruit whose line runs out is dropped. Queue queries read the state between waves.
 */
#include "engine/recruiting/commitment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace engine::recruiting {
namespace {

// Recruits 1..n all share one line over the programs 10, 20, 30 unless a test says otherwise.
CommitmentState state_with(std::map<int64_t, std::vector<int64_t>> orders,
                           std::map<int64_t, int32_t> open_slots) {
  CommitmentState state;
  for (auto& [recruit, order] : orders) state.lines[recruit] = RecruitLine{order, 0};
  state.open_slots = std::move(open_slots);
  // Needed before the first wave: the cursors start at 0, and this call moves them to the first
  // program with an open spot and drops recruits who have none.
  advance_lines(state);
  return state;
}

// The recruit must still be open, as at() throws for one who has signed or been dropped. The
// cursor is used without a check and relies on finished lines having left the map.
int64_t leader(const CommitmentState& state, int64_t recruit) {
  const RecruitLine& line = state.lines.at(recruit);
  return line.order[line.cursor];
}

// Advances state in place. A refused list is recorded as a test failure and gives an empty
// outcome, so the test runs on.
WaveOutcome resolved(CommitmentState& state, const SigningLists& lists) {
  auto result = resolve_commitments(state, lists);
  if (auto* error = std::get_if<SigningError>(&result)) {
    ADD_FAILURE() << signing_error_message(*error);
    return {};
  }
  return std::get<WaveOutcome>(result);
}

TEST(SigningLines, AProgramWithoutOpenSpotsIsSkippedAndAnEmptyLineDropsItsRecruit) {
  // Program 20 is full and 40 is missing from the map: both count as no open spot.
  CommitmentState state =
      state_with({{1, {20, 10, 30}}, {2, {20, 40}}, {3, {40, 20}}}, {{10, 1}, {20, 0}, {30, 2}});
  EXPECT_EQ(leader(state, 1), 10);
  EXPECT_EQ(state.lines.count(2), 0u);
  EXPECT_EQ(state.lines.count(3), 0u);
  EXPECT_EQ(state.dropped, (std::vector<int64_t>{2, 3}));
  EXPECT_EQ(commitment_slots(state), (std::map<int64_t, std::vector<int64_t>>{{10, {1}}}));
}

TEST(SigningWaves, LeadersSignWhomTheyNameAndEveryoneElseMovesOneProgramDown) {
  CommitmentState state =
      state_with({{1, {10, 20, 30}}, {2, {10, 30, 20}}, {3, {20, 10, 30}}, {4, {10, 20, 30}}},
                 {{10, 2}, {20, 1}, {30, 1}});
  ASSERT_EQ(state.wave, 1);

  // 10 leads 1, 2 and 4 and signs 2; 20 leads 3 and names nobody.
  WaveOutcome first = resolved(state, {{10, {2}}});
  EXPECT_EQ(first.signings, (std::vector<Commitment>{{2, 10, 1}}));
  // The pairs are recruit, then program, ordered by program and then by recruit.
  EXPECT_EQ(first.passed, (std::vector<std::pair<int64_t, int64_t>>{{1, 10}, {4, 10}, {3, 20}}));
  EXPECT_TRUE(first.dropped.empty());
  EXPECT_EQ(state.open_slots.at(10), 1);
  EXPECT_EQ(leader(state, 1), 20);
  EXPECT_EQ(leader(state, 3), 10);
  EXPECT_EQ(leader(state, 4), 20);
  EXPECT_EQ(state.wave, 2);

  // 10 signs 3; 20 signs 1 with its last spot and passes on 4, who moves on to 30.
  WaveOutcome second = resolved(state, {{20, {1}}, {10, {3}}});
  // The third number is the wave. Program 10 comes first although the lists name 20 first.
  EXPECT_EQ(second.signings, (std::vector<Commitment>{{3, 10, 2}, {1, 20, 2}}));
  EXPECT_EQ(second.passed, (std::vector<std::pair<int64_t, int64_t>>{{4, 20}}));
  EXPECT_EQ(leader(state, 4), 30);

  // 30 passes on 4, whose line then runs out.
  WaveOutcome third = resolved(state, {});
  EXPECT_EQ(third.dropped, (std::vector<int64_t>{4}));
  EXPECT_TRUE(state.lines.empty());
  // The state gathers signings over all waves, one in the first and two in the second, while an
  // outcome holds those of its own wave.
  EXPECT_EQ(state.signings.size(), 3u);
  EXPECT_EQ(state.dropped, (std::vector<int64_t>{4}));
  EXPECT_EQ(state.wave, 4);
}

TEST(SigningWaves, ABadListIsRefusedWithItsMessageAndChangesNothing) {
  struct Case {
    const char* name;
    SigningLists lists;
    std::string message;
  };
  // The number of names is checked before the names: program 40 does not lead recruit 1 either,
  // but the message is about its spots. {2, 2} fits into two spots and so reaches the check for
  // duplicates. In the last case both lists are wrong, and the error of program 10 is the one
  // reported.
  const std::vector<Case> cases = {
      {"more names than open spots",
       {{10, {1, 2, 3}}},
       "program 10 tried to sign 3 with 2 open slots"},
      {"a program without spots", {{40, {1}}}, "program 40 tried to sign 1 with 0 open slots"},
      {"a recruit led by another program", {{10, {1, 5}}}, "program 10 does not lead recruit 5"},
      {"a recruit not in the class", {{10, {9}}}, "program 10 does not lead recruit 9"},
      {"a name given twice", {{10, {2, 2}}}, "program 10 listed recruit 2 twice"},
      {"the lowest program id is checked first",
       {{20, {1}}, {10, {1, 1}}},
       "program 10 listed recruit 1 twice"},
  };
  for (const Case& c : cases) {
    CommitmentState state = state_with({{1, {10, 20}}, {2, {10, 20}}, {3, {10, 20}}, {5, {20, 10}}},
                                       {{10, 2}, {20, 3}});
    // Resolving works in place, so a copy is needed to show that a refusal leaves the wave, the
    // spots and the leaders as they were.
    const CommitmentState before = state;
    auto result = resolve_commitments(state, c.lists);
    ASSERT_TRUE(std::holds_alternative<SigningError>(result)) << c.name;
    EXPECT_EQ(signing_error_message(std::get<SigningError>(result)), c.message) << c.name;
    EXPECT_EQ(state.wave, before.wave) << c.name;
    EXPECT_EQ(state.open_slots, before.open_slots) << c.name;
    EXPECT_EQ(commitment_slots(state), commitment_slots(before)) << c.name;
    EXPECT_TRUE(state.signings.empty()) << c.name;
  }
}

TEST(SigningQueue, CountsTheProgramsAheadWithSpotsThoseOutAndTheNextOne) {
  // Line of recruit 1: 10 (leads), 20 (full), 30, 40 (asked), 50 (full), 60.
  CommitmentState state = state_with({{1, {10, 20, 30, 40, 50, 60}}},
                                     {{10, 1}, {20, 0}, {30, 2}, {40, 1}, {50, 0}, {60, 4}});
  auto standing = commitment_queue(state, 1, 40);
  ASSERT_TRUE(standing.has_value());
  // out counts the programs before the asked one that can no longer sign him, here 20. The full 50
  // stands behind 40, so it is not counted and is only skipped in finding next.
  EXPECT_EQ(standing->ahead, (std::vector<int64_t>{10, 30}));
  EXPECT_EQ(standing->out, 1u);
  EXPECT_EQ(standing->next, std::optional<int64_t>(60));

  auto leading = commitment_queue(state, 1, 10);
  ASSERT_TRUE(leading.has_value());
  EXPECT_TRUE(leading->ahead.empty());
  EXPECT_EQ(leading->out, 0u);
  EXPECT_EQ(leading->next, std::optional<int64_t>(30));

  EXPECT_EQ(commitment_queue(state, 1, 60)->next, std::nullopt);
  EXPECT_FALSE(commitment_queue(state, 1, 20).has_value()) << "no open spot";
  EXPECT_FALSE(commitment_queue(state, 1, 70).has_value()) << "not in the line";
  EXPECT_FALSE(commitment_queue(state, 2, 10).has_value()) << "not an open recruit";

  // Once 10 passes, it is behind the cursor and out of the race for him.
  resolved(state, {});
  EXPECT_FALSE(commitment_queue(state, 1, 10).has_value());
  // Program 10 still has its open spot but has passed, so it counts as out together with the full
  // 20.
  EXPECT_EQ(commitment_queue(state, 1, 40)->out, 2u);
}

}  // namespace
}  // namespace engine::recruiting
