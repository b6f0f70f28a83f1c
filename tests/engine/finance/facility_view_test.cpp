/*
 * Checks the figures shown for each facility: condition, effective level, offers to build or
 * renovate, earnings and payback. The fixture holds open projects, finished upgrades, past books
 * and optional gate figures, and a test fills in just what it needs. Its view method builds all
 * five facilities, runs the whole view builder and picks out the one asked for. Gate figures drive
 * present earnings and the next level's gain, whereas payback is counted from the books of past
 * years.
 */
#include "engine/finance/facility_view.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine::finance {
namespace {

constexpr std::int64_t kYear = 2030;
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

// Five facilities at level 0 and age 0 but the one a test names.
std::array<AgedFacility, 5> facilities_with(AgedFacility facility) {
  std::array<AgedFacility, 5> all;
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = {kFacilityKinds[i], 0, 0};
  // Kinds double as indexes, so this relies on the enum order matching kFacilityKinds. Replacing
  // the slot keeps the list at one entry per kind.
  all[static_cast<std::size_t>(facility.kind)] = facility;
  return all;
}

struct Fixture {
  std::vector<OpenProject> open;
  std::vector<FinishedUpgrade> finished;
  std::vector<BudgetLines> history;
  // Left empty, this means there are no gate figures, and gains and earnings are then absent
  // instead of 0.
  std::optional<GateFigures> gate;

  FacilityView view(AgedFacility facility) const {
    const auto all = facilities_with(facility);
    return build_facility_views(
        {all, open, finished, history, kYear, gate})[static_cast<std::size_t>(facility.kind)];
  }
};

// The order matters, since demand and fans are both plain doubles and swapping them would still
// compile.
GateFigures gate(double demand, double fans, double price, std::uint32_t games) {
  return {demand, fans, price, games};
}

// The appeal follows the effective level, at 3 per level: a level 3 clubhouse aged 15 counts as 2
// and gives 6.
TEST(FacilityView, ConditionAndEffectiveLevelByAge) {
  const struct {
    std::uint8_t level;
    std::int64_t age;
    const char* condition;
    std::uint8_t effective;
  } cases[] = {
      {3, 0, "new", 3},    {3, 2, "new", 3},    {3, 3, "good", 3},  {3, 14, "good", 3},
      {3, 15, "dated", 2}, {3, 24, "dated", 2}, {3, 25, "worn", 1}, {1, 25, "worn", 0},
  };
  for (const auto& c : cases) {
    const FacilityView view = Fixture{}.view({FacilityKind::Clubhouse, c.level, c.age});
    EXPECT_EQ(view.condition, c.condition) << c.age;
    EXPECT_EQ(view.effective, c.effective) << c.age;
    EXPECT_EQ(view.opened_year, kYear - c.age);
    EXPECT_EQ(view.effect.appeal, 3 * c.effective);
  }
}

// At level 0 the stadium has 1,500 seats and no upkeep, and there is nothing to renovate. At level
// 5 no further level is offered.
TEST(FacilityView, LevelZeroStadiumOffersItsFirstLevel) {
  const FacilityView view = Fixture{}.view({FacilityKind::Stadium, 0, 0});
  EXPECT_EQ(view.capacity, 1'500);
  EXPECT_EQ(view.upkeep, 0);
  EXPECT_EQ(view.earned, std::nullopt);
  EXPECT_EQ(view.renovation.has_value(), false);
  ASSERT_TRUE(view.next);
  EXPECT_EQ(view.next->level, 1);
  EXPECT_EQ(view.next->cost, 1'200'000);
  EXPECT_EQ(view.next->ready_year, kYear + 1);
  EXPECT_EQ(view.next->capacity, 2'500);
  EXPECT_EQ(view.next->gain, std::nullopt) << "no books, no gate figures";
  EXPECT_EQ(view.next->new_fans, std::nullopt);

  const FacilityView top = Fixture{}.view({FacilityKind::Stadium, 5, 0});
  EXPECT_EQ(top.capacity, 11'500);
  EXPECT_FALSE(top.next);
}

TEST(FacilityView, GateFacilitiesEarnFromTheCurrentBooks) {
  Fixture fixture;
  fixture.gate = gate(3'000, 2'500, 15.0, 25);
  const FacilityView stadium = fixture.view({FacilityKind::Stadium, 2, 4});
  // The 13 is the ticket price of 15 less a cost of 2 per attendee.
  EXPECT_EQ(stadium.earned, 162'500);  // (3,000 - 2,500) x 25 x 13
  ASSERT_TRUE(stadium.next);
  EXPECT_EQ(stadium.next->new_fans, 0) << "3,000 do not fill the 4,000 seats it has";

  fixture.gate = gate(2'400, 2'000, 15.0, 25);
  const FacilityView field = fixture.view({FacilityKind::Field, 3, 20});
  EXPECT_EQ(field.effective, 2);
  // One effective level brings 2,000 fans x 25 games x 1.25 = 62,500. The field was built to level
  // 3, but at age 20 only two levels count.
  EXPECT_EQ(field.earned, 125'000);  // 2 x 62,500
  EXPECT_EQ(field.effect.ticket, 2.5);

  EXPECT_EQ(fixture.view({FacilityKind::Clubhouse, 3, 0}).earned, std::nullopt);
  EXPECT_EQ(fixture.view({FacilityKind::Field, 0, 0}).earned, std::nullopt);
}

// The next level is counted from the built level 3, not from the effective 2, so level 4 is
// offered with an appeal of 3 x 4 = 12. Renovation appears once the condition is dated, at age 15.
TEST(FacilityView, WornClubhouseOffersRenovationAndTheNextLevel) {
  const FacilityView view = Fixture{}.view({FacilityKind::Clubhouse, 3, 16});
  ASSERT_TRUE(view.renovation);
  EXPECT_EQ(view.renovation->cost, 840'000);
  EXPECT_EQ(view.renovation->ready_year, kYear + 1);
  ASSERT_TRUE(view.next);
  EXPECT_EQ(view.next->level, 4);
  EXPECT_EQ(view.next->cost, 5'000'000);
  EXPECT_EQ(view.next->ready_year, kYear + 2);
  EXPECT_EQ(view.next->effect.appeal, 12);
  EXPECT_EQ(view.next->effect.growth, std::nullopt);
  EXPECT_EQ(view.next->capacity, std::nullopt);

  EXPECT_FALSE(Fixture{}.view({FacilityKind::Clubhouse, 3, 14}).renovation) << "still good";
  EXPECT_FALSE(Fixture{}.view({FacilityKind::Clubhouse, 0, 30}).renovation) << "nothing built";
}

// Growth starts at 0.84 and gains 0.08 per level, so it reaches 1.0 at level 2.
TEST(FacilityView, PracticeGrowthByLevel) {
  const FacilityView indoor = Fixture{}.view({FacilityKind::Indoor, 0, 0});
  EXPECT_DOUBLE_EQ(*indoor.effect.growth, 0.84);
  EXPECT_DOUBLE_EQ(*indoor.next->effect.growth, 0.92);
  const FacilityView center = Fixture{}.view({FacilityKind::DevCenter, 2, 0});
  EXPECT_DOUBLE_EQ(*center.effect.growth, 1.0);
  EXPECT_EQ(center.effect.appeal, std::nullopt);
  EXPECT_EQ(center.effect.ticket, std::nullopt);
}

// From age 25 the year shown is five less the remainder of age by five ahead: 27 leaves 2, so 3
// years. At 30 a new cycle begins with the full 5.
TEST(FacilityView, DecayYearRunsInFiveYearCycles) {
  const struct {
    std::int64_t age;
    std::optional<std::int64_t> decay;
  } cases[] = {
      {24, std::nullopt}, {25, kYear + 5}, {27, kYear + 3}, {29, kYear + 1}, {30, kYear + 5}};
  for (const auto& c : cases)
    EXPECT_EQ(Fixture{}.view({FacilityKind::Indoor, 2, c.age}).decay_year, c.decay) << c.age;
  EXPECT_EQ(Fixture{}.view({FacilityKind::Indoor, 0, 27}).decay_year, std::nullopt);
}

TEST(FacilityView, PaybackSeasonsRoundUpAndNeedAGain) {
  Fixture fixture;
  // Level 4 of the field costs 2,500,000 and would gain 25 x 41,600 x 1.25 = 1,300,000 a season
  // less its upkeep of 125,000: 2.13 seasons, shown as 3.
  fixture.gate = gate(50'000, 41'600, 15.0, 25);
  const FacilityView field = fixture.view({FacilityKind::Field, 3, 0});
  ASSERT_TRUE(field.next);
  EXPECT_EQ(field.next->gain, 1'175'000);
  EXPECT_EQ(field.next->payback_seasons, 3);

  // Without fans the income is 0 and the upkeep remains, so the gain is negative and no number of
  // seasons could pay the cost back.
  fixture.gate = gate(0, 0, 15.0, 25);
  const FacilityView idle = fixture.view({FacilityKind::Field, 3, 0});
  ASSERT_TRUE(idle.next && idle.next->gain);
  EXPECT_LE(*idle.next->gain, 0);
  EXPECT_EQ(idle.next->payback_seasons, std::nullopt);
}

TEST(FacilityView, PaybackCountsHomeSeasonsFromTheReadyYear) {
  Fixture fixture;
  // The first matching row supplies cost and ready year. The second row, with a cost of 1 in 2000,
  // would otherwise show the upgrade as repaid at once.
  fixture.finished = {{FacilityKind::Stadium, 2, 1'000'000, 2029},
                      {FacilityKind::Stadium, 2, 1, 2000}};  // a later row for the same level
  auto books = [](std::int64_t year, std::int64_t games) {
    BudgetLines lines;
    lines.year = year;
    lines.home_games = games;
    lines.demand = 4'000;  // fills the 1,500 seats level 2 added
    // Book prices are in hundredths, so 1,500 stands for the 15 used in the gate figures.
    lines.ticket_price = 1'500;
    return lines;
  };
  // The books of 2028 precede the ready year and 2030 had no home games, which leaves three
  // seasons. Two return 825,000; the third, 2032, passes the cost of 1,000,000.
  fixture.history = {books(2028, 25), books(2029, 25), books(2030, 0), books(2031, 25),
                     books(2032, 25)};
  const FacilityView view = fixture.view({FacilityKind::Stadium, 2, 1});
  ASSERT_TRUE(view.payback);
  // Each home season: 1,500 x 25 x 13 = 487,500 less the upkeep level 2 added (75,000).
  EXPECT_EQ(view.payback->cost, 1'000'000);
  EXPECT_EQ(view.payback->returned, 3 * 412'500);
  EXPECT_EQ(view.payback->paid_year, 2032);

  EXPECT_FALSE(fixture.view({FacilityKind::Stadium, 3, 1}).payback) << "no upgrade to level 3";
  fixture.finished = {{FacilityKind::Clubhouse, 2, 1'000'000, 2029}};
  EXPECT_FALSE(fixture.view({FacilityKind::Clubhouse, 2, 1}).payback) << "earns nothing";
}

TEST(FacilityView, AnOpenProjectHidesTheOffersButKeepsThePayback) {
  Fixture fixture;
  // The last value marks the project as a renovation, which is why its target level equals the
  // level already built.
  fixture.open = {{FacilityKind::Field, 3, kYear + 1, true}};
  fixture.finished = {{FacilityKind::Field, 3, 1'000'000, 2020}};
  // At age 27 the facility would otherwise show a decay year and both offers, so their absence is
  // due to the open project.
  const FacilityView view = fixture.view({FacilityKind::Field, 3, 27});
  EXPECT_EQ(view.building, std::make_pair(std::int64_t{3}, kYear + 1));
  EXPECT_TRUE(view.renovating);
  EXPECT_EQ(view.decay_year, std::nullopt);
  EXPECT_FALSE(view.next);
  EXPECT_FALSE(view.renovation);
  EXPECT_TRUE(view.payback);
  // An open project affects its own kind and leaves the others alone.
  EXPECT_FALSE(fixture.view({FacilityKind::Stadium, 3, 27}).building) << "another kind's project";
}

// Products of such figures pass the 64-bit range, and the doubles reach infinity, so each
// conversion and sum has to stop at the maximum.
TEST(FacilityView, HugeBooksSaturateInsteadOfWrapping) {
  Fixture fixture;
  // With the cost at the maximum, one saturated year less 7,500 of upkeep is not enough, and the
  // second year completes it.
  fixture.finished = {{FacilityKind::Field, 1, kMax, 2000}};
  BudgetLines lines;
  lines.home_games = kMax;
  lines.fans = kMax;
  for (std::int64_t year : {2001, 2002, 2003}) {
    lines.year = year;
    fixture.history.push_back(lines);
  }
  fixture.gate = gate(1e300, 1e300, 1e300, std::numeric_limits<std::uint32_t>::max());
  const FacilityView field = fixture.view({FacilityKind::Field, 5, 0});
  EXPECT_EQ(field.earned, kMax);
  const FacilityView upgraded = fixture.view({FacilityKind::Field, 1, 0});
  ASSERT_TRUE(upgraded.payback);
  EXPECT_EQ(upgraded.payback->returned, kMax);
  EXPECT_EQ(upgraded.payback->paid_year, 2002) << "the first year falls short by its upkeep";
  ASSERT_TRUE(upgraded.next && upgraded.next->gain);
  EXPECT_EQ(upgraded.next->payback_seasons, 1);
}

}  // namespace
}  // namespace engine::finance
