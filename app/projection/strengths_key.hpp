#pragma once
// A fingerprint of every program's team units, under which the odds cache keeps the odds
// projected from them: equal strengths give the same key, and the odds of the same games played
// are then the same projection.
#include <cstdint>

#include "app/projection/project_standings.hpp"

namespace app::projection {

std::int64_t strengths_key(const StrengthsMap& strengths);

}  // namespace app::projection
