/*
 * Runs one half-inning as a loop with one batter per pass. Each pass lets the automatic manager
 * and then the user act, tries a wild pitch or steal, and ends in one of three ways to complete
 * the batter's turn. GameState carries everything between these steps, and the loop leaves as soon
 * as the outs, a finished game or a stop for the user says so.
 */
#include "engine/sim/half_inning.hpp"

#include "engine/sim/ball_in_play.hpp"
#include "engine/sim/manager.hpp"
#include "engine/sim/small_ball.hpp"
#include "engine/sim/substitutions.hpp"
#include "engine/sim/user_actions.hpp"

namespace engine::sim {
namespace {

bool half_done(const GameState& state) { return state.outs >= 3 || state.over; }

bool anyone_on(const GameState& state) {
  return state.bases[0] || state.bases[1] || state.bases[2];
}

}  // namespace

void play_half_inning(GameState& state) {
  state.outs = 0;
  state.bases = {};
  state.bases_before = {};
  // Runs of this half have their own entry from the start. Since the entry is appended and outs
  // and bases are cleared here, calling again for the same half starts it over with an extra
  // entry.
  state.batting_team().innings.push_back(0);

  for (bool first = true;; first = false) {
    if (half_done(state)) return;
    // The automatic manager is skipped only while the user's side is in the field; when the user
    // bats, the opposing defense still gets its moves.
    const bool user_fields = state.user_side && *state.user_side == state.fielding();
    if (!user_fields) manager_moves(state, first);

    std::optional<CallKind> call;
    if (state.user_side) {
      call = read_user_actions(state, first);
      if (state.stopped) return;
    }
    // After the user's moves, so a pinch runner is logged as the runner he replaced.
    state.bases_before = state.bases;
    state.scored.clear();

    if (anyone_on(state)) wild_pitch_or_steal(state, call);
    // A runner can make the third out before the batter finishes. Returning here leaves `up`
    // alone, so the same batter leads off his side's next inning.
    if (half_done(state)) return;

    GameTeam& batting = state.batting_team();
    if (!call)
      if (const std::optional<size_t> bench = consider_pinch_hitter(state)) {
        substitute_player(state, state.batting, batting.up, *bench,
                          batting.lineup[batting.up].position, Entered::PinchHitter);
        batting.pinch_hitters += 1;
      }

    const size_t slot = batting.up;
    // Advanced before the play is resolved, so the play functions get the saved `slot`. After slot
    // 8 the order wraps to 0.
    batting.up = (batting.up + 1) % 9;
    // A user's call replaces the automatic choice entirely. A bunt call that is not possible now
    // falls through to a normal plate appearance.
    const bool bunts = call ? *call == CallKind::Bunt && bunt_possible(state)
                            : automatic_bunt(state, batting.lineup[slot].hitter);
    if (call == CallKind::Walk)
      intentional_walk(state, slot);
    else if (bunts)
      bunt(state, slot);
    else
      play_plate_appearance(state, slot);
  }
}

}  // namespace engine::sim
