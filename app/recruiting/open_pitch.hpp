#pragma once
// The pitch a save keeps between commands: the card game with what it was dealt for and the
// generator that continues its draws. The recruiting desk fills it; the week's close reads its
// status.
#include <cstdint>

#include "engine/recruiting/pitch.hpp"
#include "engine/rng.hpp"

namespace app::recruiting {

struct OpenPitch {
  engine::recruiting::Pitch pitch;
  std::int64_t recruit_id = 0;
  std::int64_t coach_id = 0;
  std::int64_t year = 0;   // game year when dealt
  std::uint32_t week = 0;  // recruiting week when dealt, 1 to 4
  engine::Rng rng{};       // every card draw advances it
  bool recorded = false;   // the finished pitch is written to recruit_pitches
};

}  // namespace app::recruiting
