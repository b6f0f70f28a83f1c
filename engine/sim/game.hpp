#pragma once
// A whole game: half-innings until the game is decided, and the finished game's result
// with the pitchers' decisions and box-score orders.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/rng.hpp"
#include "engine/sim/decision_aids.hpp"
#include "engine/sim/game_state.hpp"

namespace engine::sim {

// Plays a game without a user from the first pitch to its end. `rng` is the game's own
// generator (seeded by the caller), advanced in place. Without `keep_plays` the result's
// play log is empty and nothing else changes. Sides with a lineup other than nine are an
// internal failure.
GameResult simulate_game(const Side& away, const Side& home, bool run_rule, Rng& rng,
                         bool keep_plays = true);

// True when the game ends with the half-inning just completed: after a top half when
// home leads from the 9th on, or by ten or more from the 7th under the run rule; after
// a bottom half when the runs differ from the 9th on, or by ten or more from the 7th
// under the run rule.
bool game_ends_after_half(const GameState& state);

// Plays half-innings from the state's current half until the game ends (true) or a
// managed game stops at a decision point (false, state.stopped set).
bool play_game(GameState& state);

// The result of an ended game: decisions (win, loss, save), box-score orders and the
// play log. A state without a lead change is an internal failure.
GameResult finish_game(GameState&& state);

inline constexpr std::string_view kGameIsOver = "the game is over";

// A managed game replayed up to its stop: the picture there, the action list as the engine
// consumed it (with the staff actions it appended, the list to store) and, once the game has
// ended, its result.
struct ReplayOutcome {
  PauseSnapshot snapshot;
  std::vector<Action> actions;
  std::optional<GameResult> result;
};

// Replays a managed game from its first pitch with the game's own stream (the one the
// automatic simulation uses) and the run rule for a "regular" stage only, feeding `actions`
// at the user's decision points, then playing on as `until` says. Answers the outcome, or a
// refusal text: the engine's refusal of an action, or kGameIsOver when the game ends with
// actions left. The sides must have nine lineup entries each (callers check stored sides).
std::variant<ReplayOutcome, std::string> replay_live_game(std::uint64_t seed, std::int64_t game_id,
                                                          std::string_view stage,
                                                          const std::array<Side, 2>& sides,
                                                          std::uint8_t user_side,
                                                          std::vector<Action> actions, Until until);

}  // namespace engine::sim
