/*
 * Computes a program's baseline interest in a recruit as a sum of separately rounded integer
 * parts. Because each part is rounded on its own, fixed_interest and varying_interest can be
 * computed apart and still add up to the exact total. VaryingInterest gives the same numbers as
 * varying_interest from tables filled by the same helper functions, so a change to a helper
 * reaches both paths.
 */
#include "engine/recruiting/interest.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/numeric.hpp"
#include "engine/recruiting/key_hash.hpp"
#include "engine/world/data.hpp"

namespace engine::recruiting {
namespace {

// Players who would start ahead of him: 4 starters, 5 relievers, 1 at every other position.
std::int32_t position_slots(Position position) {
  if (position == Position::StartingPitcher) return 4;
  if (position == Position::ReliefPitcher) return 5;
  return 1;
}

// Halves with every player ahead: 25 for none, 12.5 for one and 6.25 for two, before rounding.
std::int32_t playing_time_of_ahead(std::int64_t ahead) {
  return round_i32(25.0 / std::exp2(static_cast<double>(ahead)));
}

// The playing-time part by the number of players ahead, for the counts a roster reaches.
constexpr std::size_t kAheadSteps = 64;
// Built on the first call and shared afterwards; the entries come from playing_time_of_ahead, so a
// lookup equals the direct computation.
const std::array<std::int32_t, kAheadSteps>& playing_time_steps() {
  static const std::array<std::int32_t, kAheadSteps> steps = [] {
    std::array<std::int32_t, kAheadSteps> table{};
    for (std::size_t ahead = 0; ahead < kAheadSteps; ++ahead)
      table[ahead] = playing_time_of_ahead(static_cast<std::int64_t>(ahead));
    return table;
  }();
  return steps;
}

std::int64_t players_ahead(const SnapshotRecruit& recruit, const SnapshotProgram& program) {
  const auto& overalls = program.roster_overalls[position_index(recruit.position)];
  // Best first, so the players at least as good as him form a prefix.
  const auto first_below =
      std::upper_bound(overalls.begin(), overalls.end(), recruit.overall, std::greater<>());
  const auto n = static_cast<std::int64_t>(first_below - overalls.begin());
  // The recruit himself is the +1. A starting pitcher with 5 players at least as good gets 5 + 1 -
  // 4 = 2 ahead; with 3 or fewer the result is 0 and he would start.
  return std::max<std::int64_t>(n + 1 - position_slots(recruit.position), 0);
}

std::int32_t playing_time(const SnapshotRecruit& recruit, const SnapshotProgram& program) {
  return playing_time_of_ahead(players_ahead(recruit, program));
}

std::int32_t location_part(const SnapshotRecruit& recruit, const SnapshotProgram& program) {
  const double miles =
      world::distance_miles(recruit.home_lat, recruit.home_lon, program.lat, program.lon);
  const double same_state = recruit.home_state == program.state ? 5.0 : 0.0;
  // Distance and state bonus are rounded together. At 400 miles the first term is about 11.04, so
  // the part is 11 outside his home state and 16 within it.
  return round_i32(30.0 * std::exp(-miles / 400.0) + same_state);
}

// The remainder by 11 gives 0 to 10. It depends on the seed and the two ids alone, so the same
// pair gets the same fit on each call.
std::int32_t fit_part(std::uint64_t seed, const SnapshotRecruit& recruit,
                      const SnapshotProgram& program) {
  return static_cast<std::int32_t>(key_hash(seed, kTagInterestFit,
                                            static_cast<std::uint64_t>(recruit.id),
                                            static_cast<std::uint64_t>(program.id)) %
                                   11);
}

std::int32_t prestige_part(const SnapshotRecruit& recruit, const SnapshotProgram& program) {
  // A 3-star recruit weighs prestige by 0.55, so a prestige of 80 gives 44; with 5 stars the
  // weight is 0.75 and the part 60.
  return round_i32(static_cast<double>(program.prestige) * (0.25 + 0.1 * recruit.stars));
}

std::int32_t facilities_part(const SnapshotProgram& program) {
  // Levels above 5 add nothing more, which caps the part at 15.
  return std::min<std::int32_t>(program.clubhouse_level, 5) * 3;
}

}  // namespace

InterestParts interest_parts(std::uint64_t seed, const SnapshotRecruit& recruit,
                             const SnapshotProgram& program) {
  InterestParts parts;
  parts.prestige = prestige_part(recruit, program);
  parts.location = location_part(recruit, program);
  parts.playing_time = playing_time(recruit, program);
  parts.fit = fit_part(seed, recruit, program);
  parts.facilities = facilities_part(program);
  return parts;
}

std::int32_t fixed_interest(std::uint64_t seed, const SnapshotRecruit& recruit,
                            const SnapshotProgram& program) {
  return location_part(recruit, program) + fit_part(seed, recruit, program);
}

std::int32_t varying_interest(const SnapshotRecruit& recruit, const SnapshotProgram& program) {
  return prestige_part(recruit, program) + playing_time(recruit, program) +
         facilities_part(program);
}

// Prestige and clubhouse levels are read here once, while rosters are read through the view on
// each call. The programs must outlive this object, and a later change to their prestige or
// clubhouse needs a new one.
VaryingInterest::VaryingInterest(std::span<const SnapshotProgram> programs) : programs_(programs) {
  prestige_.reserve(programs.size());
  facilities_.reserve(programs.size());
  // Setting the stars alone is enough because prestige_part reads nothing else of the recruit; if
  // it ever does, this table becomes wrong.
  SnapshotRecruit rated;
  for (const SnapshotProgram& program : programs) {
    std::array<std::int32_t, kStarLevels> by_stars{};
    for (std::size_t stars = 0; stars < kStarLevels; ++stars) {
      rated.stars = static_cast<std::uint8_t>(stars);
      by_stars[stars] = prestige_part(rated, program);
    }
    prestige_.push_back(by_stars);
    facilities_.push_back(facilities_part(program));
  }
}

std::int32_t VaryingInterest::operator()(const SnapshotRecruit& recruit,
                                         std::size_t program) const {
  const SnapshotProgram& at = programs_[program];
  // Star counts beyond the table are computed directly rather than read out of bounds.
  const std::int32_t prestige =
      recruit.stars < kStarLevels ? prestige_[program][recruit.stars] : prestige_part(recruit, at);
  const std::int64_t ahead = players_ahead(recruit, at);
  // The cast to unsigned relies on players_ahead never returning less than 0.
  const std::int32_t time = static_cast<std::size_t>(ahead) < kAheadSteps
                                ? playing_time_steps()[static_cast<std::size_t>(ahead)]
                                : playing_time_of_ahead(ahead);
  return prestige + time + facilities_[program];
}

}  // namespace engine::recruiting
