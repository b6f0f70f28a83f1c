#pragma once
// The players and set-up of one program as the engine takes them for one game. Ratings
// are reals on the 20..80 point scale (stored tenths / 10).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/position.hpp"
#include "engine/sim/readiness.hpp"

namespace engine::sim {

// S (switch) never counts as the same side as the pitcher.
enum class Hand : uint8_t { L, R, S };

// "L", "R" or "S": how replies and stored records write a hand.
constexpr std::string_view hand_name(Hand hand) {
  return hand == Hand::L ? "L" : hand == Hand::R ? "R" : "S";
}

// Indices into Hitter::ratings.
enum HitterRating : size_t { kContact, kPower, kEye, kSpeed, kCGlove, kIfGlove, kOfGlove, kArm };
// Indices into Pitcher::ratings.
enum PitcherRating : size_t { kStamina, kFastball, kOffspeed, kControl, kIq };

struct Hitter {
  int64_t id = 0;
  Position listed = Position::DesignatedHitter;
  Hand bats = Hand::R;
  std::array<double, 8> ratings{};
  uint8_t condition = 100;  // for lineup builders and views; the plate-appearance model ignores it
};

struct Pitcher {
  int64_t id = 0;
  Position listed = Position::StartingPitcher;
  Hand throws = Hand::R;
  std::array<double, 5> ratings{};
  Readiness readiness;
};

// A lineup entry of a game: the hitter and the position he plays (DH for the designated hitter).
struct LineupEntry {
  Hitter hitter;
  Position position = Position::DesignatedHitter;
};

struct Side {
  std::vector<LineupEntry> lineup;  // exactly nine, in batting order
  Pitcher starter;
  std::vector<Hitter> bench;
  std::vector<Pitcher> bullpen;  // position 0 is the closer's place, 1 the setup man's
};

// True when the batter hits from the side the pitcher throws from.
inline bool same_side(Hand bats, Hand throws) { return bats != Hand::S && bats == throws; }

}  // namespace engine::sim
