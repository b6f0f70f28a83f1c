/*
 * Turns the running totals into current heat and draws the rivalries from it. The heat list takes
 * each stored weight, ages it to the requested year and multiplies it by the balance of the
 * series; the selection then works on that list alone and leaves it unchanged.
 */
#include "engine/history/rivalry_selection.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/numeric.hpp"

namespace engine::history {
namespace {

constexpr double kYearFade = 0.9;
constexpr double kLowestBalance = 0.25;
constexpr double kRivalryHeat = 20.0;
constexpr std::uint32_t kFewestMeetings = 6;
constexpr std::size_t kKeptPerProgram = 2;

}  // namespace

double series_balance(std::uint32_t meetings, std::uint32_t a_wins) {
  // In doubles: 2 * a_wins - meetings would wrap as unsigned when the lower id won less often.
  const double n = meetings;
  // With 10 meetings and 7 wins this is 1 - |14 - 10| / 10 = 0.6; a 10-0 series gives 0 and is
  // lifted to 0.25.
  const double balance = 1.0 - std::fabs(2.0 * a_wins - n) / n;
  return balance < kLowestBalance ? kLowestBalance : balance;
}

std::vector<PairHeat> rivalry_heat_list(const Running& running, std::int32_t first,
                                        std::int32_t year) {
  // Cancels the scale put on when the games were added: a 2021 game read in 2023 keeps 0.9^2 =
  // 0.81 of its weight, whatever the first season.
  const double decay = 1.0 / powi(kYearFade, first - year);
  std::vector<PairHeat> list;
  list.reserve(running.size());
  for (const auto& [pair, entry] : running) {
    const double heat = entry.weight * decay * series_balance(entry.meetings, entry.a_wins);
    list.push_back({pair.program_a, pair.program_b, heat, entry.meetings, entry.a_wins});
  }
  return list;
}

std::vector<PairHeat> pick_rivalries(const std::vector<PairHeat>& heat_list) {
  std::map<std::int64_t, std::vector<const PairHeat*>> by_program;
  for (const PairHeat& pair : heat_list) {
    // Written as a negated comparison so that a NaN heat is rejected too.
    if (!(pair.heat >= kRivalryHeat) || pair.meetings < kFewestMeetings) continue;
    by_program[pair.program_a].push_back(&pair);
    by_program[pair.program_b].push_back(&pair);
  }
  // Keyed by pair, so one kept by both its programs appears once. A program can end up with more
  // than two rivalries, since its opponents may keep it among theirs.
  std::map<ProgramPair, const PairHeat*> kept;
  for (auto& [program, pairs] : by_program) {
    std::sort(pairs.begin(), pairs.end(), [](const PairHeat* a, const PairHeat* b) {
      if (a->heat != b->heat) return a->heat > b->heat;
      if (a->program_a != b->program_a) return a->program_a < b->program_a;
      return a->program_b < b->program_b;
    });
    for (std::size_t i = 0; i < pairs.size() && i < kKeptPerProgram; ++i)
      kept.emplace(ProgramPair{pairs[i]->program_a, pairs[i]->program_b}, pairs[i]);
  }
  std::vector<PairHeat> rivalries;
  for (const auto& [pair, heat] : kept) rivalries.push_back(*heat);
  return rivalries;
}

}  // namespace engine::history
