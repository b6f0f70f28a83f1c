/*
 * Plans one program's staff changes from its margin. A negative margin leads only to releases;
 * otherwise vacancies are filled first, and what money remains may pay for one swap. The market is
 * the function's own copy, from which hires are erased so that no entry is taken twice.
 */
#include "engine/finance/staff_moves.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/saturating.hpp"

namespace engine::finance {
namespace {

constexpr std::size_t kKeptInTheRed = 3;
constexpr double kSwapGain = 8.0;

struct StaffSettings {
  double share;
  std::size_t wanted;
};

StaffSettings settings_for(Persona persona) {
  switch (persona) {
    case Persona::Builder:
      return {0.15, 4};
    case Persona::WinNow:
      return {0.25, 5};
    case Persona::Frugal:
      break;
  }
  return {0.10, 3};
}

}  // namespace

StaffMoves plan_staff_moves(const StaffBudget& budget, const std::vector<MarketCoach>& assistants,
                            std::vector<MarketCoach> market) {
  StaffMoves moves;
  const std::size_t staff = assistants.size();
  if (budget.margin < 0) {
    if (staff <= kKeptInTheRed) return moves;
    std::vector<MarketCoach> by_salary = assistants;
    // Equal salaries keep the id order of the input, so the lower id is released first.
    std::stable_sort(
        by_salary.begin(), by_salary.end(),
        [](const MarketCoach& a, const MarketCoach& b) { return a.salary > b.salary; });
    for (std::size_t i = 0; i < staff - kKeptInTheRed; ++i)
      moves.releases.push_back(by_salary[i].id);
    return moves;
  }

  const StaffSettings settings = settings_for(budget.persona);
  // A WinNow margin of 400,000 gives 100,000 to spend.
  std::int64_t money = trunc_i64(static_cast<double>(budget.margin) * settings.share);
  while (staff + moves.hires.size() < settings.wanted) {
    // With the market best first, the first affordable coach is also the best affordable one.
    const auto hire = std::find_if(market.begin(), market.end(),
                                   [&](const MarketCoach& c) { return c.salary <= money; });
    if (hire == market.end()) break;
    moves.hires.push_back(hire->id);
    money = saturating_sum({money}, {hire->salary});
    market.erase(hire);
  }

  if (staff >= 1) {
    // The search covers the original assistants, not this year's hires; among equal means the
    // first one is taken.
    const auto weakest = std::min_element(
        assistants.begin(), assistants.end(),
        [](const MarketCoach& a, const MarketCoach& b) { return a.mean < b.mean; });
    // The swap is charged only the salary difference: replacing 40,000 with 50,000 needs 10,000 of
    // remaining money.
    const auto better = std::find_if(market.begin(), market.end(), [&](const MarketCoach& c) {
      return c.mean >= weakest->mean + kSwapGain &&
             saturating_sum({c.salary}, {weakest->salary}) <= money;
    });
    if (better != market.end()) {
      moves.releases.push_back(weakest->id);
      moves.hires.push_back(better->id);
    }
  }
  return moves;
}

void insert_into_market(std::vector<MarketCoach>& market, const MarketCoach& coach) {
  const auto at = std::find_if(market.begin(), market.end(),
                               [&](const MarketCoach& c) { return c.mean < coach.mean; });
  market.insert(at, coach);
}

}  // namespace engine::finance
