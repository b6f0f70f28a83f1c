/*
 * Splits a league's programs into tier conferences by prestige: tier_conferences takes the sizes
 * from tier_sizes and the order from ladder_order, then deals the programs out from the top.
 */
#include "engine/promotion/tiers.hpp"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/join_text.hpp"
#include "engine/rng.hpp"

namespace engine::promotion {
namespace {

std::size_t ceil_div(std::size_t a, std::size_t b) { return (a + b - 1) / b; }

// Program positions in ladder order.
std::vector<std::size_t> ladder_order(const std::vector<universe::Program>& programs) {
  std::vector<std::uint64_t> keys;
  keys.reserve(programs.size());
  for (const universe::Program& p : programs) keys.push_back(name_key(p.school));
  std::vector<std::size_t> order(programs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (programs[a].prestige != programs[b].prestige)
      return programs[a].prestige > programs[b].prestige;
    // Equal prestige is ordered by the hash of the school name, not alphabetically; the text
    // decides only when two hashes are equal.
    if (keys[a] != keys[b]) return keys[a] < keys[b];
    return programs[a].school < programs[b].school;
  });
  return order;
}

}  // namespace

std::vector<std::size_t> tier_sizes(std::size_t n) {
  // The split below needs at least 12: for 11 it would find two tiers but three short ones, and
  // the unsigned subtraction would wrap around.
  if (n < 12) return {n};
  const std::size_t tiers = ceil_div(n, 10);
  // A short tier gives up at most 4 of its 10 places, so none falls below 6. For 23 programs there
  // are 3 tiers and 7 places missing, hence 2 short tiers and sizes 10, 7, 6.
  const std::size_t short_tiers = ceil_div(10 * tiers - n, 4);
  std::vector<std::size_t> sizes(tiers - short_tiers, 10);
  if (short_tiers == 0) return sizes;
  const std::size_t rest = n - 10 * (tiers - short_tiers);
  for (std::size_t i = 0; i < short_tiers; ++i)
    sizes.push_back(rest / short_tiers + (i < rest % short_tiers ? 1 : 0));
  return sizes;
}

std::uint64_t name_key(std::string_view text) {
  std::vector<std::uint64_t> bytes;
  bytes.reserve(text.size());
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would make
  // the key depend on the platform.
  for (char c : text) bytes.push_back(static_cast<unsigned char>(c));
  return stream_hash(bytes);
}

universe::Universe tier_conferences(const universe::Universe& league) {
  universe::Universe tiered{league.name, league.naming, {}, league.programs};
  const std::vector<std::size_t> sizes = tier_sizes(league.programs.size());
  for (std::size_t t = 1; t <= sizes.size(); ++t)
    tiered.conferences.push_back(
        {join_text("T", std::to_string(t)), join_text("Tier ", std::to_string(t))});

  const std::vector<std::size_t> order = ladder_order(league.programs);
  std::size_t next = 0;
  // The sizes add up to the number of programs, so each is placed once; the program list keeps its
  // own order.
  for (std::size_t t = 0; t < sizes.size(); ++t)
    for (std::size_t i = 0; i < sizes[t]; ++i)
      tiered.programs[order[next++]].conference = tiered.conferences[t].abbrev;
  return tiered;
}

}  // namespace engine::promotion
