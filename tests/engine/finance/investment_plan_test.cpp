/*
 * Pins down how a yearly net, cash reserves, ticket demand and a list of aged facilities turn into
 * a development sum, a recruiting sum and at most one building project. The tests build a uniform
 * facility list, change the few entries that matter and compare the plan with hand-computed money.
 * Some call the project check directly, so its limits can be probed without the allocation logic.
 * The later ones feed extreme stored values and a grid of ordinary ones to show that a plan stays
 * within the reserves.
 */
#include "engine/finance/investment_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/finance/facility_rules.hpp"

namespace engine::finance {
namespace {

using K = FacilityKind;

// Entries follow the order of kFacilityKinds. Tests below index the result by the numeric value of
// a kind and sometimes change only level or age, so that order has to match the enum values.
std::vector<AgedFacility> all_at(std::uint8_t level, std::int64_t age) {
  std::vector<AgedFacility> facilities;
  for (K kind : kFacilityKinds) facilities.push_back({kind, level, age});
  return facilities;
}

TEST(InvestmentPlan, SpreadsMoneyAboveTheSavingsTargetWhenNothingIsWorthBuilding) {
  // Level 5 rules out upgrades and age 5 rules out renovations, so no project is expected. The
  // base shares are 200,000 and 150,000, which leaves 9,650,000. The figures fit a target of
  // 6,000,000 and a fifth of the 3,650,000 above it, 730,000, split 4 to 3: 417,142 and 312,857 on
  // top of the base, fractions dropped.
  const auto plan =
      plan_ai_facility_investment(Persona::Frugal, 1'000'000, 10'000'000, 3'000, all_at(5, 5), {});
  EXPECT_EQ(plan, (InvestmentPlan{617'142, 462'857, std::nullopt}));
}

TEST(InvestmentPlan, FirstUpgradeFollowsThePersonaWhenLevelsAreEqual) {
  const struct {
    Persona persona;
    K kind;
  } cases[] = {
      {Persona::Builder, K::Stadium}, {Persona::WinNow, K::DevCenter}, {Persona::Frugal, K::Field}};
  for (const auto& c : cases) {
    // Money and demand are ample here, so neither filters out a candidate and only the persona's
    // preference separates facilities of equal level.
    const auto plan =
        plan_ai_facility_investment(c.persona, 5'000'000, 100'000'000, 20'000, all_at(2, 5), {});
    ASSERT_TRUE(plan.project) << persona_name(c.persona);
    EXPECT_EQ(*plan.project, (PlannedProject{c.kind, false})) << persona_name(c.persona);
  }
}

TEST(InvestmentPlan, LowerLevelsAreUpgradedFirst) {
  auto facilities = all_at(3, 5);
  // A builder takes the stadium when levels are equal, so picking the clubhouse shows that level
  // outranks preference.
  facilities[static_cast<int>(K::Clubhouse)].level = 1;
  const auto plan =
      plan_ai_facility_investment(Persona::Builder, 5'000'000, 100'000'000, 20'000, facilities, {});
  EXPECT_EQ(plan.project, (PlannedProject{K::Clubhouse, false}));
}

TEST(ProjectWorthwhile, StadiumUpgradeNeedsUnmetDemandForHalfTheNewSeats) {
  const auto facilities = all_at(2, 5);  // 4,000 seats now, 6,000 at level 3
  const PlannedProject stadium{K::Stadium, false};
  // The bar is 4,000 + (6,000 - 4,000) / 2 = 5,000 and is inclusive, hence a value just below it
  // and one exactly on it.
  EXPECT_FALSE(project_worthwhile(facilities, 5'000'000, 4'999.99, {}, stadium));
  EXPECT_TRUE(project_worthwhile(facilities, 5'000'000, 5'000, {}, stadium));
  EXPECT_TRUE(project_worthwhile(facilities, 5'000'000, 0, {}, {K::Field, false}))
      << "only the stadium asks for demand";
}

TEST(ProjectWorthwhile, RefusesWhatCannotOrShouldNotBeBuilt) {
  auto facilities = all_at(2, 5);
  facilities[static_cast<int>(K::Field)] = {K::Field, 5, 5};
  // Age 15 sits exactly on the renovation limit, while the untouched facilities are 5 years old
  // and fall under it.
  facilities[static_cast<int>(K::Clubhouse)] = {K::Clubhouse, 3, 15};
  const std::vector<K> open{K::Indoor};
  const struct {
    PlannedProject project;
    // The net matters only for upgrades: it must reach 35,000 + 150,000 = 185,000 for the
    // DevCenter, while the clubhouse renovation passes even at a loss.
    std::int64_t net;
    bool worthwhile;
    const char* why;
  } cases[] = {
      {{K::Field, false}, 10'000'000, false, "level 5 is the top"},
      {{K::Indoor, false}, 10'000'000, false, "a project is open on it"},
      {{K::Indoor, true}, 10'000'000, false, "a project is open on it"},
      {{K::DevCenter, false}, 10'000'000, true, "an affordable upgrade"},
      // Level 2 to 3 adds 35,000 of renovation reserve and 150,000 of upkeep a year.
      {{K::DevCenter, false}, 185'000, true, "a net that just covers the added cost"},
      {{K::DevCenter, false}, 184'999, false, "a net below the added yearly cost"},
      {{K::DevCenter, false}, -1, false, "a negative net"},
      {{K::Clubhouse, true}, -1'000'000, true, "renovation of an old facility"},
      {{K::DevCenter, true}, 10'000'000, false, "renovation of one under 15 years"},
  };
  // Demand is fixed at a million so that no verdict in the table can come from missing ticket
  // demand.
  for (const auto& c : cases)
    EXPECT_EQ(project_worthwhile(facilities, c.net, 1e6, open, c.project), c.worthwhile) << c.why;
  EXPECT_FALSE(project_worthwhile({}, 10'000'000, 1e6, {}, {K::Clubhouse, true}))
      << "nothing to renovate without a facility";
}

TEST(InvestmentPlan, NegativeNetAllocatesNothingButStillRenovates) {
  auto facilities = all_at(2, 5);
  facilities[static_cast<int>(K::Indoor)].age = 30;
  // A negative net gives base shares of zero, so the full 2,000,000 is left. After the renovation
  // 1,475,000 remains, 25,000 short of the target, and no extra money is handed out.
  const auto plan =
      plan_ai_facility_investment(Persona::WinNow, -500'000, 2'000'000, 20'000, facilities, {});
  // Left 2,000,000, target 1,500,000 and a renovation of 525,000: nothing spare.
  EXPECT_EQ(plan, (InvestmentPlan{0, 0, PlannedProject{K::Indoor, true}}));
}

TEST(InvestmentPlan, BaseAllocationIsScaledToTheReserves) {
  const struct {
    std::int64_t reserves, development, recruiting;
  } cases[] = {
      {200'000, 114'285, 85'714},  // frugal shares 0.2 and 0.15 of 1,000,000, scaled by 4/7
      {0, 0, 0},
      {-50'000, 0, 0},
  };
  for (const auto& c : cases) {
    // The base wants 200,000 + 150,000 = 350,000. With 200,000 in hand both parts shrink by the
    // same factor, keeping their 4 to 3 ratio, and the dropped fractions make the sum 199,999
    // rather than more than the reserves.
    const auto plan =
        plan_ai_facility_investment(Persona::Frugal, 1'000'000, c.reserves, 0, all_at(5, 5), {});
    EXPECT_EQ(plan.development, c.development) << c.reserves;
    EXPECT_EQ(plan.recruiting, c.recruiting) << c.reserves;
    // Negative reserves are raised to 0 for the bound, because allocations stop at zero and do not
    // follow the reserves down.
    EXPECT_LE(plan.development + plan.recruiting, std::max<std::int64_t>(c.reserves, 0));
  }
}

TEST(InvestmentPlan, OlderFacilitiesAreRenovatedFirstThenHigherLevels) {
  auto facilities = all_at(2, 5);
  facilities[static_cast<int>(K::Stadium)] = {K::Stadium, 4, 20};
  // The field has the lowest level of the three old facilities, so its selection can only come
  // from its age.
  facilities[static_cast<int>(K::Field)] = {K::Field, 1, 30};
  facilities[static_cast<int>(K::Clubhouse)] = {K::Clubhouse, 3, 20};
  const auto first =
      plan_ai_facility_investment(Persona::Builder, 0, 100'000'000, 0, facilities, {});
  EXPECT_EQ(first.project, (PlannedProject{K::Field, true})) << "age 30 before age 20";

  // An open project takes the field out of the running, which leaves two facilities of age 20 and
  // lets the level break the tie.
  const std::vector<K> open{K::Field};
  const auto second =
      plan_ai_facility_investment(Persona::Builder, 0, 100'000'000, 0, facilities, open);
  EXPECT_EQ(second.project, (PlannedProject{K::Stadium, true})) << "level 4 before level 3";
}

TEST(InvestmentPlan, AnUnaffordableBetterProjectRaisesTheSavingsTarget) {
  auto facilities = all_at(5, 5);
  facilities[static_cast<int>(K::Stadium)].level = 2;  // upgrade 5,000,000, doubled 10,000,000
  facilities[static_cast<int>(K::Field)].level = 3;    // upgrade 2,500,000, doubled 5,000,000
  // A project is affordable here when twice its cost is left. The stadium comes first by level but
  // misses 10,000,000, so the cheaper field is built and the stadium's doubled cost becomes the
  // target. The 7,150,000 remaining after the field is below it, and the allocations stay at their
  // base.
  const auto plan =
      plan_ai_facility_investment(Persona::Frugal, 1'000'000, 10'000'000, 20'000, facilities, {});
  // Left 9,650,000 below the stadium's 10,000,000 target: nothing spare beside the field.
  EXPECT_EQ(plan, (InvestmentPlan{200'000, 150'000, PlannedProject{K::Field, false}}));

  // A fifth of the 1,150,000 is 230,000, and its 4 to 3 split adds 131,428 and 98,571 to the base
  // shares.
  const auto no_stadium =
      plan_ai_facility_investment(Persona::Frugal, 1'000'000, 10'000'000, 0, facilities, {});
  // Without the demand the stadium is not worth it: the floor of 6,000,000 leaves 1,150,000.
  EXPECT_EQ(no_stadium, (InvestmentPlan{331'428, 248'571, PlannedProject{K::Field, false}}));
}

TEST(InvestmentPlan, StoredExtremesSaturateInsteadOfWrapping) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // Reserves at the lowest value: left less the target would wrap to a fortune.
  EXPECT_EQ(plan_ai_facility_investment(Persona::Builder, 0, kMin, 0, all_at(5, 5), {}),
            (InvestmentPlan{0, 0, std::nullopt}));
  // A net and reserves at the bound: the plan stays within the reserves.
  for (Persona persona : {Persona::Builder, Persona::WinNow, Persona::Frugal}) {
    const auto plan = plan_ai_facility_investment(persona, kMax, kMax, 1e9, all_at(1, 30), {});
    EXPECT_GE(plan.development, 0) << persona_name(persona);
    EXPECT_GE(plan.recruiting, 0) << persona_name(persona);
    // The sum is compared by subtraction because adding two amounts near the bound could overflow
    // in the test itself.
    EXPECT_LE(plan.development, kMax - plan.recruiting) << persona_name(persona);
    EXPECT_TRUE(plan.project) << persona_name(persona);
  }
}

TEST(InvestmentPlan, NeverSpendsMoreThanTheReserves) {
  for (Persona persona : {Persona::Builder, Persona::WinNow, Persona::Frugal}) {
    for (std::int64_t reserves : {0LL, 300'000LL, 1'000'000LL, 3'000'000LL, 25'000'000LL}) {
      // The ages lie on both sides of the 15-year renovation limit, so the grid covers facilities
      // that may be renovated and ones that may not.
      for (std::int64_t age : {5, 18, 40}) {
        const auto plan =
            plan_ai_facility_investment(persona, 2'000'000, reserves, 9'000, all_at(1, age), {});
        std::int64_t spent = plan.development + plan.recruiting;
        // The plan names a project but not its price, so the cost is looked up again: a renovation
        // at the current level 1, an upgrade at level 2.
        if (plan.project)
          spent += plan.project->renovation ? renovation_cost(plan.project->kind, 1)
                                            : build_cost(plan.project->kind, 2);
        EXPECT_LE(spent, reserves) << persona_name(persona) << " " << reserves << " " << age;
      }
    }
  }
}

}  // namespace
}  // namespace engine::finance
