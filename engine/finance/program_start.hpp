#pragma once
// What a program starts with when its save first gets facilities: five facilities around its
// prestige, a persona, reserves and a number of boosters. Pure; draws come from the caller's
// generator in a fixed order.
#include <array>
#include <cstdint>

#include "engine/finance/facility_kind.hpp"
#include "engine/persona.hpp"
#include "engine/rng.hpp"

namespace engine::finance {

struct StartingFacility {
  FacilityKind kind = FacilityKind::Stadium;
  std::uint8_t level = 0;
  std::int64_t opened_year = 0;
};

struct ProgramStart {
  std::array<StartingFacility, 5> facilities;  // in kind order
  Persona persona = Persona::Frugal;
  std::int64_t reserves = 0;
};

// Per kind: a normal draw, level = round(prestige / 20 + 0.7 * draw) clamped to 0-5, then an
// age of 0-17 years before `year`; then the persona by a draw over 0-2. Reserves are
// prestige * 20,000 + 200,000.
ProgramStart draw_program_start(std::int64_t prestige, std::int64_t year, Rng& rng);

// floor(max(prestige, 0) / 8) + 2.
std::int64_t starting_booster_count(std::int64_t prestige);

}  // namespace engine::finance
