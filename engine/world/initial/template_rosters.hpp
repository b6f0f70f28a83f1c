#pragma once
// The embedded table of 1,860 template rosters that new worlds start from, and the
// assignment of one roster to each program by prestige key.
//
// Table format (little-endian): 4 magic bytes, u32 count (neither is checked), then each
// roster as a u8 key and 34 player records: u8 class year, u8 position, u8 potential grade,
// and the ratings in tenths as u16 (8 for hitters, 5 for pitchers). Loading faults are
// faults in embedded data and throw InternalError ("initial rating bounds", "assertion
// failed: years < 4", "initial roster length ...", "assertion failed: !rosters.is_empty()").
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ratings.hpp"
#include "engine/rng.hpp"

namespace engine::world::initial {

inline constexpr size_t kTemplateRosterCount = 1860;
inline constexpr size_t kTemplateRosterSize = 34;

struct TemplatePlayer {
  uint8_t class_year = 0;  // 0 (first year) to 3
  Position position = Position::C;
  Grade potential = Grade::C;
  std::vector<int32_t> ratings;  // tenths, in set order
};

struct TemplateRoster {
  uint8_t key = 0;                      // on the prestige scale; a higher key is a stronger roster
  std::vector<TemplatePlayer> players;  // kTemplateRosterSize, in table order
};

// Reads exactly roster_count rosters after the 8-byte header and returns them sorted by
// key, stably.
std::vector<TemplateRoster> parse_template_rosters(std::span<const uint8_t> table,
                                                   size_t roster_count = kTemplateRosterCount);

// The embedded table, parsed on first use (concurrent first callers wait for one parse)
// and shared read-only for the life of the process.
const std::vector<TemplateRoster>& load_template_rosters();

// One roster index per program, in the order of keys: the key-sorted rosters are cut into
// as many bands as programs, the lowest band to the lowest key, uniform within a band.
// Draws 2 steps per program for tie-breaks, then one range draw per program.
std::vector<size_t> assign_template_rosters(std::span<const uint8_t> keys, Rng& rng);

}  // namespace engine::world::initial
