/*
 * Prices a program's yearly travel from its mean distance to the rest of its group.
 */
#include "engine/finance/program_location.hpp"

#include "engine/numeric.hpp"
#include "engine/world/data.hpp"

namespace engine::finance {

double mean_miles(const ProgramLocation& subject, std::span<const ProgramLocation> group) {
  double sum = 0;
  std::int64_t count = 0;
  for (const ProgramLocation& other : group) {
    if (other.id == subject.id) continue;
    sum += world::distance_miles(subject.lat, subject.lon, other.lat, other.lon);
    ++count;
  }
  return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

// A mean of 400 miles costs 160,000; an empty group leaves the mean at 0 and so only the base
// amount.
std::int64_t travel_cost(const ProgramLocation& subject, std::span<const ProgramLocation> group) {
  return round_i64(60'000.0 + 250.0 * mean_miles(subject, group));
}

}  // namespace engine::finance
