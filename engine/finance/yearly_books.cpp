/*
 * Computes a program's books in one pass. Demand capped by the stadium's seats gives attendance,
 * which drives both ticket income and operating costs. All income less all costs forms the result,
 * which the grant and the old reserves must cover; if they can't, the university pays the gap. The
 * same result then sets the next grant. Sums saturate instead of overflowing.
 */
#include "engine/finance/yearly_books.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/finance/facility_rules.hpp"
#include "engine/saturating.hpp"

namespace engine::finance {
namespace {

// Indexed by the numeric value of the finish, so the entries must follow the order of the enum.
constexpr std::array<std::int64_t, 7> kFinishPayouts = {0,       0,       75'000, 200'000,
                                                        500'000, 650'000, 900'000};
constexpr std::array<double, 4> kConditionMultipliers = {1.1, 1.0, 0.94, 0.88};
constexpr std::int64_t kRegionalHosting = 250'000;
constexpr std::int64_t kSuperHosting = 200'000;
constexpr std::int64_t kScholarship = 20'000;
constexpr std::int64_t kGrantFloor = 150'000;
constexpr std::int64_t kUntaxedResult = 250'000;

// 1000 × ⌊(x + 500) / 1000⌋ for x ≥ 0: to the nearest thousand, saturated.
std::int64_t nearest_thousand(std::int64_t x) { return saturating_sum({x, 500}) / 1000 * 1000; }

// A first or reset grant: the floor plus the deficit that is not upkeep.
std::int64_t reset_grant(std::int64_t result, std::int64_t upkeep) {
  // Adding upkeep back keeps it from raising the grant: a result of -500,000 with upkeep of
  // 200,000 leaves a deficit of 300,000 and a grant of 450,000.
  const std::int64_t before_upkeep = saturating_sum({result, upkeep});
  const std::int64_t deficit = before_upkeep < 0 ? saturating_sum({}, {before_upkeep}) : 0;
  return nearest_thousand(saturating_sum({deficit, kGrantFloor}));
}

}  // namespace

std::int64_t conference_payout(double mean_prestige) {
  return round_i64(100'000.0 + 20'000.0 * mean_prestige);
}

std::int64_t finish_payout(history::Finish finish) {
  return kFinishPayouts[static_cast<std::size_t>(finish)];
}

std::int64_t booster_gift(std::int64_t capacity, std::int64_t enthusiasm) {
  // Enthusiasm 50 gives 0.6, so a capacity of 10,000 yields 6,000.
  const double share =
      static_cast<double>(std::clamp<std::int64_t>(enthusiasm, 0, 100)) * 0.8 / 100.0 + 0.2;
  return round_i64(static_cast<double>(capacity) * share);
}

double ticket_demand(double win_fraction, std::int64_t prestige, std::int64_t stadium_age) {
  const double p = static_cast<double>(std::clamp<std::int64_t>(prestige, 0, 99));
  // At prestige 50 and a win fraction of 0.5 this is 1.0 × 3,250 fans before the condition
  // multiplier.
  return (win_fraction + 0.5) * (250.0 + 50.0 * p + 0.2 * p * p) *
         kConditionMultipliers[condition_class(stadium_age)];
}

BooksResult compute_books(const BooksInput& in) {
  BooksResult out;
  BudgetLines& b = out.lines;
  b.year = in.year;
  const double x = in.win_fraction;
  const double prestige = static_cast<double>(in.prestige);

  out.demand = ticket_demand(x, in.prestige, in.stadium_age);
  // Prestige 50 on a field of level 2 gives 6 + 3 + 2.5 = 11.50, stored below in hundredths as
  // 1,150.
  const double price = 6.0 + 0.06 * std::max(prestige, 0.0) + 1.25 * in.field_effective_level;
  const double fans = std::min(out.demand, static_cast<double>(stadium_seats(in.stadium_level)));
  const double attendance = static_cast<double>(in.home_games) * fans;

  b.conference = conference_payout(in.conference_mean_prestige);
  b.tickets = round_i64(attendance * price);
  b.postseason =
      saturating_sum({finish_payout(in.finish), in.hosted_regional ? kRegionalHosting : 0,
                      in.hosted_super ? kSuperHosting : 0});
  b.boosters = in.boosters;
  b.donors = round_i64((x + 0.5) * (4'000.0 * prestige + 20'000.0));
  b.camps = round_i64(25'000.0 + 2'500.0 * prestige +
                      15'000.0 * static_cast<double>(in.effective_levels));
  b.salaries = in.salaries;
  b.scholarships = round_i64(static_cast<double>(kScholarship) * static_cast<double>(in.rostered));
  b.upkeep = in.upkeep;
  b.travel = in.travel;
  b.operations = round_i64(2.0 * attendance);
  b.exit_fee = in.exit_fee;
  b.home_games = in.home_games;
  b.demand = round_i64(out.demand);
  b.fans = round_i64(fans);
  b.ticket_price = round_i64(price * 100.0);

  const std::int64_t result =
      saturating_sum({b.conference, b.tickets, b.postseason, b.boosters, b.donors, b.camps},
                     {b.salaries, b.scholarships, b.operations, b.upkeep, b.travel, b.exit_fee});
  const std::int64_t grant = in.grant ? *in.grant : reset_grant(result, b.upkeep);
  const std::int64_t covered = saturating_sum({in.reserves, result, grant});
  // A bail-out brings the reserves to exactly 0: with 100,000 in reserve, a result of -400,000 and
  // a grant of 150,000, the gap is 150,000 and the university pays 300,000.
  b.university = covered < 0 ? saturating_sum({grant}, {covered}) : grant;

  if (covered < 0) {
    // After a bail-out the old grant is dropped and a new one is worked out from this year's
    // deficit.
    out.next_grant = reset_grant(result, b.upkeep);
  } else {
    // A quarter of the result above 250,000 comes off the next grant: a result of 650,000 cuts a
    // grant of 150,000 to 50,000. The grant stops at 0.
    const std::int64_t taxed =
        std::max<std::int64_t>(0, saturating_sum({result}, {kUntaxedResult}));
    const std::int64_t g = saturating_sum({grant}, {taxed / 4});
    out.next_grant = nearest_thousand(std::max<std::int64_t>(0, g));
  }
  out.net = saturating_sum({b.university, result});
  out.reserves = saturating_sum({in.reserves, b.university, result});
  return out;
}

}  // namespace engine::finance
