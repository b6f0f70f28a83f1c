#pragma once
// The yearly books of one program: its income and fixed cost lines for the season just played,
// the university's bail-out, the next grant and the change of its reserves. Pure rules; the
// books step reads the inputs and writes the results.
#include <cstdint>
#include <optional>

#include "engine/finance/budget_lines.hpp"
#include "engine/history/finish.hpp"

namespace engine::finance {

// 100,000 + 20,000 per point of a conference's mean prestige, rounded half away from zero and
// saturated; a mean that is not a number gives 0.
std::int64_t conference_payout(double mean_prestige);

// What a finish of the season earns before any hosting money.
std::int64_t finish_payout(history::Finish finish);

// Fans per home game who want a seat: (x + 0.5) × (250 + 50P + 0.2P²) × the stadium condition's
// multiplier, with P the prestige clamped to 0-99 and x the win fraction.
double ticket_demand(double win_fraction, std::int64_t prestige, std::int64_t stadium_age);

// A booster's gift: a fifth of his capacity at enthusiasm 0 up to all of it at 100.
std::int64_t booster_gift(std::int64_t capacity, std::int64_t enthusiasm);

struct BooksInput {
  std::int64_t year = 0;
  std::int64_t prestige = 0;
  double conference_mean_prestige = 0;
  double win_fraction = 0;
  history::Finish finish = history::Finish::None;
  bool hosted_regional = false;
  bool hosted_super = false;
  std::int64_t home_games = 0;
  std::uint8_t stadium_level = 0;  // capped at 5 by the seat table
  std::int64_t stadium_age = 0;
  std::uint8_t field_effective_level = 0;
  std::int64_t effective_levels = 0;  // the sum over the five kinds
  std::int64_t travel = 0;            // the travel line, priced by the caller
  std::int64_t boosters = 0;
  std::int64_t salaries = 0;
  std::int64_t rostered = 0;
  std::int64_t upkeep = 0;
  std::int64_t exit_fee = 0;
  std::optional<std::int64_t> grant;  // none before the program's first books
  std::int64_t reserves = 0;
};

struct BooksResult {
  BudgetLines lines;     // development, recruiting and projects 0
  double demand = 0;     // unrounded, for the investment plan
  std::int64_t net = 0;  // the year's change of reserves: university + result
  std::int64_t reserves = 0;
  std::int64_t next_grant = 0;
};

BooksResult compute_books(const BooksInput& input);

}  // namespace engine::finance
