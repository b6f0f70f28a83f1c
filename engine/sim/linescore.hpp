#pragma once
// Reading back the stored line score: "0,1,0|2,0" is the away row, "|", then the home row.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::sim {

// Rows split at "|", pieces at ",". A piece is an optional "+" and decimal digits fitting in 32
// unsigned bits; any other piece (empty, signed "-", spaced, lettered, too large) is left out.
// An empty text is one empty row.
std::vector<std::vector<std::uint32_t>> parse_linescore(std::string_view text);

}  // namespace engine::sim
