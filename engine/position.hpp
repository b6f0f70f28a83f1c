#pragma once
// The eleven field positions. The index order is fixed (C first, RP last): it orders rating
// weight tables, needs tables and fielding rows everywhere.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

enum class Position : uint8_t {
  C,
  FirstBase,
  SecondBase,
  Shortstop,
  ThirdBase,
  LeftField,
  CenterField,
  RightField,
  DesignatedHitter,
  StartingPitcher,
  ReliefPitcher,
};

inline constexpr size_t kPositionCount = 11;

inline constexpr std::array<Position, kPositionCount> kAllPositions = {
    Position::C,
    Position::FirstBase,
    Position::SecondBase,
    Position::Shortstop,
    Position::ThirdBase,
    Position::LeftField,
    Position::CenterField,
    Position::RightField,
    Position::DesignatedHitter,
    Position::StartingPitcher,
    Position::ReliefPitcher,
};

// The code texts in index order, as JSON, SQL and messages use them.
inline constexpr std::array<std::string_view, kPositionCount> kPositionCodes = {
    "C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "SP", "RP"};

constexpr size_t position_index(Position position) { return static_cast<size_t>(position); }

// SP and RP carry the pitching ratings; every other position the hitting ratings.
constexpr bool is_pitcher(Position position) {
  return position == Position::StartingPitcher || position == Position::ReliefPitcher;
}

// The code text used in JSON, SQL and messages: "C", "1B", ..., "RP".
std::string_view position_name(Position position);

// Exact, case-sensitive match of a code; otherwise throws ParseError "unknown position: {text}".
Position parse_position(std::string_view text);

}  // namespace engine
