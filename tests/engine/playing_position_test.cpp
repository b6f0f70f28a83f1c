/*
 * Checks when a season's usage puts a player at a position other than the listed one. Position
 * players are judged by their lines at each position, pitchers by appearances and starts. The two
 * helpers each fill one of these sides and leave the other at its defaults, and an empty result
 * means that no other position was found.
 */
#include "engine/playing_position.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

// Counts are assigned, not added, so a position given twice would keep its last count.
SeasonUsage lines(std::initializer_list<std::pair<Position, std::uint32_t>> counts) {
  SeasonUsage usage;
  for (const auto& [position, count] : counts) usage.lines_at[position_index(position)] = count;
  return usage;
}

SeasonUsage pitched(std::uint32_t appearances, std::uint32_t starts) {
  SeasonUsage usage;
  usage.appearances = appearances;
  usage.starts = starts;
  return usage;
}

TEST(PlayingPosition, FollowsTheMajorityOfTheSeasonsLines) {
  // The rows bracket the limits: ten lines or six appearances are needed, and half is enough.
  // Three starts in six appearances make a starter, two do not. Among ten lines a top count of 4
  // falls short. With 8 lines at the pitcher's code and 4 at C, the total is 12, so C's 4 is under
  // half and nothing is chosen.
  const struct {
    const char* label;
    Position listed;
    SeasonUsage usage;
    std::optional<Position> playing;
  } cases[] = {
      {"nine lines are too few", Position::Shortstop, lines({{Position::SecondBase, 9}}),
       std::nullopt},
      {"ten at 2B for a shortstop", Position::Shortstop, lines({{Position::SecondBase, 10}}),
       Position::SecondBase},
      {"an even split goes to the earlier position", Position::LeftField,
       lines({{Position::Shortstop, 5}, {Position::SecondBase, 5}}), Position::SecondBase},
      {"no position holds half", Position::LeftField,
       lines({{Position::CenterField, 4}, {Position::LeftField, 3}, {Position::RightField, 3}}),
       std::nullopt},
      {"his listed position", Position::Shortstop,
       lines({{Position::Shortstop, 12}, {Position::SecondBase, 2}}), std::nullopt},
      {"lines at a pitcher's code count but are never chosen", Position::FirstBase,
       lines({{Position::StartingPitcher, 8}, {Position::C, 4}}), std::nullopt},
      {"no lines", Position::C, SeasonUsage{}, std::nullopt},
      {"a reliever who starts half", Position::ReliefPitcher, pitched(6, 3),
       Position::StartingPitcher},
      {"five appearances are too few", Position::ReliefPitcher, pitched(5, 5), std::nullopt},
      {"a reliever in relief", Position::ReliefPitcher, pitched(6, 2), std::nullopt},
      {"a starter in relief", Position::StartingPitcher, pitched(8, 3), Position::ReliefPitcher},
      {"a pitcher's box lines do not matter", Position::StartingPitcher,
       lines({{Position::DesignatedHitter, 20}}), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(playing_position(c.listed, c.usage), c.playing) << c.label;
}

}  // namespace
}  // namespace engine
