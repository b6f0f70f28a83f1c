/*
 * Computes the carousel's decisions from values passed in, drawing randomness only from the
 * caller's generator. Reputation weighs recent scores most, offers come from a sorted copy of the
 * vacancies, and a generated coach is priced from his own ratings.
 */
#include "engine/career/carousel.hpp"

#include <algorithm>

#include "engine/finance/coach_ratings.hpp"
#include "engine/world/staff.hpp"

namespace engine::career {

double reputation(std::span<const double> scores_newest_first) {
  double sum = 0;
  double weights = 0;
  // Dividing by the weights used keeps short careers comparable: scores 80 and 60 give (400 + 240)
  // / 9, about 71.1.
  for (std::size_t i = 0; i < scores_newest_first.size() && i < 5; ++i) {
    const double weight = 5.0 - static_cast<double>(i);
    sum += weight * scores_newest_first[i];
    weights += weight;
  }
  return weights == 0 ? 0 : sum / weights;
}

std::vector<std::int64_t> offered_programs(std::span<const Vacancy> vacancies, double reach,
                                           bool fired) {
  std::vector<Vacancy> order(vacancies.begin(), vacancies.end());
  std::stable_sort(order.begin(), order.end(), [](const Vacancy& a, const Vacancy& b) {
    if (a.prestige != b.prestige) return a.prestige > b.prestige;
    return a.program_id < b.program_id;
  });
  std::vector<std::int64_t> offered;
  for (const Vacancy& vacancy : order)
    if (static_cast<double>(vacancy.prestige) <= reach) offered.push_back(vacancy.program_id);
  // Reading the sorted list from its back puts the least prestigious first and, on ties, the
  // higher id.
  if (offered.empty() && fired)
    for (std::size_t i = 0; i < 3 && i < order.size(); ++i)
      offered.push_back(order[order.size() - 1 - i].program_id);
  return offered;
}

NewHeadCoach generate_head_coach(const world::WorldData& world, std::int64_t prestige, Rng& rng) {
  // Clamping comes before the narrowing to 32 bits, so a huge prestige can't wrap.
  const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(prestige, -1000, 1000));
  world::GeneratedCoach coach = world::generate_head_coach(world, clamped, rng);
  const double mean =
      (static_cast<double>(coach.recruiting) + coach.scouting + coach.development) / 3;
  return {std::move(coach), finance::coach_salary(mean, true)};
}

}  // namespace engine::career
