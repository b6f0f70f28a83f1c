#pragma once
// The one rule that sets a program's side for a game: the day's starter from the rotation
// and the pitchers' readiness, the bullpen in relief order with the card's closer and setup
// man in front, and the day's lineup and bench with each hitter's ratings lowered by his
// condition. Every simulated and managed game and every preview of one goes through it.
// Pure; nothing is written.
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sim/lineup.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/roster.hpp"

namespace engine::sim {

// The day and the recent workloads shared by every side of the day's games.
struct SideDay {
  const PitchCounts& pitch_counts;
  const BattingUsage& batting_usage;
  int32_t day = 0;
  bool regular = true;  // a regular-season game: the rotation's weekday turn applies
};

// The player's own choices for his program's game.
struct SidePicks {
  std::optional<int64_t> starter;  // a player id; one not on the staff changes nothing
  // A validated batting order (nine, indices into the roster's hitters); it replaces the
  // day's lineup, rest rule included.
  std::optional<std::vector<LineupSpot>> order;
};

inline constexpr std::string_view kNoPitchers = "no pitchers";

// The side, or a refusal: "no pitchers" for a roster without a pitcher, "a lineup needs nine
// hitters" for one with fewer than nine hitters. `card` is the program's valid saved card, or
// null for the staff's automatic choices.
std::variant<Side, std::string_view> build_side(const Roster& roster, const ResolvedCard* card,
                                                const SideDay& day, const SidePicks& picks = {});

// The staff's plan for a program without a saved card, which depends on its roster alone: the
// automatic lineup and depth chart and the best four starters (all when fewer), without closer
// or setup man. build_side with it as the card gives the same side as with none, so a caller
// that builds many sides of an unchanged roster works it out once. The roster holds at least
// nine hitters (auto_lineup's precondition).
ResolvedCard staff_plan(const Roster& roster);

// The hitter with each rating lowered by 0.12 per point of condition below 100.
Hitter hitter_for_game(const Hitter& hitter);

}  // namespace engine::sim
