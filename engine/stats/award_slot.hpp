#pragma once
// The places an award fills on a team or in a position award, stored as text in awards.slot,
// and which award positions may fill them.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/position.hpp"

namespace engine::stats {

enum class AwardSlot : uint8_t {
  C,
  FirstBase,
  SecondBase,
  Shortstop,
  ThirdBase,
  LeftField,
  CenterField,
  RightField,
  Outfield,
  DesignatedHitter,
  StartingPitcher,
  ReliefPitcher,
};

// "C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "OF", "DH", "SP", "RP".
std::string_view award_slot_text(AwardSlot slot);

// All-American and all-conference teams: the DH slot takes any hitter.
bool fits_team_slot(AwardSlot slot, Position position);
// Gold gloves and silver sluggers: the DH slot takes only a DH.
bool fits_position_award_slot(AwardSlot slot, Position position);

inline constexpr std::array<AwardSlot, 14> kTeamTemplate = {AwardSlot::C,
                                                            AwardSlot::FirstBase,
                                                            AwardSlot::SecondBase,
                                                            AwardSlot::Shortstop,
                                                            AwardSlot::ThirdBase,
                                                            AwardSlot::Outfield,
                                                            AwardSlot::Outfield,
                                                            AwardSlot::Outfield,
                                                            AwardSlot::DesignatedHitter,
                                                            AwardSlot::StartingPitcher,
                                                            AwardSlot::StartingPitcher,
                                                            AwardSlot::StartingPitcher,
                                                            AwardSlot::StartingPitcher,
                                                            AwardSlot::ReliefPitcher};
inline constexpr std::array<AwardSlot, 8> kGoldGloveTemplate = {
    AwardSlot::C,         AwardSlot::FirstBase, AwardSlot::SecondBase,  AwardSlot::Shortstop,
    AwardSlot::ThirdBase, AwardSlot::LeftField, AwardSlot::CenterField, AwardSlot::RightField};
inline constexpr std::array<AwardSlot, 9> kSilverSluggerTemplate = {
    AwardSlot::C,         AwardSlot::FirstBase, AwardSlot::SecondBase,
    AwardSlot::Shortstop, AwardSlot::ThirdBase, AwardSlot::Outfield,
    AwardSlot::Outfield,  AwardSlot::Outfield,  AwardSlot::DesignatedHitter};

}  // namespace engine::stats
