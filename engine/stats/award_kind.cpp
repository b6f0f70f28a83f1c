#include "engine/stats/award_kind.hpp"

#include <cstddef>

namespace engine::stats {
namespace {

constexpr std::array<std::string_view, kAwardKinds.size()> kTexts = {
    "player_of_year", "pitcher_of_year", "freshman_of_year", "all_american",
    "all_conference", "gold_glove",      "silver_slugger"};

}  // namespace

std::string_view award_kind_text(AwardKind kind) { return kTexts[static_cast<std::size_t>(kind)]; }

std::optional<AwardKind> parse_award_kind(std::string_view text) {
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (kTexts[i] == text) return kAwardKinds[i];
  return std::nullopt;
}

}  // namespace engine::stats
