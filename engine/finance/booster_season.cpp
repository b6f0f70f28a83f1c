/*
 * Scores one closed season for a program's boosters and filters the former players who could join
 * them. The results of winning_term, finish_bonus and wish_met are what booster_response adds to
 * the old enthusiasm, and leaving_chance reads that sum; the caller does the chaining. No function
 * here keeps state or draws a random number.
 */
#include "engine/finance/booster_season.hpp"

#include <array>
#include <cstddef>

#include "engine/saturating.hpp"

namespace engine::finance {

std::int32_t winning_term(std::uint32_t w, std::uint32_t l) {
  // Widening w before the addition keeps two large 32-bit counts from wrapping.
  const std::int64_t games = std::int64_t{w} + l;
  // Without games the quotient is 0 / 1, so the term is -15, the same as for losing every game. A
  // 40-20 season gives (0.667 - 0.5) × 30 = 5.
  const double d = games == 0 ? 1.0 : static_cast<double>(games);
  return round_i32((static_cast<double>(w) / d - 0.5) * 30.0);
}

std::int32_t finish_bonus(history::Finish finish) {
  static constexpr std::array<std::int32_t, 7> kBonus = {0, 0, 4, 7, 12, 15, 20};
  // The value is used as the index unchecked, so the enumerators must run from 0 to 6 in the order
  // of the table.
  return kBonus[static_cast<std::size_t>(finish)];
}

bool wish_met(const Goal& wish, const ClosingSeason& season) {
  using history::Finish;
  switch (wish.kind) {
    case GoalKind::Project:
      return false;
    case GoalKind::ConferenceTitle:
      return season.conf_rank == 1;
    case GoalKind::Postseason:
      // The comparison relies on Finish being ordered from worst to best: any deeper finish also
      // meets the wish.
      return season.finish >= Finish::Regional;
    case GoalKind::Cws:
      return season.finish >= Finish::Cws;
    case GoalKind::Wins:
      return season.w >= wish.wins;
  }
  return false;
}

std::int64_t booster_response(std::int64_t enthusiasm, std::int32_t winning, bool met,
                              std::int32_t bonus) {
  return saturating_sum({enthusiasm, winning, met ? 15 : -4, bonus});
}

double leaving_chance(std::int64_t response) { return response < 15 ? 0.25 : 0.06; }

std::int64_t booster_cap(std::int64_t prestige) {
  return std::max<std::int64_t>(prestige, 0) / 8 + 2;
}

std::vector<std::pair<std::int64_t, double>> alumni_candidates(
    const history::ScopeCandidates& candidates, std::int64_t program_id, std::int64_t year,
    const std::set<std::int64_t>& booster_players) {
  std::vector<std::pair<std::int64_t, double>> pool;
  const auto scope = candidates.find(history::Scope::program(program_id));
  if (scope == candidates.end()) return pool;
  for (const history::RushmoreCandidate& c : scope->second) {
    // The second list of saturating_sum is subtracted: in 2030 a player last seen in 2025
    // qualifies, one from 2026 does not.
    if (c.seasons >= 2 && c.war >= 3.0 && c.score >= 0.45 &&
        c.last <= saturating_sum({year}, {5}) && !booster_players.contains(c.player_id))
      pool.emplace_back(c.player_id, c.score);
  }
  return pool;
}

}  // namespace engine::finance
