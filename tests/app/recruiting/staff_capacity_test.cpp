/*
 * Checks how a coaching staff's weekly pitches and scouting reports are worked out from the
 * coaches' ratings and the program's stored money, and how use is counted against a week. The
 * database tests build a fresh DeskLeague, add programs, budgets and coaches, then query through
 * its connection, so no rows carry over from one table case to the next. The last test needs no
 * database: it hands pick_scout a list of slots, each holding a coach id, reports used and reports
 * allowed, the same type that scouting_capacity returns.
 */
#include "app/recruiting/staff_capacity.hpp"

#include <gtest/gtest.h>

#include "app/recruiting/pitches_store.hpp"
#include "engine/recruiting/scouting_slots.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using engine::recruiting::ScoutingSlot;
using fixture::DeskLeague;

// The expected counts fit 2 plus one pitch per whole 25 rating points, and for the head coach one
// more per whole 100,000, from none up to ten. Rating 100 with 1,000,000 gives 2 + 4 + 10 = 16,
// and 999,999 at rating 0 gives 2 + 9 = 11. Negative money takes nothing away.
TEST(StaffCapacity, PitchesFollowTheRatingAndTheHeadCoachsMoney) {
  struct Case {
    const char* role;
    std::uint8_t rating;
    std::optional<std::int64_t> money;  // none: no books at all
    std::uint32_t pitches;
  };
  const Case cases[] = {
      {"assistant", 24, std::nullopt, 2},
      {"assistant", 25, std::nullopt, 3},
      {"assistant", 100, std::nullopt, 6},
      {"assistant", 100, 1'000'000, 6},
      {"head", 100, 1'000'000, 16},
      {"head", 0, 99'999, 2},
      {"head", 0, 100'000, 3},
      {"head", 0, 999'999, 11},
      {"head", 0, 5'000'000, 12},
      {"head", 0, -400'000, 2},
      {"head", 0, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    DeskLeague league;
    league.add_program(1);
    if (c.money) league.add_budget(1, *c.money);
    EXPECT_EQ(coach_weekly_pitches(league.connection(), 1, c.rating, c.role), c.pitches)
        << c.role << " " << int{c.rating} << " " << c.money.value_or(-1);
  }
}

// The call is given no year, so the newest budget row must win even when an older one is larger:
// 300,000 adds 3, where the 2025 row would have added 9.
TEST(StaffCapacity, TheLatestBooksCountWhateverTheYear) {
  DeskLeague league;
  league.add_program(1);
  league.add_budget(1, 900'000, 2025);
  league.add_budget(1, 300'000, 2026);
  EXPECT_EQ(coach_weekly_pitches(league.connection(), 1, 0, "head"), 2u + 3u);
}

// The rating steps fall at 34 and 68, and a rating outside 0 to 100 counts as the nearest end.
// Money helps only the head coach, by one slot per whole 150,000 up to six: 900,000 gives 1 + 6 =
// 7, and 5,000,000 still gives 7.
TEST(StaffCapacity, ScoutingSlotsFollowTheRatingAndTheHeadCoachsMoney) {
  struct Case {
    std::int64_t scouting;
    std::optional<std::int64_t> money;
    std::uint32_t head_max;
    std::uint32_t assistant_max;
  };
  const Case cases[] = {
      {33, std::nullopt, 1, 1}, {34, std::nullopt, 2, 2},  {67, std::nullopt, 2, 2},
      {68, std::nullopt, 3, 3}, {100, std::nullopt, 3, 3}, {150, std::nullopt, 3, 3},
      {-5, std::nullopt, 1, 1}, {0, 149'999, 1, 1},        {0, 150'000, 2, 1},
      {0, 900'000, 7, 1},       {0, 5'000'000, 7, 1},      {0, -900'000, 1, 1},
  };
  for (const Case& c : cases) {
    DeskLeague league;
    league.add_program(1);
    if (c.money) league.add_budget(1, *c.money);
    league.add_coach(3, 1, "assistant", 50, c.scouting);
    league.add_coach(7, 1, "head", 50, c.scouting);
    const auto slots = scouting_capacity(league.connection(), 1, fixture::kYear, 1);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], (ScoutingSlot{3, 0, c.assistant_max})) << c.scouting;
    EXPECT_EQ(slots[1], (ScoutingSlot{7, 0, c.head_max})) << c.scouting;
  }
}

TEST(StaffCapacity, UseCountsOnlyTheWeekItWasSpentIn) {
  DeskLeague league;
  league.add_program(1);
  league.add_coach(5, 1, "head");
  league.add_recruit(100);
  league.add_recruit(101);
  league.add_pitch(100, 1, 5, 7, 1);
  // A pitch that adds 0 still uses up one of the coach's pitches for the week.
  league.add_pitch(101, 1, 5, 0, 1, true);
  EXPECT_EQ(coach_pitches_used(league.connection(), fixture::kYear, 1, 5), 2u);
  EXPECT_EQ(coach_pitches_used(league.connection(), fixture::kYear, 2, 5), 0u);
  EXPECT_EQ(coach_pitches_used(league.connection(), fixture::kYear - 1, 1, 5), 0u);

  // The literal year has to equal fixture::kYear, or the report would not count in the week
  // queried below.
  league.connection().exec(
      "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) "
      "VALUES (100, 1, 5, 2027, 1)");
  EXPECT_EQ(scouting_capacity(league.connection(), 1, fixture::kYear, 1).at(0).used, 1u);
  EXPECT_EQ(scouting_capacity(league.connection(), 1, fixture::kYear, 2).at(0).used, 0u);
  EXPECT_TRUE(scouting_capacity(league.connection(), std::nullopt, fixture::kYear, 1).empty());
}

// Scouting is summed over one program's coaches, 40 + 30 = 70; counting the other staff's 99 would
// give 169. Money of 50,000 adds 10, while 4,999 or a debt adds nothing.
TEST(StaffCapacity, CoverageIsTheSummedScoutingPlusTheMoney) {
  struct Case {
    std::optional<std::int64_t> money;
    std::uint64_t coverage;
  };
  for (const Case& c :
       {Case{std::nullopt, 70}, Case{4'999, 70}, Case{50'000, 80}, Case{-50'000, 70}}) {
    DeskLeague league;
    league.add_program(1);
    league.add_program(2);
    if (c.money) league.add_budget(1, *c.money);
    league.add_coach(1, 1, "head", 50, 40);
    league.add_coach(2, 1, "assistant", 50, 30);
    league.add_coach(3, 2, "head", 50, 99);  // another staff
    EXPECT_EQ(scouting_coverage(league.connection(), 1), c.coverage) << c.money.value_or(-1);
  }
  DeskLeague empty;
  empty.add_program(1);
  EXPECT_EQ(scouting_coverage(empty.connection(), 1), 0u);
}

TEST(PickScout, TheMostFreeReportsWinAndTiesGoToTheLaterSlot) {
  using engine::recruiting::pick_scout;
  const std::vector<ScoutingSlot> tied = {{1, 0, 2}, {4, 1, 3}, {9, 2, 3}};
  EXPECT_EQ(pick_scout(tied)->coach_id, 4) << "2 free each for 1 and 4: the later wins";
  const std::vector<ScoutingSlot> head_first = {{1, 0, 3}, {2, 0, 2}, {3, 0, 2}};
  EXPECT_EQ(pick_scout(head_first)->coach_id, 1);
  // No reports are free here: 3 of 3 are used, and 5 of 2 must count as none left, not as a
  // negative or wrapped number.
  const std::vector<ScoutingSlot> spent = {{1, 3, 3}, {2, 5, 2}};
  EXPECT_FALSE(pick_scout(spent).has_value()) << "a coach at or over his allowance never files";
  EXPECT_FALSE(pick_scout({}).has_value());
}

}  // namespace
}  // namespace app::recruiting
