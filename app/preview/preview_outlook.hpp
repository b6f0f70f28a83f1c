#pragma once
// The outlook sentences at the top of the season preview, from the finished record. Pure.
#include <cstdint>
#include <string>
#include <vector>

#include "app/preview/season_preview.hpp"

namespace app::preview {

// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th, 0th.
std::string ordinal(std::uint64_t n);

// One to five sentences: the poll, the units, returning production, the biggest gain and the
// ranked opponents.
std::vector<std::string> build_outlook(const SeasonPreview& preview);

}  // namespace app::preview
