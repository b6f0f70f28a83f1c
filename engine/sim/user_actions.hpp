#pragma once
// A managed team's stored decisions as the half-inning reads them at a decision point:
// substitutions are applied (or refused with the text the user sees), a call closes the
// decision point, a Staff action hands it to the automatic manager, and when the list
// runs out the Until mode pauses play or appends Staff actions.
#include <optional>
#include <string_view>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

inline constexpr std::string_view kRefuseBatting = "your team is batting";
inline constexpr std::string_view kRefuseFielding = "your team is in the field";
inline constexpr std::string_view kRefuseNotInBullpen = "he isn't in the bullpen";
inline constexpr std::string_view kRefuseAlreadyPitched = "he's already pitched today";
inline constexpr std::string_view kRefuseNotOnBench = "he isn't on the bench";
inline constexpr std::string_view kRefuseAlreadyIn = "he's already been in the game";
inline constexpr std::string_view kRefuseEmptyBase = "nobody's on that base";
inline constexpr std::string_view kRefuseRunnerLeft = "that runner has left the game";
inline constexpr std::string_view kRefuseNotInGame = "he isn't in the game";
inline constexpr std::string_view kRefuseDefenseForDh =
    "the DH doesn't field; pinch hit for him instead";
inline constexpr std::string_view kRefuseSameFielder = "pick two different fielders";
inline constexpr std::string_view kRefuseSwitchDh = "the DH doesn't field";
inline constexpr std::string_view kRefuseBunt =
    "no bunt: it takes a runner on first or second, third open, and fewer than two outs";
inline constexpr std::string_view kRefuseSteal = "nobody can steal: the next base is taken";
inline constexpr std::string_view kRefuseWalk = "only the team in the field can walk him";

// Reads the user's actions from the read position at a decision point (the state has a
// user side). Returns the call for the coming plate appearance, or none when the staff
// decides (its fielding moves already made). A pause or a refusal sets state.stopped,
// the message (none for a pause) and at_half_start; nothing of a refused action stays.
std::optional<CallKind> read_user_actions(GameState& state, bool first);

// Applies one substitution action for the user's team, or answers why it cannot be made
// (then nothing changed). Calls and Staff are not substitutions: internal failure.
std::optional<std::string_view> apply_user_action(GameState& state, const Action& action);

}  // namespace engine::sim
