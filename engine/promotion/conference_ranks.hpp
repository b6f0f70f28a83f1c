#pragma once
// Conferences ranked by the mean prestige of their programs, as the conference summary shows
// them. Pure.
#include <cstdint>
#include <map>
#include <string>

namespace engine::promotion {

// How many programs a conference has (or had in a season) and their summed prestige.
struct PrestigeTally {
  std::int64_t count = 0;
  double sum = 0;
};

struct ConferenceName {
  std::string abbrev;
  std::string name;
};

// Rank from 1 for every conference with at least one program: highest mean first; equal means
// by abbreviation, then name, byte by byte (a prefix first). Equal means still get distinct
// ranks. A conference missing from `names` sorts as empty texts.
std::map<std::int64_t, std::uint32_t> rank_conferences(
    const std::map<std::int64_t, PrestigeTally>& tallies,
    const std::map<std::int64_t, ConferenceName>& names);

}  // namespace engine::promotion
