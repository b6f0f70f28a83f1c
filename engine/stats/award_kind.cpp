/*
 * Converts award kinds to and from their text names and gives each award its honor points.
 */
#include "engine/stats/award_kind.hpp"

#include <cstddef>

namespace engine::stats {
namespace {

// Must follow the order of both the AwardKind values and kAwardKinds, since one lookup indexes by
// the enum value and the other by position.
constexpr std::array<std::string_view, kAwardKinds.size()> kTexts = {
    "player_of_year", "pitcher_of_year", "freshman_of_year", "all_american",
    "all_conference", "gold_glove",      "silver_slugger"};

}  // namespace

std::string_view award_kind_text(AwardKind kind) { return kTexts[static_cast<std::size_t>(kind)]; }

std::optional<AwardKind> parse_award_kind(std::string_view text) {
  // Matches the exact text, case included; anything else, an empty string too, gives no kind.
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (kTexts[i] == text) return kAwardKinds[i];
  return std::nullopt;
}

std::int32_t award_honor_points(AwardKind kind, bool national, std::uint8_t team) {
  switch (kind) {
    case AwardKind::PlayerOfYear:
    case AwardKind::PitcherOfYear:
      return national ? 10 : 4;
    case AwardKind::FreshmanOfYear:
      return national ? 4 : 2;
    case AwardKind::AllAmerican:
      // Only All-American looks at team: first earns 6, second 4, any other number 3.
      return team == 1 ? 6 : team == 2 ? 4 : 3;
    case AwardKind::AllConference:
      return 2;
    case AwardKind::GoldGlove:
    case AwardKind::SilverSlugger:
      return national ? 3 : 1;
  }
  return 0;
}

}  // namespace engine::stats
