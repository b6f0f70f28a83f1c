#pragma once
// The league rules of a save: chosen once when the save is made and read by every part of the
// season that applies one. Stored in the game row as compact JSON.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json_read.hpp"

namespace engine {

enum class ConferenceTournaments : std::uint8_t {
  Standard,  // top four; conferences of ten or more take their top eight in two pods
  FourTeam,  // top four everywhere
  None,      // the regular-season champion takes the automatic bid
};

struct Rules {
  std::uint64_t field = 64;
  bool automatic_bids = true;
  ConferenceTournaments conference_tournaments = ConferenceTournaments::Standard;
  bool hosting_standards = true;
  std::int32_t conference_weekends = 10;
  bool midweek_games = true;
  bool coach_firing = true;
  bool conference_invites = true;
  std::uint8_t promotion = 0;  // programs moved between tiers each year; 0: no promotion

  bool operator==(const Rules&) const = default;
};

std::string_view conference_tournaments_text(ConferenceTournaments value);

// The nine rules as one compact JSON object, keys in declaration order.
std::string serialize_rules(const Rules& rules);

// Reads an object (missing keys take their defaults, unknown keys are ignored) or an array of
// the values in order. Checks JSON types and integer ranges only, not the values a new save
// accepts. Throws JsonReadError with the reader's message and position.
Rules parse_rules(std::string_view text);
// The same reader over a parsed value (an argument that never was text carries no position).
Rules read_rules(const JsonValue& value);

}  // namespace engine
