/*
 * Adds one closed year of games to the running totals of each pair. Every game is weighed,
 * multiplied by one scale for the whole year and summed into the entry of its pair, which is
 * created on the first meeting. The top-two bonus comes after the games, so a pair that first met
 * this year can still earn it. The totals change in place, so adding the same year twice would
 * count it twice.
 */
#include "engine/history/rivalry_heat.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/numeric.hpp"

namespace engine::history {
namespace {

constexpr double kYearFade = 0.9;
constexpr double kTopTwoBonus = 3.0;
// By finish order: none (regular season), conference, regional, super, cws, finals, champion.
constexpr std::array<double, 7> kStageWeight = {1, 2, 3, 4, 5, 6, 6};

// Either order of the ids gives the same key, so home and away meetings share one entry.
ProgramPair pair_of(std::int64_t x, std::int64_t y) { return {std::min(x, y), std::max(x, y)}; }

// Floating-point sums depend on their order, so games are added in an order set by their content.
// Games equal in all these fields keep the caller's order.
auto game_key(const RivalryGame& game) {
  const ProgramPair pair = pair_of(game.home_id, game.away_id);
  return std::make_tuple(pair.program_a, pair.program_b, game.stage_finish, game.home_id,
                         game.home_runs, game.away_runs, game.innings);
}

}  // namespace

double rivalry_game_weight(const RivalryGame& game) {
  const double base = kStageWeight[static_cast<std::size_t>(game.stage_finish)];
  double g = base;
  // Widened to signed first: 3 - 4 in unsigned arithmetic would wrap instead of giving -1.
  const std::int64_t margin =
      static_cast<std::int64_t>(game.home_runs) - static_cast<std::int64_t>(game.away_runs);
  if (margin >= -1 && margin <= 1) g += 1.0;
  if (game.innings >= 10) g += 0.5;
  if (game.eliminated) g += base;
  // Applied last, so it multiplies the additions too: a 5-4 regular-season game in 10 innings
  // gives (1 + 1 + 0.5) * 1.5 = 3.75.
  if (game.both_regional && game.stage_finish <= Finish::Conference) g *= 1.5;
  return g;
}

std::vector<ProgramPair> accumulate_rivalry_heat(Running& running, std::int32_t first,
                                                 std::int32_t year,
                                                 const std::vector<RivalryGame>& games,
                                                 const std::vector<ConferenceTopTwo>& top_two) {
  // The exponent is zero or negative from the first season on, so later years weigh more: two
  // years after it the scale is 1 / 0.81, about 1.235.
  const double scale = powi(kYearFade, first - year);
  std::set<ProgramPair> touched;

  std::vector<const RivalryGame*> ordered;
  for (const RivalryGame& game : games) ordered.push_back(&game);
  std::stable_sort(ordered.begin(), ordered.end(), [](const RivalryGame* a, const RivalryGame* b) {
    return game_key(*a) < game_key(*b);
  });
  for (const RivalryGame* game : ordered) {
    const ProgramPair pair = pair_of(game->home_id, game->away_id);
    RunningEntry& entry = running[pair];
    entry.weight += rivalry_game_weight(*game) * scale;
    entry.meetings += 1;
    const std::int64_t winner = game->home_runs > game->away_runs ? game->home_id : game->away_id;
    if (winner == pair.program_a) entry.a_wins += 1;
    touched.insert(pair);
  }

  std::vector<ProgramPair> finishers;
  for (const ConferenceTopTwo& places : top_two)
    finishers.push_back(pair_of(places.first, places.second));
  std::stable_sort(finishers.begin(), finishers.end());
  for (const ProgramPair& pair : finishers) {
    const auto found = running.find(pair);
    if (found == running.end()) continue;  // finishing first and second alone makes no pair
    found->second.weight += kTopTwoBonus * scale;
    touched.insert(pair);
  }
  return {touched.begin(), touched.end()};
}

}  // namespace engine::history
