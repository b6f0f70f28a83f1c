/*
 * Replays a user's stored actions against the game at each decision point. read_user_actions takes
 * them one at a time from action_pos: substitutions go through apply_user_action and reading
 * continues, while a call, a Staff action, a refusal or a pause ends it. Stops are reported
 * through fields of GameState, so an empty return value alone does not tell a staff decision from
 * a stop.
 */
#include "engine/sim/user_actions.hpp"

#include <algorithm>
#include <string>

#include "engine/internal_error.hpp"
#include "engine/sim/decision_aids.hpp"
#include "engine/sim/manager.hpp"
#include "engine/sim/substitutions.hpp"

namespace engine::sim {
namespace {

// Merges several lambdas into one visitor, so std::visit picks the one matching the action's type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

using Refusal = std::optional<std::string_view>;

template <class P>
std::optional<size_t> index_of(const std::vector<P>& people, int64_t id) {
  const auto it =
      std::find_if(people.begin(), people.end(), [&](const P& p) { return p.id == id; });
  if (it == people.end()) return std::nullopt;
  return static_cast<size_t>(it - people.begin());
}

std::optional<size_t> slot_of(const GameTeam& team, int64_t id) {
  for (size_t slot = 0; slot < team.lineup.size(); ++slot)
    if (team.lineup[slot].hitter.id == id) return slot;
  return std::nullopt;
}

// A bench hitter who may still come in, or why not.
Refusal check_bench(const GameTeam& team, int64_t id, std::optional<size_t>& bench) {
  // Filled in for the caller, who may use it only when no refusal comes back.
  bench = index_of(team.side.bench, id);
  if (!bench) return kRefuseNotOnBench;
  // The flag is set on entry and not cleared here, so a player who has been replaced cannot
  // return.
  if (team.bench_used[*bench]) return kRefuseAlreadyIn;
  return std::nullopt;
}

std::string_view refusal_for_call(CallKind call) {
  switch (call) {
    case CallKind::Bunt:
      return kRefuseBunt;
    case CallKind::Steal:
      return kRefuseSteal;
    case CallKind::Walk:
      return kRefuseWalk;
    case CallKind::Normal:
      break;
  }
  // Reached only if Normal was missing from the available calls, which is an internal error and
  // not something to tell the user.
  internal_error("the normal call is always open");
}

void stop(GameState& state, std::optional<std::string_view> message, bool first) {
  state.stopped = true;
  // Copies the text into the state, which then owns it; no message marks a pause.
  state.stop_message = message ? std::optional<std::string>(std::string(*message)) : std::nullopt;
  state.at_half_start = first;
}

}  // namespace

std::optional<std::string_view> apply_user_action(GameState& state, const Action& action) {
  // The game must have a user side, as the optional is dereferenced unchecked.
  const uint8_t user = *state.user_side;
  GameTeam& team = state.teams[user];
  const bool batting = state.batting == user;
  // Every branch finishes its checks before it changes anything, so a refusal leaves the game as
  // it was.
  return std::visit(
      Overloaded{
          [&](const action::Pitcher& a) -> Refusal {
            if (batting) return kRefuseBatting;
            const std::optional<size_t> q = index_of(team.side.bullpen, a.id);
            if (!q) return kRefuseNotInBullpen;
            if (team.pen_used[*q]) return kRefuseAlreadyPitched;
            change_pitcher(state, user, *q);
            return std::nullopt;
          },
          [&](const action::PinchHit& a) -> Refusal {
            if (!batting) return kRefuseFielding;
            std::optional<size_t> bench;
            if (const Refusal r = check_bench(team, a.id, bench)) return r;
            // The pinch hitter takes over the position of the man he replaces, including
            // designated hitter.
            substitute_player(state, user, team.up, *bench, team.lineup[team.up].position,
                              Entered::PinchHitter);
            return std::nullopt;
          },
          [&](const action::PinchRun& a) -> Refusal {
            if (!batting) return kRefuseFielding;
            // The range test must come first, as it guards the index into bases.
            if (a.base > 2 || !state.bases[a.base]) return kRefuseEmptyBase;
            std::optional<size_t> bench;
            if (const Refusal r = check_bench(team, a.id, bench)) return r;
            Runner& runner = *state.bases[a.base];
            const size_t slot = team.line_slot[runner.line];
            if (team.slot_line[slot] != runner.line) return kRefuseRunnerLeft;
            substitute_player(state, user, slot, *bench, team.lineup[slot].position,
                              Entered::PinchRunner);
            // He takes over the base; the pitcher charged and the earned flag stay.
            runner.line = team.slot_line[slot];
            // Runner keeps its own copy of speed, which the steal chances read, so it must be
            // replaced along with the line.
            runner.speed = team.lineup[slot].hitter.ratings[kSpeed];
            return std::nullopt;
          },
          [&](const action::Defense& a) -> Refusal {
            if (batting) return kRefuseBatting;
            const std::optional<size_t> slot = slot_of(team, a.out);
            if (!slot) return kRefuseNotInGame;
            // Checked before the bench, so this refusal wins when both would apply.
            if (team.lineup[*slot].position == Position::DesignatedHitter)
              return kRefuseDefenseForDh;
            std::optional<size_t> bench;
            if (const Refusal r = check_bench(team, a.id, bench)) return r;
            substitute_player(state, user, *slot, *bench, team.lineup[*slot].position,
                              Entered::Defense);
            return std::nullopt;
          },
          [&](const action::Switch& a) -> Refusal {
            if (batting) return kRefuseBatting;
            const std::optional<size_t> first = slot_of(team, a.a);
            const std::optional<size_t> second = slot_of(team, a.b);
            if (!first || !second) return kRefuseNotInGame;
            // Without this, naming one man twice would change nothing yet still log a switch.
            if (*first == *second) return kRefuseSameFielder;
            if (team.lineup[*first].position == Position::DesignatedHitter ||
                team.lineup[*second].position == Position::DesignatedHitter)
              return kRefuseSwitchDh;
            switch_fielders(state, user, *first, *second);
            return std::nullopt;
          },
          [&](const action::Call&) -> Refusal { internal_error("a call is not a substitution"); },
          [&](const action::Staff&) -> Refusal {
            internal_error("a staff action is not a substitution");
          },
      },
      action);
}

std::optional<CallKind> read_user_actions(GameState& state, bool first) {
  // Inning and batting side together identify a half, so the top and bottom of one inning differ.
  const std::pair<uint32_t, uint8_t> half{state.inning, state.batting};
  for (;;) {
    // Tested again after each substitution, so several can be made at one decision point before
    // the list runs out.
    if (state.action_pos >= state.actions.size()) {
      if (state.until == Until::Pause) {
        stop(state, std::nullopt, first);
        return std::nullopt;
      }
      if (state.until == Until::Half) {
        // The half in which the list first runs out is marked and played on with Staff actions. If
        // that is the top of the third, the next time the list is empty in another half, such as
        // the bottom of the third, play stops.
        if (!state.half_mark) {
          state.half_mark = half;
        } else if (*state.half_mark != half) {
          stop(state, std::nullopt, first);
          return std::nullopt;
        }
      }
      // Stored with the game, so a replay meets the same staff decision here.
      state.actions.push_back(action::Staff{});
    }
    const Action action = state.actions[state.action_pos++];

    if (std::holds_alternative<action::Staff>(action)) {
      // Only fielding moves are made here; when the user's team bats, the empty result leaves the
      // choice to the automatic logic.
      if (state.batting != *state.user_side) manager_moves(state, first);
      return std::nullopt;
    }
    if (const auto* call = std::get_if<action::Call>(&action)) {
      // Availability is judged now, after any substitutions read earlier at this point.
      const std::vector<CallKind> open = available_calls(state);
      if (std::find(open.begin(), open.end(), call->call) == open.end()) {
        stop(state, refusal_for_call(call->call), first);
        return std::nullopt;
      }
      return call->call;
    }
    if (const std::optional<std::string_view> refusal = apply_user_action(state, action)) {
      stop(state, refusal, first);
      return std::nullopt;
    }
  }
}

}  // namespace engine::sim
