/*
 * Converts phases to stored texts and back through one table, where a text's index is its phase's
 * numeric value.
 */
#include "engine/phase.hpp"

#include <array>
#include <string>

#include "engine/parse_error.hpp"

namespace engine {

namespace {
// Must follow the enum's order, since parse_phase casts the index: "recruiting" at 6 becomes
// Phase::Recruiting.
constexpr std::array<std::string_view, 9> kNames = {
    "preseason",        "regular_season", "postseason",     "postseason_wrap", "program_investment",
    "roster_attrition", "recruiting",     "class_rankings", "development",
};
}  // namespace

std::string_view phase_name(Phase phase) { return kNames[static_cast<size_t>(phase)]; }

Phase parse_phase(std::string_view text) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<Phase>(i);
  throw ParseError("unknown phase '" + std::string(text) + "'");
}

}  // namespace engine
