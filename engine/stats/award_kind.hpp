#pragma once
// The seven season award kinds, stored and exchanged as their lowercase texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::stats {

enum class AwardKind : std::uint8_t {
  PlayerOfYear,
  PitcherOfYear,
  FreshmanOfYear,
  AllAmerican,
  AllConference,
  GoldGlove,
  SilverSlugger,
};

inline constexpr std::array<AwardKind, 7> kAwardKinds = {
    AwardKind::PlayerOfYear, AwardKind::PitcherOfYear, AwardKind::FreshmanOfYear,
    AwardKind::AllAmerican,  AwardKind::AllConference, AwardKind::GoldGlove,
    AwardKind::SilverSlugger};

// "player_of_year", "pitcher_of_year", "freshman_of_year", "all_american", "all_conference",
// "gold_glove", "silver_slugger".
std::string_view award_kind_text(AwardKind kind);

// Exact, case-sensitive match of one of the seven texts; any other text gives none, and each
// caller decides what none means.
std::optional<AwardKind> parse_award_kind(std::string_view text);

// What one award weighs among a career's honours: player or pitcher of the year 10 nationally
// and 4 in a conference, freshman 4 / 2, all-American 6, 4 or 3 by team, all-conference 2,
// gold glove and silver slugger 3 / 1.
std::int32_t award_honor_points(AwardKind kind, bool national, std::uint8_t team);

}  // namespace engine::stats
