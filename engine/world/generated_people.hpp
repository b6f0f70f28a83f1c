#pragma once
// People invented by the world generators, before the caller inserts them. Texts are
// copies, so a record outlives the WorldData it was drawn from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ratings.hpp"

namespace engine::world {

struct GeneratedPlayer {
  std::string first_name;
  std::string last_name;
  Position position = Position::C;
  std::string bats;      // "L", "R" or "S"
  std::string throws;    // "L" or "R"
  int32_t hs_class = 0;  // the year he finished high school
  std::string hometown;
  std::string home_state;
  double home_lat = 0;
  double home_lon = 0;
  Grade potential = Grade::C;
  std::vector<int32_t> ratings;  // tenths, in set order
};

enum class CoachRole : uint8_t { Head, Assistant };

// The stored text: "head" or "assistant".
std::string_view coach_role_name(CoachRole role);

struct GeneratedCoach {
  std::string first_name;
  std::string last_name;
  uint8_t recruiting = 0;  // whole points, 1-99
  uint8_t scouting = 0;
  uint8_t development = 0;
  CoachRole role = CoachRole::Assistant;
};

}  // namespace engine::world
