#pragma once
// The programs that finished first and second in each conference of a year.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::season {

struct TopTwo {
  std::int64_t year = 0;
  std::int64_t first = 0;
  std::int64_t second = 0;

  bool operator==(const TopTwo&) const = default;
};

// Key (year, conference id); value the (conference place, program id) pairs of that conference.
using ConferencePlaces = std::map<std::pair<std::int64_t, std::int64_t>,
                                  std::vector<std::pair<std::int64_t, std::int64_t>>>;

// In key order, one entry per conference whose two best pairs (by place, then program id) are
// places 1 and 2 exactly; a tie for first, a missing second or a lone program yields nothing.
std::vector<TopTwo> conference_top_two(ConferencePlaces places);

}  // namespace engine::season
