#pragma once
// One step of the game in progress, as game_sim and game_action take it: the stored game
// replayed from its first pitch with the new action (if any) and played on as `until` says;
// the grown action list stored, or, when the game ends, its result written, the row deleted
// and the brackets carried on in one transaction. A refused step writes nothing.
#include <optional>

#include "app/db/connection.hpp"
#include "app/gameday/game_view.hpp"
#include "engine/sim/game_state.hpp"

namespace app::gameday {

inline constexpr const char* kNotStarted = "the game hasn't started";

// Refuses with "no game today", "the game hasn't started", the engine's refusal of an action
// or "the game is over"; a damaged row as load_live_game does.
GameView step_live_game(db::Connection& connection,
                        const std::optional<engine::sim::Action>& action, engine::sim::Until until);

}  // namespace app::gameday
