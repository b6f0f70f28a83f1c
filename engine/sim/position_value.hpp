#pragma once
// How well a hitter fits a lineup position, and what he is worth at the plate.
#include <array>
#include <optional>

#include "engine/position.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

// Lineups are filled, checked, given depth rows and rested in this order.
inline constexpr std::array<Position, 9> kFillOrder = {
    Position::C,          Position::Shortstop, Position::CenterField,
    Position::SecondBase, Position::ThirdBase, Position::RightField,
    Position::LeftField,  Position::FirstBase, Position::DesignatedHitter};

// Rating points off the glove of a hitter playing `target` away from his `listed` position.
double position_penalty(Position target, Position listed);

// The glove rating a position uses: c_glove for C, if_glove for the infield, of_glove for
// the outfield; none for DH (and the pitching roles).
std::optional<HitterRating> glove_rating(Position position);

// Weighted mean of his ratings at one of the nine lineup positions, the glove lowered by
// the out-of-position penalty.
double position_value(const Hitter& hitter, Position position);

// position_value plus 3 at his listed position: the key wherever hitters are chosen.
double position_fit(const Hitter& hitter, Position position);

// True for DH, else when the position's glove less the penalty is at least 40.
bool can_play(const Hitter& hitter, Position position);

// 0.36 contact + 0.27 power + 0.20 eye + 0.17 speed.
double batting_score(const Hitter& hitter);

}  // namespace engine::sim
