#pragma once
// The nine phases of a season, in the order the year runs through them.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Phase : uint8_t {
  Preseason,
  RegularSeason,
  Postseason,
  PostseasonWrap,
  ProgramInvestment,
  RosterAttrition,
  Recruiting,
  ClassRankings,
  Development,
};

// The stored text: "preseason", "regular_season", ..., "development".
std::string_view phase_name(Phase phase);

// Exact match of a stored text; otherwise throws ParseError "unknown phase '{text}'".
Phase parse_phase(std::string_view text);

}  // namespace engine
