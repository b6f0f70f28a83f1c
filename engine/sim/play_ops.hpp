#pragma once
// The few operations through which every play changes a game: outs, runs, fielding
// credit, a runner's try for an extra base, the out at first, and the play log.
#include <cstdint>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

// Expected runs for the rest of the half-inning by outs (0..2) and base state
// (1 first + 2 second + 4 third); anything else is an internal failure.
double run_expectancy(uint8_t outs, uint8_t base_state);

// Occupancy of the bases as a base state.
uint8_t base_state(const std::array<std::optional<Runner>, 3>& bases);

// Adds to the line of whoever plays `position` for `team`; nobody there, nothing happens.
void credit_putout(GameTeam& team, Position position);
void credit_assist(GameTeam& team, Position position);
void charge_error(GameTeam& team, Position position);

// Fielding credit to the player at `position` (fld grows by range_runs + arm) and to the
// team's current pitcher's def. Nobody at the position: nothing, not even def.
void credit_fielder(GameTeam& team, Position position, double oaa, double range_runs, double arm);

// One out: outs, the current pitcher's outs and fo of every non-DH slot in the field.
void record_out(GameState& state);

// Scores `runner` for the batting team; `rbi` credits the batter on `batter_line`. After
// a walk-off only a home run's trot still counts. Tracks the go-ahead run and ends the
// game on a walk-off.
void score_run(GameState& state, const Runner& runner, bool rbi, size_t batter_line);

enum class Advance : uint8_t { Held, Safe, Out };

// A runner's try for third or home against the throw of the fielder at `fielder`.
// `bases_without_him`: the base state as it stands when he holds, without him; `from`:
// the base he holds at (1..3); `to`: 3 or 4 (home). Draws one or two uniforms; an out
// is recorded here, the caller moves or removes the runner.
Advance attempt_advance(GameState& state, Position fielder, uint8_t bases_without_him, uint8_t from,
                        uint8_t to, double runner_speed, double send_chance, double throw_factor);

// The batter is out at first on a throw from `fielder`.
void ground_out_at_first(GameState& state, Position fielder);

// Counts the play, logs it with its runner moves when the game keeps its plays, and resets
// the per-play fields. `outs_before` and
// `runs_before` are the outs and batting runs before the play.
void record_play(GameState& state, int64_t batter_id, PlayEvent event, uint8_t outs_before,
                 uint32_t runs_before);

}  // namespace engine::sim
