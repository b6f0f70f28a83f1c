#pragma once
// Where a program plays and what travelling to its conference mates costs it.
#include <cstdint>
#include <span>

namespace engine::finance {

struct ProgramLocation {
  std::int64_t id = 0;
  std::int64_t conference_id = 0;  // the current conference
  std::int64_t prestige = 0;
  double lat = 0;  // degrees
  double lon = 0;

  friend bool operator==(const ProgramLocation&, const ProgramLocation&) = default;
};

// The mean great-circle distance in miles from the subject to the group's other programs (its
// own entry skipped by id), summed in the group's order; 0 when no other program is in it.
double mean_miles(const ProgramLocation& subject, std::span<const ProgramLocation> group);

// The subject's travel line among `group`: 60,000 + 250 per mile of the mean great-circle
// distance to the group's other programs (the subject's own entry is skipped by id), summed in
// the group's order and rounded half away from zero; 60,000 when no other program is in it.
std::int64_t travel_cost(const ProgramLocation& subject, std::span<const ProgramLocation> group);

}  // namespace engine::finance
