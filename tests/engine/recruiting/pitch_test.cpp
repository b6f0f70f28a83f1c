/*
 * Checks a pitch from deal to finish: a deal sets the budget and a hand of cost and effect ranges,
 * a play draws from one card's ranges and moves the points, and automatic play repeats that until
 * the pitch closes. The tests tame the randomness by collapsing ranges to a single value, or by
 * copying the Rng and repeating the expected draws on the copy. Comparing the two generators
 * afterwards catches an extra or missing draw, which would shift whatever is drawn later from the
 * same stream.
 */
#include "engine/recruiting/pitch.hpp"

#include <gtest/gtest.h>

namespace engine::recruiting {
namespace {

// Parameters whose draws are all fixed, so a card's ranges follow from the formula alone.
PitchParams fixed(std::int32_t base, std::int32_t spread, std::int32_t luck,
                  std::int32_t effect_spread, std::int32_t multiplier = 100) {
  PitchParams p;
  p.cost_base_min = p.cost_base_max = base;
  p.cost_spread_min = p.cost_spread_max = spread;
  p.luck_min = p.luck_max = luck;
  p.effect_spread_min = p.effect_spread_max = effect_spread;
  // A percentage: 100 leaves the mean effect as it is, while 40 turns a mean of 2.52 into 1.008,
  // which is cut to 1.
  p.prestige_multiplier = multiplier;
  return p;
}

// Both fields must agree, because two generators with equal state but different increments drift
// apart on later draws.
bool same_state(const Rng& a, const Rng& b) {
  return a.state == b.state && a.increment == b.increment;
}

// The expected values follow 20 + rating / 5 for the budget and 70 + 4 x rating / 5 for the scale:
// rating 55 gives 20 + 11 = 31 and 70 + 44 = 114.
TEST(PitchDeal, BudgetAndEffectScaleFollowTheCoachRating) {
  struct Case {
    std::uint8_t rating;
    std::int32_t budget;
    std::int32_t scale;
  };
  for (const Case& c : {Case{0, 20, 70}, Case{55, 31, 114}, Case{100, 40, 150}}) {
    Rng rng = derive_stream(1, kTagPitchHand, {2027, 1, 5});
    // Base 100 and luck 100 make the mean effect equal to the scale.
    const Pitch pitch = deal_pitch(c.rating, fixed(100, 0, 100, 0), rng);
    EXPECT_EQ(pitch.budget, c.budget) << int{c.rating};
    EXPECT_EQ(pitch.remaining, c.budget);
    EXPECT_EQ(pitch.gained, 0);
    EXPECT_EQ(pitch.status, PitchStatus::Open);
    EXPECT_TRUE(pitch.plays.empty());
    for (const PitchCard& card : pitch.hand)
      EXPECT_EQ(card.effect, (IntRange{c.scale, c.scale})) << int{c.rating};
  }
}

// The mean effect is base x luck x scale x multiplier, the last three as percentages, with the
// fraction dropped only at the end. The last case gives 14 x 1.5 x 1.5 x 0.58 = 18.27, so 18; its
// half-width is 60% of 18 = 10.8, cut to 10, hence 8 to 28. Cutting 31.5 to 31 before applying the
// multiplier would give 17 instead.
TEST(PitchDeal, CardRangesFromBaseSpreadLuckAndMultiplier) {
  struct Case {
    std::uint8_t rating;
    PitchParams params;
    IntRange cost;
    IntRange effect;
  };
  const Case cases[] = {
      {50, fixed(10, 0, 100, 0), {10, 10}, {11, 11}},  // scale 110: mean 11
      {0, fixed(10, 2, 143, 60), {8, 12}, {4, 16}},    // mean 10, half-width 6
      {0, fixed(6, 0, 60, 60, 40), {6, 6}, {1, 1}},    // mean 1, half-width 0
      {0, fixed(6, 5, 60, 0), {1, 11}, {2, 2}},        // cost.min held at 1
      {100, fixed(14, 5, 150, 0), {9, 19}, {31, 31}},  // the largest cost range
      {100, fixed(14, 0, 150, 60, 58), {14, 14}, {8, 28}},
  };
  for (const Case& c : cases) {
    Rng rng = rng_from_seed(3);
    for (const PitchCard& card : deal_hand(c.params, c.rating, rng)) {
      EXPECT_EQ(card.cost, c.cost);
      EXPECT_EQ(card.effect, c.effect);
    }
  }
}

// Default parameters over 200 seeds; seed % 101 takes the coach rating through its whole span from
// 0 to 100.
TEST(PitchDeal, DealtCardsKeepTheirInvariants) {
  const PitchParams params;
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    Rng rng = rng_from_seed(seed);
    for (const PitchCard& card : deal_hand(params, static_cast<std::uint8_t>(seed % 101), rng)) {
      EXPECT_GE(card.cost.min, 1);
      EXPECT_LE(card.cost.min, card.cost.max);
      // The smallest budget is 20, at rating 0, so a cost of at most 19 means any first card can
      // be paid for in full.
      EXPECT_LE(card.cost.max, 19);
      EXPECT_GE(card.effect.min, 0);
      EXPECT_LE(card.effect.min, card.effect.max);
    }
  }
}

// Each prestige point short of the target costs 1.2 points of multiplier, cut to a whole number,
// down to a floor of 30. Five stars aim at 75: prestige 40 is 35 short, so 100 - 42 = 58, while
// prestige 10 would give 22 and is held at 30. Stars above five count as five.
TEST(StarPrestigeMultiplier, ShrinksWithTheGapToTheStarsTarget) {
  struct Case {
    std::uint8_t stars;
    std::int64_t prestige;
    std::int32_t multiplier;
  };
  for (const Case& c :
       {Case{5, 40, 58}, Case{5, 10, 30}, Case{5, 75, 100}, Case{0, 0, 100}, Case{1, 0, 100},
        Case{2, 0, 82}, Case{3, 34, 99}, Case{3, 35, 100}, Case{4, 0, 34}, Case{9, 40, 58}}) {
    EXPECT_EQ(star_prestige_multiplier(c.stars, c.prestige), c.multiplier)
        << int{c.stars} << " stars, prestige " << c.prestige;
  }
}

// An open pitch holding one known card at position 1 and `remaining` points left.
Pitch pitch_with(PitchCard card, std::int32_t remaining) {
  // A real deal fills in the rating and parameters that play_card needs for the next hand. The
  // fields set afterwards override that deal, and gained starts at 4 so that a play which replaces
  // the sum instead of adding to it shows up.
  Rng rng = rng_from_seed(11);
  Pitch pitch = deal_pitch(50, PitchParams{}, rng);
  pitch.hand[1] = card;
  pitch.remaining = remaining;
  pitch.gained = 4;
  return pitch;
}

// Landing exactly on zero keeps the points, going below zero loses them: 5 - 5 = 0 ends Exhausted
// with 4 + 3 = 7, while 4 - 5 = -1 ends Busted with a result of 0, although gained still reads 7.
TEST(PlayCard, EndsTheBudgetExhaustedOrBusted) {
  const PitchCard card{{5, 5}, {3, 3}};
  struct Case {
    std::int32_t remaining;
    PitchStatus status;
    std::int32_t left;
    std::optional<std::int32_t> result;
  };
  for (const Case& c :
       {Case{5, PitchStatus::Exhausted, 0, 7}, Case{4, PitchStatus::Busted, -1, 0}}) {
    Pitch pitch = pitch_with(card, c.remaining);
    const Hand hand = pitch.hand;
    Rng rng = rng_from_seed(5);
    Rng expected_rng = rng;
    // One-value ranges are drawn on the copy as well, so the states can be compared whatever such
    // a draw consumes.
    rng_range_inclusive(expected_rng, 5, 5);
    rng_range_inclusive(expected_rng, 3, 3);

    const auto outcome = play_card(pitch, 1, rng);
    ASSERT_TRUE(std::holds_alternative<Play>(outcome));
    EXPECT_EQ(std::get<Play>(outcome).card, card);
    EXPECT_EQ(pitch.status, c.status);
    EXPECT_EQ(pitch.remaining, c.left);
    EXPECT_EQ(pitch.gained, 7) << "the busting play's effect is kept in gained";
    EXPECT_EQ(pitch_result(pitch), c.result);
    EXPECT_EQ(pitch.hand, hand) << "no hand is dealt after the last play";
    EXPECT_TRUE(same_state(rng, expected_rng)) << "only the cost and the effect are drawn";
  }
}

// Swapping cost and effect, or dealing before drawing them, would give different values from the
// same stream. The cost is at most 6 of 30 points, so the pitch surely stays open and a new hand
// is due.
TEST(PlayCard, AnOpenPlayDrawsCostThenEffectThenAFreshHand) {
  Pitch pitch = pitch_with({{2, 6}, {1, 9}}, 30);
  Rng rng = rng_from_seed(8);
  Rng expected = rng;
  const std::int32_t cost = rng_range_inclusive(expected, 2, 6);
  const std::int32_t effect = rng_range_inclusive(expected, 1, 9);
  // Uses the pitch's own stored parameters and rating, as the next hand depends on them and not on
  // the points left.
  const Hand fresh = deal_hand(pitch.params, pitch.rating, expected);

  const auto outcome = play_card(pitch, 1, rng);
  ASSERT_TRUE(std::holds_alternative<Play>(outcome));
  EXPECT_EQ(std::get<Play>(outcome).cost, cost);
  EXPECT_EQ(std::get<Play>(outcome).effect, effect);
  EXPECT_EQ(pitch.remaining, 30 - cost);
  EXPECT_EQ(pitch.gained, 4 + effect);
  EXPECT_EQ(pitch.status, PitchStatus::Open);
  EXPECT_EQ(pitch.hand, fresh);
  EXPECT_EQ(pitch.plays.size(), 1u);
  EXPECT_EQ(pitch_result(pitch), std::nullopt);
  EXPECT_TRUE(same_state(rng, expected));
}

// A refused play must leave the generator alone too, or a rejected request would change later
// cards. The Busted case with index 3 fails on both counts and must report Closed, so the status
// is checked before the index; 3 is the first index past the hand.
TEST(PlayCard, AClosedPitchOrAMissingCardDrawsNothingAndChangesNothing) {
  struct Case {
    PitchStatus status;
    std::size_t index;
    PitchError::Kind kind;
  };
  for (const Case& c : {Case{PitchStatus::Banked, 0, PitchError::Kind::Closed},
                        Case{PitchStatus::Busted, 3, PitchError::Kind::Closed},
                        Case{PitchStatus::Open, 3, PitchError::Kind::NoSuchCard},
                        Case{PitchStatus::Open, 7, PitchError::Kind::NoSuchCard}}) {
    Pitch pitch = pitch_with({{2, 6}, {1, 9}}, 30);
    pitch.status = c.status;
    const Pitch before = pitch;
    Rng rng = rng_from_seed(8);
    const Rng untouched = rng;
    const auto outcome = play_card(pitch, c.index, rng);
    ASSERT_TRUE(std::holds_alternative<PitchError>(outcome));
    EXPECT_EQ(std::get<PitchError>(outcome).kind, c.kind);
    if (c.kind == PitchError::Kind::NoSuchCard) {
      EXPECT_EQ(std::get<PitchError>(outcome).index, c.index);
    }
    EXPECT_TRUE(same_state(rng, untouched));
    EXPECT_EQ(pitch.hand, before.hand);
    EXPECT_EQ(pitch.remaining, before.remaining);
    EXPECT_EQ(pitch.status, before.status);
    EXPECT_TRUE(pitch.plays.empty());
  }
}

// Automatic play takes a card only if its highest cost fits the remaining points, so no draw can
// push them below zero. It ends Banked when nothing fits, or Exhausted when a draw lands exactly
// on zero.
TEST(AutoPlay, NeverBustsAndReturnsWhatWasGained) {
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    Rng rng = rng_from_seed(seed);
    PitchParams params;
    // Runs through 30 to 100, the span between the floor and the full multiplier.
    params.prestige_multiplier = 30 + static_cast<std::int32_t>(seed % 71);
    Pitch pitch = deal_pitch(static_cast<std::uint8_t>(seed % 101), params, rng);
    const std::int32_t result = auto_play_pitch(pitch, rng);
    EXPECT_TRUE(pitch.status == PitchStatus::Banked || pitch.status == PitchStatus::Exhausted)
        << seed;
    EXPECT_GE(pitch.remaining, 0);
    EXPECT_EQ(result, pitch.gained);
    EXPECT_FALSE(pitch.plays.empty()) << "every fresh pitch has a playable first hand";
  }
}

TEST(AutoPlay, TakesTheLaterOfTwoCardsOfEqualValue) {
  // Both are worth (10 + 10) x 100 / 10 = 200 = (8 + 12) x 100 / (4 + 6); the third is unsafe.
  const PitchCard steady{{5, 5}, {10, 10}};
  const PitchCard swingy{{4, 6}, {8, 12}};
  // By value this card would win easily, (90 + 90) x 100 / (1 + 13) = 1285, but its highest cost
  // of 13 exceeds the 6 points left. Safety is therefore decided before value.
  const PitchCard unsafe{{1, 13}, {90, 90}};
  // Both orders are tried, so the choice is shown to depend on position and not on how wide the
  // ranges are.
  for (const auto& [first, second] : {std::pair{steady, swingy}, std::pair{swingy, steady}}) {
    Rng rng = rng_from_seed(2);
    Pitch pitch = deal_pitch(50, PitchParams{}, rng);
    pitch.hand = {first, second, unsafe};
    pitch.remaining =
        6;  // whatever the draw, nothing of the next hand fits: cost.max is at least 6
    auto_play_pitch(pitch, rng);
    ASSERT_FALSE(pitch.plays.empty());
    EXPECT_EQ(pitch.plays.front().card, second);
  }
}

// With 5 points left, the highest costs of 6, 9 and 7 all exceed them, even though two of the
// cards could be drawn cheaply enough.
TEST(AutoPlay, BanksWithoutDrawingWhenNoCardIsSafe) {
  Rng rng = rng_from_seed(4);
  Pitch pitch = deal_pitch(50, PitchParams{}, rng);
  pitch.hand = {PitchCard{{3, 6}, {5, 5}}, PitchCard{{6, 9}, {9, 9}}, PitchCard{{1, 7}, {2, 2}}};
  pitch.remaining = 5;
  pitch.gained = 12;
  const Rng untouched = rng;
  EXPECT_EQ(auto_play_pitch(pitch, rng), 12);
  EXPECT_EQ(pitch.status, PitchStatus::Banked);
  EXPECT_TRUE(same_state(rng, untouched));
  EXPECT_EQ(auto_play_pitch(pitch, rng), 12) << "a closed pitch returns its result again";
}

// These words also go into the golden records of whole pitches, so changing one breaks that
// comparison as well.
TEST(PitchStatus, WordsInStatusOrder) {
  EXPECT_EQ(pitch_status_text(PitchStatus::Open), "open");
  EXPECT_EQ(pitch_status_text(PitchStatus::Banked), "banked");
  EXPECT_EQ(pitch_status_text(PitchStatus::Exhausted), "exhausted");
  EXPECT_EQ(pitch_status_text(PitchStatus::Busted), "busted");
}

}  // namespace
}  // namespace engine::recruiting
