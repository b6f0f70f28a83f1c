#pragma once
// The pitch card game: one coach's sales talk to one recruit. A pitch has a budget of effort
// points and a hand of three cards, each showing a cost range and an effect range; playing a
// card draws its cost and effect. The pitch ends banked, exhausted (budget spent exactly) or
// busted (overspent: the result is 0).
//
// Rules only. Every operation draws from the caller's generator, and the caller passes the
// same generator, in its advanced state, to every later operation on one pitch, so the deal,
// the draws and the fresh hands form one sequence.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/rng.hpp"

namespace engine::recruiting {

struct PitchParams {
  std::int32_t cost_base_min = 6;
  std::int32_t cost_base_max = 14;
  std::int32_t cost_spread_min = 0;
  std::int32_t cost_spread_max = 5;
  std::int32_t effect_spread_min = 0;  // percent of the mean effect
  std::int32_t effect_spread_max = 60;
  std::int32_t rating_scale_min = 70;   // effect scale in percent at rating 0
  std::int32_t rating_scale_max = 150;  // and at rating 100
  std::int32_t luck_min = 60;
  std::int32_t luck_max = 150;
  std::int32_t budget_base = 20;
  std::int32_t budget_per_rating = 2;      // per ten rating points
  std::int32_t prestige_multiplier = 100;  // 30-100, see star_prestige_multiplier
};

struct IntRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
  bool operator==(const IntRange&) const = default;
};

// Dealt cards hold 1 <= cost.min <= cost.max and 0 <= effect.min <= effect.max.
struct PitchCard {
  IntRange cost;
  IntRange effect;
  bool operator==(const PitchCard&) const = default;
};

struct Play {
  PitchCard card;  // as it lay in the hand
  std::int32_t cost = 0;
  std::int32_t effect = 0;
};

enum class PitchStatus : std::uint8_t { Open, Banked, Exhausted, Busted };

// "open", "banked", "exhausted" or "busted".
std::string_view pitch_status_text(PitchStatus status);

inline constexpr std::size_t kHandSize = 3;
using Hand = std::array<PitchCard, kHandSize>;

struct Pitch {
  std::vector<Play> plays;
  Hand hand;
  PitchParams params;  // every later hand is dealt from them
  std::int32_t budget = 0;
  std::int32_t remaining = 0;  // negative once busted
  std::int32_t gained = 0;     // every drawn effect, the busting play's included
  PitchStatus status = PitchStatus::Open;
  std::uint8_t rating = 0;  // the coach's recruiting rating, 0-100
};

struct PitchError {
  enum class Kind : std::uint8_t { Closed, NoSuchCard };
  Kind kind = Kind::Closed;
  std::size_t index = 0;  // the hand position asked for (NoSuchCard)
};

// Effect scale in percent (30-100) for a recruit of `stars` (0 counts as 1, above 5 as 5)
// and a program of `prestige` (0-99).
std::int32_t star_prestige_multiplier(std::uint8_t stars, std::int64_t prestige);

// Twelve draws: per hand position, base cost, cost spread, luck, effect spread.
Hand deal_hand(const PitchParams& params, std::uint8_t rating, Rng& rng);

// A new open pitch: the hand is dealt first, then the budget 20 + 2 x rating / 10.
Pitch deal_pitch(std::uint8_t rating, const PitchParams& params, Rng& rng);

// Plays hand position `index` of an open pitch. A closed pitch or an index of 3 or more is
// an error that changes nothing and draws nothing. A play that leaves budget deals a fresh
// hand; one that spends it exactly or overspends ends the pitch with the hand as it was.
std::variant<Play, PitchError> play_card(Pitch& pitch, std::size_t index, Rng& rng);

// Gained when banked or exhausted, 0 when busted, none while open.
std::optional<std::int32_t> pitch_result(const Pitch& pitch);

// Plays safe cards (cost.max within what remains), the best effect per cost first and the
// later hand position on equal value, and banks when none is safe; never busts. Returns the
// result; a closed pitch returns its result without drawing.
std::int32_t auto_play_pitch(Pitch& pitch, Rng& rng);

}  // namespace engine::recruiting
