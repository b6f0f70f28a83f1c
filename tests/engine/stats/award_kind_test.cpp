/*
 * Ties each award kind's numeric value, its text and the parser's answer together, so a kind that
 * is moved or renamed fails here.
 */
#include "engine/stats/award_kind.hpp"

#include <gtest/gtest.h>

namespace engine::stats {
namespace {

TEST(AwardKind, TextsRoundTripInTheirFixedOrder) {
  const std::array<std::string_view, 7> texts = {
      "player_of_year", "pitcher_of_year", "freshman_of_year", "all_american",
      "all_conference", "gold_glove",      "silver_slugger"};
  for (std::size_t i = 0; i < kAwardKinds.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kAwardKinds[i]), i);
    EXPECT_EQ(award_kind_text(kAwardKinds[i]), texts[i]);
    EXPECT_EQ(parse_award_kind(texts[i]), kAwardKinds[i]);
  }
}

// Matching is exact: a changed case, a hyphen for the underscore, a trailing space or one extra
// letter gives std::nullopt.
TEST(AwardKind, OtherTextsReadAsNone) {
  for (std::string_view text :
       {"", "Player_of_year", "GOLD_GLOVE", "all-american", "gold_glove ", "mvp", "all_americans"})
    EXPECT_EQ(parse_award_kind(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine::stats
