#pragma once
// The rating percentage index: strength of record from played games. Pure; which games go in
// is the caller's choice. Callers rank by RPI themselves (see value_order.hpp).
#include <cstdint>
#include <map>
#include <span>

namespace engine::season {

// One program's side of one played game. Every game gives two entries, exactly one a win.
struct TeamGame {
  std::int64_t program_id = 0;
  std::int64_t opponent_id = 0;
  bool won = false;
  bool home = false;
};

struct RpiParts {
  double rpi = 0;
  double owp = 0;   // opponents' winning percentage, games against this program left out
  double oowp = 0;  // opponents' opponents' winning percentage
};

// One key per program that is the program_id of an entry. Every opponent_id must also be a
// program_id (both entries of every game are given); otherwise InternalError. Runs in time
// linear in the entries. RPI = (0.25 WP + 0.5 OWP) + 0.25 OOWP, where WP weighs a home win or a
// road loss 0.6 and a road win or a home loss 1.4.
std::map<std::int64_t, RpiParts> rpi_components(std::span<const TeamGame> games);

// rpi_components with only the index kept.
std::map<std::int64_t, double> rpi_values(std::span<const TeamGame> games);

}  // namespace engine::season
