/*
 * Checks the yearly accounts of a program, from single price formulas up to the full set of budget
 * lines. The small formulas for conference payout, travel, ticket demand and booster gifts are
 * tested alone. The full computation is then run on a nearly empty season with a known result of
 * 75,000, to which tests add only the amounts they study. From that result follow the university's
 * payment, the new reserves and the next grant, in ordinary cases and at the integer limits.
 */
#include "engine/finance/yearly_books.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/finance/program_location.hpp"

namespace engine::finance {
namespace {

using history::Finish;

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

TEST(ConferencePayout, RoundsHalvesAwayAndSaturates) {
  // The payout is 100,000 + 20,000 × mean, so 47.375 gives 947,500 + 100,000. A mean of -5 lands
  // on 0 by arithmetic and not by a floor, as the huge negative mean runs down to the lowest
  // value. NaN has no sensible rounding and gives 0.
  const struct {
    double mean;
    std::int64_t payout;
  } cases[] = {
      {47.375, 1'047'500}, {50, 1'100'000}, {0, 100'000},   {47.3750001, 1'047'500}, {-5, 0},
      {std::nan(""), 0},   {1e300, kMax},   {-1e300, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(conference_payout(c.mean), c.payout) << c.mean;
}

TEST(TravelCost, PricesTheMeanDistanceToTheOthers) {
  // 100 miles due north along a meridian of the 7,917.6-mile sphere.
  const double degrees_per_100_miles = 100.0 / (7917.6 / 2) * 180.0 / M_PI;
  // The two points share a longitude, so the distance depends on the latitude difference alone.
  // The expected costs are 60,000 plus 250 a mile of mean distance: 100 miles give 85,000.
  const ProgramLocation a{1, 1, 50, 30.0, -97.0};
  const ProgramLocation b{2, 1, 50, 30.0 + degrees_per_100_miles, -97.0};
  EXPECT_EQ(travel_cost(a, std::vector<ProgramLocation>{}), 60'000);
  EXPECT_EQ(travel_cost(a, std::vector{a}), 60'000) << "alone in its group";
  EXPECT_EQ(travel_cost(a, std::vector{a, b}), 85'000);
  EXPECT_EQ(travel_cost(b, std::vector{a, b}), 85'000);
  EXPECT_EQ(travel_cost(a, std::vector{b}), 85'000) << "the subject's own entry changes nothing";
  // Two mates at 100 and 0 miles: the mean is 50 miles.
  const ProgramLocation c{3, 1, 50, 30.0, -97.0};
  // Program c stands on the same spot as a but still counts as a mate. Leaving out mates by
  // position would give 85,000 instead of 60,000 + 250 × 50.
  EXPECT_EQ(travel_cost(a, std::vector{a, b, c}), 72'500);
}

TEST(TicketDemand, FollowsPrestigeRecordAndStadiumCondition) {
  // Demand is a record factor times 250 + 50 × prestige + 0.2 × prestige², times a factor for
  // stadium age. A win fraction of 0 halves it and 0.5 leaves it unchanged. Ages 2 and 3 mark the
  // step where the bonus for a new stadium ends.
  const struct {
    double x;
    std::int64_t prestige, age;
    double demand;
  } cases[] = {
      {0.5, 50, 10, 3'250},                           // 1.0 × (250 + 2,500 + 500) × 1.0
      {0.0, 50, 10, 1'625},                           // a 0-0 season counts as a win fraction of 0
      {0.5, 50, 2, 3'575},                            // new: × 1.1
      {0.5, 50, 3, 3'250},                            // × 1.0
      {0.5, 50, 15, 3'055},                           // × 0.94
      {0.5, 50, 25, 2'860},                           // × 0.88
      {0.5, 140, 10, 250 + 50 * 99 + 0.2 * 99 * 99},  // prestige capped at 99
      {0.5, -20, 10, 250},                            // and at 0
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ticket_demand(c.x, c.prestige, c.age), c.demand, 1e-9)
        << c.x << " " << c.prestige << " " << c.age;
}

// A season that earns 135,000 before costs: prestige 0 in a conference of mean 0, a win
// fraction of 0, no home games and no facilities.
BooksInput bare_year() {
  // Of the 135,000, the conference payout for a mean of 0 makes up 100,000. Travel is an input
  // here and is not computed from locations, so the tests can fix it at 60,000 and start from a
  // result of 75,000.
  BooksInput in;
  in.year = 2030;
  in.travel = 60'000;
  return in;
}

TEST(ComputeBooks, WritesTheLinesOfTheSeason) {
  BooksInput in = bare_year();
  in.prestige = 50;
  in.conference_mean_prestige = 47.375;
  in.win_fraction = 0.5;
  in.stadium_level = 1;
  in.stadium_age = 10;
  in.field_effective_level = 2;
  in.effective_levels = 4;
  in.home_games = 20;
  in.finish = Finish::Champion;
  in.hosted_regional = true;
  in.hosted_super = true;
  in.boosters = 70'000;
  in.salaries = 400'000;
  in.rostered = 30;
  in.upkeep = 111'000;
  in.exit_fee = 200'000;
  in.grant = 150'000;
  in.reserves = 1'000'000;
  const BooksResult out = compute_books(in);
  const BudgetLines& b = out.lines;
  EXPECT_EQ(b.year, 2030);
  EXPECT_EQ(b.conference, 1'047'500);
  EXPECT_DOUBLE_EQ(out.demand, 3'250);
  EXPECT_EQ(b.demand, 3'250);
  // Attendance is the smaller of demand and seats, so 750 of the 3,250 interested fans are turned
  // away.
  EXPECT_EQ(b.fans, 2'500) << "a level-1 stadium seats 2,500";
  EXPECT_EQ(b.ticket_price, 1'150) << "6 + 3 for prestige + 2.5 for the field, in cents";
  EXPECT_EQ(b.tickets, 575'000);  // 20 × 2,500 × 11.50
  EXPECT_EQ(b.operations, 100'000);
  EXPECT_EQ(b.postseason, 1'350'000) << "a champion that hosted both rounds";
  EXPECT_EQ(b.donors, 220'000);
  EXPECT_EQ(b.camps, 25'000 + 125'000 + 60'000);
  EXPECT_EQ(b.scholarships, 600'000);
  EXPECT_EQ(b.home_games, 20);
  EXPECT_EQ(b.boosters, 70'000);
  EXPECT_EQ(b.salaries, 400'000);
  EXPECT_EQ(b.upkeep, 111'000);
  EXPECT_EQ(b.travel, 60'000);
  EXPECT_EQ(b.exit_fee, 200'000);
  // Investment lines are not filled in by this computation and stay at zero.
  EXPECT_EQ(b.development + b.recruiting + b.projects, 0);
  const std::int64_t result = 1'047'500 + 575'000 + 1'350'000 + 70'000 + 220'000 + 210'000 -
                              400'000 - 600'000 - 100'000 - 111'000 - 60'000 - 200'000;
  EXPECT_EQ(b.university, 150'000);
  // The result leaves out the university's money, while net and reserves include it. Here the
  // result is 2,001,500, the net 2,151,500 and the reserves 3,151,500. The grant reduction is a
  // quarter of 1,751,500, or 437,875, which exceeds the 150,000 grant.
  EXPECT_EQ(out.net, result + 150'000);
  EXPECT_EQ(out.reserves, 1'000'000 + result + 150'000);
  // A quarter of the result above 250,000 is more than the whole grant.
  EXPECT_EQ(out.next_grant, 0);
  EXPECT_EQ(finish_payout(Finish::Regional), 75'000);
  EXPECT_EQ(finish_payout(Finish::Conference), 0);
}

TEST(ComputeBooks, TheUniversityKeepsReservesFromGoingNegative) {
  BooksInput in = bare_year();
  in.salaries = 475'000;  // a result of -400,000
  in.grant = 150'000;
  in.reserves = 100'000;
  const BooksResult out = compute_books(in);
  // The grant covers 150,000 of the 400,000 loss and the reserves another 100,000. The missing
  // 150,000 is added to the university line, making 300,000. That top-up is not part of the net's
  // recovery beyond zero reserves, so the net is still -100,000.
  EXPECT_EQ(out.lines.university, 300'000);
  EXPECT_EQ(out.reserves, 0);
  EXPECT_EQ(out.net, -100'000);
  EXPECT_EQ(out.next_grant, 550'000) << "reset to 150,000 plus the deficit before upkeep";
}

TEST(ComputeBooks, SetsAndAdjustsTheGrant) {
  struct Case {
    const char* name;
    // An empty grant means none has been set yet. It is then worked out from this season and paid
    // at once, so both expected columns agree, whereas an existing grant is paid as it stands and
    // only the next one changes.
    std::optional<std::int64_t> grant;
    // Negative salaries are a handy way to raise the result: -575,000 turns 75,000 into 650,000,
    // and a quarter of the 400,000 above 250,000 is 100,000. Salaries of 475,400 give a deficit of
    // 400,400, yet the grant is 550,000, in whole thousands. The large reserves in the deficit
    // rows keep a top-up from blurring the university column.
    std::int64_t salaries, upkeep, reserves;
    std::int64_t university, next_grant;
  } cases[] = {
      // The bare year earns 135,000 and pays 60,000 of travel: a result of 75,000.
      {"a first grant after a surplus", std::nullopt, 0, 0, 0, 150'000, 150'000},
      {"a first grant after a deficit other than upkeep", std::nullopt, 475'400, 0, 1'000'000,
       550'000, 550'000},
      {"upkeep does not raise a first grant", std::nullopt, 0, 400'000, 1'000'000, 150'000,
       150'000},
      {"a result of 250,000 exactly is not taxed", 400'000, -175'000, 0, 0, 400'000, 400'000},
      {"a result of 650,000 lowers the grant by 100,000", 500'000, -575'000, 0, 0, 500'000,
       400'000},
      {"a grant taxed below zero ends at zero", 100'000, -10'075'000, 0, 0, 100'000, 0},
  };
  for (const Case& c : cases) {
    BooksInput in = bare_year();
    in.grant = c.grant;
    in.salaries = c.salaries;
    in.upkeep = c.upkeep;
    in.reserves = c.reserves;
    const BooksResult out = compute_books(in);
    EXPECT_EQ(out.lines.university, c.university) << c.name;
    EXPECT_EQ(out.next_grant, c.next_grant) << c.name;
  }
}

TEST(ComputeBooks, StoredExtremesSaturateInsteadOfWrapping) {
  // The grant survives because only a quarter of the huge result is taken from it.
  BooksInput rich = bare_year();
  rich.boosters = kMax;
  rich.reserves = kMax;
  rich.grant = kMax;
  const BooksResult up = compute_books(rich);
  EXPECT_EQ(up.net, kMax);
  EXPECT_EQ(up.reserves, kMax);
  EXPECT_GT(up.next_grant, 0);

  // A payroll at the bound: the bail-out still covers it exactly.
  BooksInput payroll = bare_year();
  // The loss is the payroll less the 75,000 earned otherwise, which still fits the integer type,
  // so grant and top-up together must match it to the unit.
  payroll.salaries = kMax;
  payroll.grant = 150'000;
  const BooksResult covered = compute_books(payroll);
  EXPECT_EQ(covered.lines.university, kMax - 75'000);
  EXPECT_EQ(covered.reserves, 0);

  BooksInput poor = bare_year();
  // Two costs at the bound and reserves at the lowest value need more than the type can hold. The
  // top-up stops at the maximum, which cannot lift the reserves.
  poor.salaries = kMax;
  poor.exit_fee = kMax;
  poor.reserves = kMin;
  poor.grant = 0;
  const BooksResult down = compute_books(poor);
  EXPECT_EQ(down.lines.university, kMax) << "the bail-out saturates rather than turning negative";
  EXPECT_EQ(down.reserves, kMin);
  EXPECT_EQ(down.next_grant, kMax / 1000 * 1000);
}

TEST(BoosterGift, ScalesCapacityByEnthusiasm) {
  // The share of capacity runs from 20% at enthusiasm 0 to 100% at 100, so 50 gives 60%.
  // Enthusiasm outside that range is clamped, and full enthusiasm at the largest capacity must
  // return it without an overflowing product.
  const struct {
    std::int64_t capacity, enthusiasm, gift;
  } cases[] = {{100'000, 0, 20'000},  {100'000, 100, 100'000}, {100'000, 50, 60'000},
               {100'000, -5, 20'000}, {100'000, 140, 100'000}, {5, 50, 3},
               {kMax, 100, kMax}};
  for (const auto& c : cases)
    EXPECT_EQ(booster_gift(c.capacity, c.enthusiasm), c.gift) << c.capacity << " " << c.enthusiasm;
}

}  // namespace
}  // namespace engine::finance
