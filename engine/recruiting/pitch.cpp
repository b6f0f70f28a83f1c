/*
 * Plays a recruiting pitch as a push-your-luck card game: deal_pitch sets the budget and first
 * hand, and each play_card spends budget, adds effect and deals a new hand while the pitch stays
 * open. The status decides what pitch_result pays. Every roll comes from the caller's generator,
 * so the order of draws is part of the outcome and reordering them changes results for the same
 * seed.
 */
#include "engine/recruiting/pitch.hpp"

#include <algorithm>

namespace engine::recruiting {
namespace {

// Prestige a program needs before a recruit of 1 to 5 stars takes its pitches at full weight.
constexpr std::array<std::int32_t, 5> kStarPrestigeTargets = {0, 15, 35, 55, 75};

// Indexed by the numeric value of PitchStatus, so the order has to match that enum.
constexpr std::array<std::string_view, 4> kStatusTexts = {"open", "banked", "exhausted", "busted"};

PitchCard deal_card(const PitchParams& params, std::int32_t scale, Rng& rng) {
  const std::int32_t base = rng_range_inclusive(rng, params.cost_base_min, params.cost_base_max);
  const std::int32_t spread =
      rng_range_inclusive(rng, params.cost_spread_min, params.cost_spread_max);
  const std::int32_t luck = rng_range_inclusive(rng, params.luck_min, params.luck_max);
  const std::int32_t effect_spread =
      rng_range_inclusive(rng, params.effect_spread_min, params.effect_spread_max);
  // Scale, multiplier and luck act as percentages, divided out once at the end to avoid earlier
  // truncation: 100 x 80 x 10 x 110 / 1,000,000 gives 8. An effect spread of 50 then makes the
  // range 4 to 12.
  const std::int32_t mean = scale * params.prestige_multiplier * base * luck / 1'000'000;
  const std::int32_t half_width = effect_spread * mean / 100;
  return PitchCard{
      .cost = {std::max(base - spread, 1), base + spread},
      .effect = {std::max(mean - half_width, 0), mean + half_width},
  };
}

// Effect per cost of a card, as auto-play compares them.
std::int32_t card_value(const PitchCard& card) {
  // Ratio of the two midpoints in hundredths: effect 4 to 12 at cost 7 to 13 gives 1600 / 20 = 80.
  return (card.effect.min + card.effect.max) * 100 / (card.cost.min + card.cost.max);
}

}  // namespace

std::string_view pitch_status_text(PitchStatus status) {
  return kStatusTexts[static_cast<std::size_t>(status)];
}

std::int32_t star_prestige_multiplier(std::uint8_t stars, std::int64_t prestige) {
  const std::size_t s = std::clamp<std::size_t>(stars, 1, 5);
  const std::int64_t gap = std::max<std::int64_t>(kStarPrestigeTargets[s - 1] - prestige, 0);
  // Loses 1.2 per missing point of prestige, at most 70: 4 stars at prestige 40 miss 15 points and
  // get 100 - 18 = 82.
  return static_cast<std::int32_t>(100 - std::min<std::int64_t>(12 * gap / 10, 70));
}

Hand deal_hand(const PitchParams& params, std::uint8_t rating, Rng& rng) {
  const std::int32_t scale =
      params.rating_scale_min + rating * (params.rating_scale_max - params.rating_scale_min) / 100;
  Hand hand;
  for (PitchCard& card : hand) card = deal_card(params, scale, rng);
  return hand;
}

Pitch deal_pitch(std::uint8_t rating, const PitchParams& params, Rng& rng) {
  Pitch pitch;
  pitch.hand = deal_hand(params, rating, rng);
  pitch.params = params;
  pitch.rating = rating;
  pitch.budget = params.budget_base + params.budget_per_rating * rating / 10;
  pitch.remaining = pitch.budget;
  return pitch;
}

std::variant<Play, PitchError> play_card(Pitch& pitch, std::size_t index, Rng& rng) {
  if (pitch.status != PitchStatus::Open) return PitchError{PitchError::Kind::Closed, index};
  if (index >= kHandSize) return PitchError{PitchError::Kind::NoSuchCard, index};
  // Copied because the new hand dealt below overwrites the slot.
  const PitchCard card = pitch.hand[index];
  const std::int32_t cost = rng_range_inclusive(rng, card.cost.min, card.cost.max);
  const std::int32_t effect = rng_range_inclusive(rng, card.effect.min, card.effect.max);
  const Play play{card, cost, effect};
  pitch.plays.push_back(play);
  pitch.gained += effect;
  pitch.remaining -= cost;
  // With 10 left, a cost of 12 busts, 10 exhausts the pitch and 9 keeps it open. `gained` is kept
  // even on a bust; pitch_result turns it into 0.
  if (pitch.remaining < 0)
    pitch.status = PitchStatus::Busted;
  else if (pitch.remaining == 0)
    pitch.status = PitchStatus::Exhausted;
  else
    pitch.hand = deal_hand(pitch.params, pitch.rating, rng);
  return play;
}

std::optional<std::int32_t> pitch_result(const Pitch& pitch) {
  switch (pitch.status) {
    case PitchStatus::Open:
      return std::nullopt;
    case PitchStatus::Busted:
      return 0;
    case PitchStatus::Banked:
    case PitchStatus::Exhausted:
      break;
  }
  return pitch.gained;
}

std::int32_t auto_play_pitch(Pitch& pitch, Rng& rng) {
  while (pitch.status == PitchStatus::Open) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < kHandSize; ++i) {
      // Judged by the highest possible cost, so a card chosen here cannot bust the pitch.
      if (pitch.hand[i].cost.max > pitch.remaining) continue;
      // On equal value the later card wins.
      if (!best || card_value(pitch.hand[i]) >= card_value(pitch.hand[*best])) best = i;
    }
    if (!best) {
      pitch.status = PitchStatus::Banked;
      break;
    }
    play_card(pitch, *best, rng);
  }
  // The loop ends only once the status is no longer Open, so a result exists.
  return *pitch_result(pitch);
}

}  // namespace engine::recruiting
