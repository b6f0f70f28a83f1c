/*
 * Hashes the save seed and recruit id into repeatable errors, from which come the public overall
 * and the ranges an unscouted recruit shows. The second argument of the hash keeps the two draws
 * for one recruit apart. A separate sort orders the programs around a recruit.
 */
#include "engine/recruiting/scouting.hpp"

#include <algorithm>
#include <string>

#include "engine/internal_error.hpp"
#include "engine/numeric.hpp"
#include "engine/recruiting/key_hash.hpp"

namespace engine::recruiting {
namespace {

std::uint64_t scouting_hash(std::uint64_t seed, std::uint64_t which, std::int64_t recruit_id) {
  return key_hash(seed, kTagScouting, which, static_cast<std::uint64_t>(recruit_id));
}

}  // namespace

std::int32_t public_overall(std::uint64_t seed, std::int64_t recruit_id, std::int32_t overall) {
  const auto noise = static_cast<std::int32_t>(scouting_hash(seed, 1, recruit_id) % 11);
  return std::clamp(overall - noise, 20, 70);
}

ScoutingView scouting_view(std::uint64_t seed, std::int64_t recruit_id, std::int32_t overall,
                           std::span<const std::int32_t> ratings) {
  // Outside these bounds the window below can be empty: 81 is seen as 70, giving low 77, high 76
  // and a modulo by zero.
  if (overall < 20 || overall > 80)
    internal_error("overall out of range: " + std::to_string(overall));
  const std::int32_t seen = public_overall(seed, recruit_id, overall);
  // The window keeps the true overall inside lo to lo + 4. For overall 60 and seen 53 it is 56 to
  // 59; lo = 57 shows 57-61 and shifts a rating of 50 to 47-51.
  const std::int32_t low = std::max(seen, overall - 4);
  const std::int32_t high = std::min(overall, seen + 6);
  const auto width = static_cast<std::uint64_t>(high - low + 1);
  const auto lo = low + static_cast<std::int32_t>(scouting_hash(seed, 2, recruit_id) % width);

  ScoutingView view;
  view.ovr = {lo, lo + 4};
  const std::int32_t shift = lo - overall;
  view.ratings.reserve(ratings.size());
  for (std::int32_t rating : ratings) {
    // Capped at 76 so that the upper end stays within 80.
    const std::int32_t v = std::clamp(rating + shift, 20, 76);
    view.ratings.push_back({v, v + 4});
  }
  return view;
}

void sort_recruit_refs(std::vector<const DistanceRecord*>& records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const DistanceRecord* a, const DistanceRecord* b) {
                     if (const auto by_miles = total_order(a->miles, b->miles); by_miles != 0)
                       return by_miles < 0;
                     if (a->key != b->key) return a->key < b->key;
                     return a->id < b->id;
                   });
}

}  // namespace engine::recruiting
