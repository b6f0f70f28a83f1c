#include "engine/finance/staff_moves.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine::finance {
namespace {

using Ids = std::vector<std::int64_t>;

// Assistants 1..n with the given stored salaries and a mean of 50.
std::vector<MarketCoach> staff_paid(const std::vector<std::int64_t>& salaries) {
  std::vector<MarketCoach> staff;
  for (std::size_t i = 0; i < salaries.size(); ++i)
    staff.push_back({static_cast<std::int64_t>(i + 1), 50.0, salaries[i]});
  return staff;
}

TEST(PlanStaffMoves, ALossReleasesTheBestPaidDownToThree) {
  const std::vector<MarketCoach> market{{100, 70.0, 60'000}};
  const struct {
    std::vector<std::int64_t> salaries;
    Ids released;
  } cases[] = {
      {{70'000, 90'000, 60'000, 90'000, 80'000}, {2, 4}},  // equal salaries keep id order
      {{70'000, 90'000, 60'000, 80'000}, {2}},
      {{70'000, 90'000, 60'000}, {}},
      {{70'000, 90'000}, {}},
      {{70'000}, {}},
  };
  for (const auto& c : cases) {
    const auto moves = plan_staff_moves({1, -1, Persona::WinNow}, staff_paid(c.salaries), market);
    EXPECT_EQ(moves.releases, c.released) << c.salaries.size() << " assistants";
    EXPECT_TRUE(moves.hires.empty()) << c.salaries.size() << " assistants";
  }
}

TEST(PlanStaffMoves, SpendsThePersonasShareOfTheMargin) {
  const struct {
    Persona persona;
    std::int64_t margin;
    std::int64_t salary;  // of the only coach on the market
    bool hired;
  } cases[] = {
      {Persona::Builder, 1'000'000, 150'000, true}, {Persona::Builder, 1'000'000, 150'001, false},
      {Persona::Builder, 999'999, 149'999, true},   {Persona::Builder, 999'999, 150'000, false},
      {Persona::WinNow, 1'000'000, 250'000, true},  {Persona::WinNow, 1'000'000, 250'001, false},
      {Persona::Frugal, 1'000'000, 100'000, true},  {Persona::Frugal, 1'000'000, 100'001, false},
  };
  for (const auto& c : cases) {
    const std::vector<MarketCoach> market{{100, 40.0, c.salary}};
    // Two assistants: each persona wants at least three.
    const auto moves = plan_staff_moves({1, c.margin, c.persona}, staff_paid({1, 1}), market);
    EXPECT_EQ(moves.hires, c.hired ? Ids{100} : Ids{})
        << persona_name(c.persona) << " " << c.margin << " " << c.salary;
    EXPECT_TRUE(moves.releases.empty());
  }
}

TEST(PlanStaffMoves, HiresUpToTheWantedNumberInMarketOrder) {
  const std::vector<MarketCoach> market{
      {100, 57.0, 160'000}, {101, 55.0, 70'000}, {102, 54.0, 60'000}, {103, 53.0, 50'000}};
  // Nobody here is eight points better than the assistants' 50, so no swap follows.
  // A builder with three assistants and 150,000 wants one more: the first he can pay.
  auto moves = plan_staff_moves({1, 1'000'000, Persona::Builder},
                                staff_paid({80'000, 80'000, 80'000}), market);
  EXPECT_EQ(moves.hires, (Ids{101}));
  // A win_now with one assistant and 250,000 wants four more: the money runs out after two.
  moves = plan_staff_moves({1, 1'000'000, Persona::WinNow}, staff_paid({80'000}), market);
  EXPECT_EQ(moves.hires, (Ids{100, 101}));
  // Staff already at the wanted number: nobody is hired.
  moves = plan_staff_moves({1, 10'000'000, Persona::Frugal},
                           staff_paid({80'000, 80'000, 80'000, 80'000}), market);
  EXPECT_TRUE(moves.hires.empty());
  EXPECT_TRUE(plan_staff_moves({1, 1'000'000, Persona::Builder}, staff_paid({}), {}).hires.empty())
      << "an empty market";
}

TEST(PlanStaffMoves, SwapsTheWeakestForACoachEightPointsBetter) {
  // Assistants of rating sums 150 (id 1, the weakest), 165 and 160, each paid 80,000.
  const std::vector<MarketCoach> staff{
      {1, 50.0, 80'000}, {2, 55.0, 80'000}, {3, 160.0 / 3, 80'000}};
  const struct {
    double mean;
    std::int64_t salary;
    std::int64_t margin;
    bool swapped;
    const char* why;
  } cases[] = {
      {174.0 / 3, 90'000, 100'000, true, "rating sum 174 against 150"},
      {173.0 / 3, 90'000, 100'000, false, "rating sum 173 is not enough"},
      {174.0 / 3, 90'000, 9'999, false, "9,999 to spend on a difference of 10,000"},
      {174.0 / 3, 80'000, 0, true, "no money, but no difference in salary"},
      {174.0 / 3, 80'001, 0, false, "no money for a higher salary"},
  };
  for (const auto& c : cases) {
    const std::vector<MarketCoach> market{{100, c.mean, c.salary}};
    // A frugal program already has its three: no hires before the swap.
    const auto moves = plan_staff_moves({1, c.margin * 10, Persona::Frugal}, staff, market);
    EXPECT_EQ(moves.releases, c.swapped ? Ids{1} : Ids{}) << c.why;
    EXPECT_EQ(moves.hires, c.swapped ? Ids{100} : Ids{}) << c.why;
  }
}

TEST(PlanStaffMoves, SwapLooksPastTheCoachesJustHiredAndNeedsAStaff) {
  const std::vector<MarketCoach> market{{100, 70.0, 50'000}, {101, 69.0, 50'000}};
  // A builder with three weak assistants hires 100 and swaps its weakest for 101.
  const auto moves =
      plan_staff_moves({1, 1'000'000, Persona::Builder},
                       {{1, 50.0, 60'000}, {2, 40.0, 60'000}, {3, 40.0, 60'000}}, market);
  EXPECT_EQ(moves.releases, (Ids{2})) << "the first of equal weakest in id order";
  EXPECT_EQ(moves.hires, (Ids{100, 101}));
  // With no assistants the program hires but never swaps.
  const auto empty = plan_staff_moves({1, 10'000'000, Persona::Frugal}, {}, market);
  EXPECT_TRUE(empty.releases.empty());
  EXPECT_EQ(empty.hires, (Ids{100, 101}));
}

TEST(PlanStaffMoves, StoredExtremesSaturateInsteadOfWrapping) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // A damaged stored salary far below zero: the difference to a better coach's salary does not
  // wrap into a small number that the money would cover.
  const std::vector<MarketCoach> market{{100, 90.0, kMax}};
  EXPECT_TRUE(plan_staff_moves({1, 1'000'000, Persona::Frugal},
                               {{1, 50.0, kMin}, {2, 60.0, 1}, {3, 60.0, 1}}, market)
                  .hires.empty());
  // A margin at the bound spends its share, saturated, and still pays for the market.
  const auto rich = plan_staff_moves({1, kMax, Persona::WinNow}, {},
                                     {{100, 60.0, kMax / 5}, {101, 59.0, kMax / 5}});
  EXPECT_EQ(rich.hires, (Ids{100})) << "a quarter of the bound pays one of them";
}

TEST(InsertIntoMarket, KeepsTheMarketBestFirstWithNewcomersAfterEquals) {
  std::vector<MarketCoach> market{{1, 60.0, 0}, {2, 50.0, 0}, {3, 40.0, 0}};
  insert_into_market(market, {4, 50.0, 0});
  insert_into_market(market, {5, 70.0, 0});
  insert_into_market(market, {6, 10.0, 0});
  std::vector<std::int64_t> order;
  for (const MarketCoach& c : market) order.push_back(c.id);
  EXPECT_EQ(order, (Ids{5, 1, 2, 4, 3, 6}));
}

}  // namespace
}  // namespace engine::finance
