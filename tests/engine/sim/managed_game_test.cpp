/*
 * Checks games that a user manages. A game is replayed from a fixed seed with a list of actions;
 * past the end of that list it either pauses or lets the staff decide, depending on Until, and a
 * refused action stops it. Staff decisions are appended to the list, so seed and list together
 * reproduce the game. Some tests run games through Replay, while others set up a GameState by hand
 * to try single actions, the calls that are open, and the odds and advice shown at a pause.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/sim/decision_aids.hpp"
#include "engine/sim/game.hpp"
#include "engine/sim/substitutions.hpp"
#include "engine/sim/user_actions.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::game_in_half;
using testing::random_side;

struct Sides {
  Side away, home;
  Sides() {
    // One generator draws away and then home, so the order is part of the fixture: swapping the
    // two draws would change the teams.
    Rng rng = rng_from_seed(515);
    away = random_side(rng, 1);
    home = random_side(rng, 201);
  }
};

// A managed game replayed from its seed with the given actions, as the game-day screen does.
struct Replay {
  // The same stream in every Replay, so two replays of the same sides differ only through user,
  // actions and until.
  Rng rng = derive_stream(99, kTagGame, {7});
  GameState state;
  bool ended = false;

  Replay(const Sides& sides, uint8_t user, std::vector<Action> actions, Until until) {
    state = new_game_state(sides.away, sides.home, true, rng);
    // The user's side, the actions and the stopping rule must be in place before play_game, which
    // gets nothing but the state.
    state.user_side = user;
    state.actions = std::move(actions);
    state.until = until;
    ended = play_game(state);
  }
};

TEST(ManagedGame, StaffEverywhereIsTheAutomaticGame) {
  const Sides sides;
  for (const uint8_t user : {kAway, kHome}) {
    Replay managed(sides, user, {}, Until::End);
    ASSERT_TRUE(managed.ended);
    // Has to be the same stream as in Replay for the plays to be comparable. Equal plays show that
    // going through the action list leaves the game's random draws undisturbed.
    Rng rng = derive_stream(99, kTagGame, {7});
    const GameResult automatic = simulate_game(sides.away, sides.home, true, rng);
    EXPECT_EQ(managed.state.plays, automatic.plays) << int(user);
    EXPECT_EQ(managed.state.action_pos, managed.state.actions.size());
    for (const Action& a : managed.state.actions)
      EXPECT_TRUE(std::holds_alternative<action::Staff>(a));
  }
}

TEST(ManagedGame, StoredActionsReplayTheSameGame) {
  const Sides sides;
  // Walk the first batter on purpose, then let the staff finish the game.
  Replay first(sides, kHome, {action::Call{CallKind::Walk}}, Until::End);
  ASSERT_TRUE(first.ended);
  ASSERT_FALSE(first.state.plays.empty());
  EXPECT_EQ(first.state.plays[0].event, PlayEvent::IntentionalWalk);

  // Until::Pause would stop at the first decision point the list does not cover, so reaching the
  // end shows that the first run stored an action for each point it met.
  Replay again(sides, kHome, first.state.actions, Until::Pause);
  EXPECT_TRUE(again.ended);
  EXPECT_EQ(again.state.plays, first.state.plays);
  EXPECT_EQ(again.state.actions.size(), first.state.actions.size());
}

TEST(ManagedGame, PauseStopsAtTheNextDecisionPoint) {
  const Sides sides;
  // With an empty list the first decision point comes before the first play, so nothing is played
  // or stored. There is no message, since this stop is not a refusal.
  Replay replay(sides, kAway, {}, Until::Pause);
  EXPECT_FALSE(replay.ended);
  EXPECT_TRUE(replay.state.stopped);
  EXPECT_FALSE(replay.state.stop_message);
  EXPECT_TRUE(replay.state.at_half_start);
  EXPECT_TRUE(replay.state.plays.empty());
  EXPECT_TRUE(replay.state.actions.empty());
}

TEST(ManagedGame, HalfPlaysOutTheHalfInningAndPausesAtTheNext) {
  const Sides sides;
  // The away user bats in the top half, and the staff answers for him until the home half opens:
  // still inning 1, with outs back at 0.
  Replay replay(sides, kAway, {}, Until::Half);
  ASSERT_FALSE(replay.ended);
  EXPECT_TRUE(replay.state.at_half_start);
  EXPECT_EQ(replay.state.inning, 1u);
  EXPECT_EQ(replay.state.batting, kHome);
  EXPECT_EQ(replay.state.outs, 0);
  ASSERT_FALSE(replay.state.plays.empty());
  for (const PlayEntry& play : replay.state.plays) EXPECT_TRUE(play.top);
  // One staff decision per decision point of the top half, and the replay of that list
  // with pause stops at the same place.
  Replay again(sides, kAway, replay.state.actions, Until::Pause);
  EXPECT_EQ(again.state.plays, replay.state.plays);
  EXPECT_EQ(again.state.batting, kHome);
}

TEST(ManagedGame, RefusedActionStopsPlayAndChangesNothing) {
  const Sides sides;
  Replay paused(sides, kHome, {}, Until::Half);  // home fields the first half, pauses when it bats
  ASSERT_FALSE(paused.ended);
  std::vector<Action> actions = paused.state.actions;
  // Replays up to the known pause and then adds one bad action, so a difference from paused would
  // come from that action.
  actions.push_back(action::Pitcher{202});  // home is batting now
  Replay refused(sides, kHome, actions, Until::Pause);
  ASSERT_TRUE(refused.state.stopped);
  EXPECT_EQ(refused.state.stop_message, std::string(kRefuseBatting));
  EXPECT_EQ(refused.state.plays, paused.state.plays);
  EXPECT_EQ(refused.state.subs.size(), paused.state.subs.size());
  EXPECT_EQ(refused.state.teams[kHome].pitching.size(), paused.state.teams[kHome].pitching.size());
  // A refused action still counts as read: the position is past it, although plays, substitutions
  // and pitching lines are unchanged.
  EXPECT_EQ(refused.state.action_pos, actions.size());
}

// The user manages the home team, which fields in the top half of a fresh game.
GameState managed_state(Rng& rng, uint8_t batting, uint8_t outs) {
  // Passing kHome as batting puts the user at bat, and kAway puts him in the field, which decides
  // the group of actions open to him. The bench is replaced by two known hitters, as the tests
  // name ids 250 and 251.
  GameState state = game_in_half(rng, 5, batting);
  state.user_side = kHome;
  state.outs = outs;
  GameTeam& home = state.teams[kHome];
  home.side.bench = {testing::average_hitter(250, Position::SecondBase),
                     testing::average_hitter(251, Position::C)};
  // Runs parallel to side.bench, one flag per hitter by index, so the two must change together.
  home.bench_used = {false, false};
  return state;
}

TEST(UserActions, RefusalsInTheirOrder) {
  struct Case {
    const char* name;
    uint8_t batting;
    Action action;
    std::string_view refusal;
  };
  // Home lineup ids 201..209 (C, SS, CF, 2B, 3B, RF, LF, 1B, DH); bullpen 302, 303; bench 250, 251.
  const Case cases[] = {
      {"pitcher while batting (before the bullpen check)", kHome, action::Pitcher{999},
       kRefuseBatting},
      {"pitcher not in the bullpen", kAway, action::Pitcher{301}, kRefuseNotInBullpen},
      {"pinch hitter in the field", kAway, action::PinchHit{250}, kRefuseFielding},
      {"pinch hitter not on the bench", kHome, action::PinchHit{205}, kRefuseNotOnBench},
      {"pinch runner in the field", kAway, action::PinchRun{250, 0}, kRefuseFielding},
      {"pinch runner for an empty base (before the bench check)", kHome, action::PinchRun{999, 1},
       kRefuseEmptyBase},
      {"pinch runner for base 3", kHome, action::PinchRun{250, 3}, kRefuseEmptyBase},
      {"pinch runner not on the bench", kHome, action::PinchRun{999, 0}, kRefuseNotOnBench},
      {"defense while batting", kHome, action::Defense{250, 204}, kRefuseBatting},
      {"defense for a player not in the game", kAway, action::Defense{250, 999}, kRefuseNotInGame},
      {"defense for the DH (before the bench check)", kAway, action::Defense{999, 209},
       kRefuseDefenseForDh},
      {"defense with a stranger", kAway, action::Defense{999, 204}, kRefuseNotOnBench},
      {"switch while batting", kHome, action::Switch{201, 202}, kRefuseBatting},
      {"switch with a player not in the game", kAway, action::Switch{201, 999}, kRefuseNotInGame},
      {"switch with himself", kAway, action::Switch{202, 202}, kRefuseSameFielder},
      {"the DH with himself", kAway, action::Switch{209, 209}, kRefuseSameFielder},
      {"switch with the DH", kAway, action::Switch{209, 202}, kRefuseSwitchDh},
  };
  for (const Case& c : cases) {
    Rng rng = rng_from_seed(8);
    GameState state = managed_state(rng, c.batting, 0);
    // A runner on first lets PinchRun for base 0 get past the empty-base check. Bases count from
    // 0: 1 is second base, empty here, and 3 is no base at all.
    state.bases[0] = Runner{0, 0, 50, true};
    const auto teams_before = state.teams[kHome].batting.size();
    const auto subs_before = state.subs.size();
    EXPECT_EQ(apply_user_action(state, c.action), c.refusal) << c.name;
    EXPECT_EQ(state.teams[kHome].batting.size(), teams_before) << c.name;
    EXPECT_EQ(state.subs.size(), subs_before) << c.name;
  }
}

TEST(UserActions, UsedPlayersAndDepartedRunners) {
  Rng rng = rng_from_seed(8);
  GameState state = managed_state(rng, kAway, 0);
  EXPECT_EQ(apply_user_action(state, action::Pitcher{302}), std::nullopt);
  // These actions share one state, so their order matters: 302 is refused because the action
  // before brought him in, and 250 is refused further down after replacing 204.
  EXPECT_EQ(apply_user_action(state, action::Pitcher{302}), kRefuseAlreadyPitched);
  EXPECT_EQ(apply_user_action(state, action::Defense{250, 204}), std::nullopt);
  EXPECT_EQ(apply_user_action(state, action::Defense{250, 205}), kRefuseAlreadyIn);
  EXPECT_EQ(apply_user_action(state, action::Switch{201, 202}), std::nullopt);
  EXPECT_EQ(state.teams[kHome].lineup[0].position, Position::Shortstop);
  EXPECT_EQ(state.subs.back().kind, SubKind::Switch);
  EXPECT_EQ(state.subs.back().position, Position::Shortstop);

  // Home bats: its runner on first is pinch-hit for in his own slot before the pinch runner comes.
  GameState batting = managed_state(rng, kHome, 0);
  // Read before the substitution, which gives slot 3 a new line. The runner keeps the old one, and
  // that mismatch marks him as gone. The pinch runner is 251 because the substitution uses up 250.
  const size_t line = batting.teams[kHome].slot_line[3];
  batting.bases[0] = Runner{line, 0, 50, false};
  substitute_player(batting, kHome, 3, 0, Position::SecondBase, Entered::Defense);
  EXPECT_EQ(apply_user_action(batting, action::PinchRun{251, 0}), kRefuseRunnerLeft);

  GameState fresh = managed_state(rng, kHome, 0);
  fresh.bases[0] = Runner{fresh.teams[kHome].slot_line[3], 0, 50, false};
  fresh.teams[kHome].side.bench[1].ratings[kSpeed] = 75;
  EXPECT_EQ(apply_user_action(fresh, action::PinchRun{251, 0}), std::nullopt);
  const Runner& runner = *fresh.bases[0];
  EXPECT_EQ(fresh.teams[kHome].batting[runner.line].player_id, 251);
  EXPECT_EQ(fresh.teams[kHome].batting[runner.line].entered, Entered::PinchRunner);
  EXPECT_DOUBLE_EQ(runner.speed, 75);
  EXPECT_FALSE(runner.earned);  // he inherits how the runner reached
}

// A box line names where the player finished, so a switch moves both lines, a substitute's too.
TEST(UserActions, ASwitchMovesBothBoxLines) {
  Rng rng = rng_from_seed(8);
  GameState state = managed_state(rng, kAway, 0);
  ASSERT_EQ(apply_user_action(state, action::Defense{250, 204}), std::nullopt);
  // By position: 250 has come in at second base for 204; here 206 and 205 trade right field and
  // third base; then 250 and 203 trade second base and center field. So 250 ends in center field,
  // yet stays marked as entered for defense.
  ASSERT_EQ(apply_user_action(state, action::Switch{206, 205}), std::nullopt);
  ASSERT_EQ(apply_user_action(state, action::Switch{250, 203}), std::nullopt);
  std::map<int64_t, std::pair<Position, std::optional<Entered>>> lines;
  for (const BattingLine& line : state.teams[kHome].batting)
    lines[line.player_id] = {line.position, line.entered};
  EXPECT_EQ(lines[206].first, Position::ThirdBase);
  EXPECT_EQ(lines[205].first, Position::RightField);
  EXPECT_EQ(lines[203].first, Position::SecondBase);
  EXPECT_EQ(lines[250].first, Position::CenterField);
  EXPECT_EQ(lines[250].second, Entered::Defense);
  EXPECT_EQ(lines[204].first, Position::SecondBase) << "the replaced player keeps his line";
}

TEST(AvailableCalls, ByBasesOutsAndSide) {
  struct Case {
    const char* name;
    uint8_t batting;
    uint8_t outs;
    bool first, second, third;
    std::vector<CallKind> calls;
  };
  using enum CallKind;
  // In these cases a steal is open when a runner on first or second has an empty base ahead: first
  // and third allows it, second and third does not. The bunt appears with first occupied, third
  // empty and fewer than two outs. In the field the extra call is the walk, with or without
  // runners.
  const Case cases[] = {
      {"runner on first, nobody out", kHome, 0, true, false, false, {Normal, Bunt, Steal}},
      {"first and third", kHome, 0, true, false, true, {Normal, Steal}},
      {"second and third", kHome, 1, false, true, true, {Normal}},
      {"second, two outs", kHome, 2, false, true, false, {Normal, Steal}},
      {"bases empty", kHome, 0, false, false, false, {Normal}},
      {"first and second, one out", kHome, 1, true, true, false, {Normal, Bunt, Steal}},
      {"bases loaded", kHome, 0, true, true, true, {Normal}},
      {"in the field", kAway, 0, true, false, false, {Normal, Walk}},
      {"in the field, bases empty", kAway, 2, false, false, false, {Normal, Walk}},
  };
  for (const Case& c : cases) {
    Rng rng = rng_from_seed(8);
    GameState state = managed_state(rng, c.batting, c.outs);
    if (c.first) state.bases[0] = Runner{0, 0, 50, true};
    if (c.second) state.bases[1] = Runner{1, 0, 50, true};
    if (c.third) state.bases[2] = Runner{2, 0, 50, true};
    EXPECT_EQ(available_calls(state), c.calls) << c.name;
  }
  Rng rng = rng_from_seed(8);
  // Without the user side that managed_state sets, the list is empty, Normal included.
  GameState automatic = game_in_half(rng, 1, kAway);
  EXPECT_TRUE(available_calls(automatic).empty());
}

TEST(UserActions, CallsOutsideTheOpenOnesAreRefused) {
  struct Case {
    uint8_t batting;
    CallKind call;
    std::string_view refusal;
  };
  for (const Case& c :
       {Case{kHome, CallKind::Walk, kRefuseWalk}, Case{kHome, CallKind::Bunt, kRefuseBunt},
        Case{kHome, CallKind::Steal, kRefuseSteal}, Case{kAway, CallKind::Bunt, kRefuseBunt}}) {
    Rng rng = rng_from_seed(8);
    GameState state = managed_state(rng, c.batting, 0);
    // Calls are read from the action list here, not passed to apply_user_action. The bases are
    // empty, so bunt and steal are refused even at bat. A refusal stops the game and yields no
    // call.
    state.actions = {action::Call{c.call}};
    EXPECT_EQ(read_user_actions(state, false), std::nullopt);
    EXPECT_TRUE(state.stopped);
    EXPECT_EQ(state.stop_message, std::string(c.refusal));
    EXPECT_FALSE(state.at_half_start);
  }
}

TEST(DecisionAids, AtAPauseAndAtTheEnd) {
  const Sides sides;
  // The stop is at the start of a half, with the bases empty, so Normal is the only call. The
  // bench gets odds and the bullpen none, because the user is at bat.
  Replay paused(sides, kHome, {}, Until::Half);  // home bats at the stop
  ASSERT_FALSE(paused.ended);
  const PauseSnapshot snap = decision_aids(paused.state);
  EXPECT_FALSE(snap.over);
  EXPECT_FALSE(snap.top);
  ASSERT_TRUE(snap.odds);
  EXPECT_GT(snap.odds->reach, 0.0);
  EXPECT_EQ(snap.bench_odds.size(), sides.home.bench.size());
  EXPECT_TRUE(snap.pen_odds.empty());
  EXPECT_EQ(snap.calls, std::vector<CallKind>{CallKind::Normal});
  EXPECT_EQ(snap.plays, paused.state.plays);
  EXPECT_EQ(snap.teams[kAway].innings.size(), 1u);

  // The same stop seen from the away side, now in the field: bullpen odds replace bench odds, and
  // the walk is open.
  Replay fielding(sides, kAway, {}, Until::Half);  // away fields at the stop
  const PauseSnapshot field = decision_aids(fielding.state);
  EXPECT_EQ(field.pen_odds.size(), sides.away.bullpen.size());
  EXPECT_TRUE(field.bench_odds.empty());
  EXPECT_EQ(field.calls, (std::vector<CallKind>{CallKind::Normal, CallKind::Walk}));

  Replay done(sides, kHome, {}, Until::End);
  ASSERT_TRUE(done.ended);
  const PauseSnapshot end = decision_aids(done.state);
  EXPECT_TRUE(end.over);
  EXPECT_FALSE(end.odds);
  EXPECT_FALSE(end.advice);
  EXPECT_TRUE(end.calls.empty());
  EXPECT_TRUE(end.bench_odds.empty() && end.pen_odds.empty());
}

TEST(DecisionAids, AdviceFollowsTheStaff) {
  Rng rng = rng_from_seed(8);
  // Fielding in the 9th, up one, with a glove man on the bench for first base.
  GameState field = managed_state(rng, kAway, 1);
  field.inning = 9;
  field.teams[kHome].runs = 1;
  field.stopped = true;
  Hitter glove = testing::average_hitter(252, Position::FirstBase);
  glove.ratings[kIfGlove] = 80;
  field.teams[kHome].side.bench.push_back(glove);
  // Keeps the flags as long as the bench after the third hitter is added.
  field.teams[kHome].bench_used.push_back(false);
  struct Case {
    const char* name;
    bool at_half_start;
    uint32_t pitches;
    std::optional<Action> advice;
  };
  // The advice has an order. At the break with 200 pitches thrown, both the pitching change and
  // the defensive replacement would apply, and the pitching change wins. With 20 pitches the
  // replacement is advised at the break, but mid-inning there is no advice.
  const Case cases[] = {
      {"mid-inning, starter cruising: nothing, never a defensive move", false, 20, std::nullopt},
      {"at the break: the defensive replacement", true, 20, action::Defense{252, 208}},
      {"at the break, starter spent: the pitching change first", true, 200, action::Pitcher{302}},
      {"mid-inning, starter spent", false, 200, action::Pitcher{302}},
  };
  for (const Case& c : cases) {
    field.at_half_start = c.at_half_start;
    field.teams[kHome].pitcher().pitches = c.pitches;
    const std::optional<Action> advice = decision_aids(field).advice;
    ASSERT_EQ(advice.has_value(), c.advice.has_value()) << c.name;
    if (!advice) continue;
    ASSERT_EQ(advice->index(), c.advice->index()) << c.name;
    if (const auto* d = std::get_if<action::Defense>(&*advice)) {
      EXPECT_EQ(d->id, std::get<action::Defense>(*c.advice).id) << c.name;
      EXPECT_EQ(d->out, std::get<action::Defense>(*c.advice).out) << c.name;
    } else {
      EXPECT_EQ(std::get<action::Pitcher>(*advice).id, std::get<action::Pitcher>(*c.advice).id)
          << c.name;
    }
  }

  // Batting in the 7th, tied, runner on first, nobody out, a weak batter up.
  GameState bat = managed_state(rng, kHome, 0);
  bat.inning = 7;
  bat.stopped = true;
  bat.bases[0] = Runner{0, 0, 50, true};
  GameTeam& home = bat.teams[kHome];
  home.lineup[home.up].hitter.ratings.fill(40);
  // Marking the whole bench as used rules out pinch hitters, who would otherwise come ahead of the
  // bunt and hide it.
  home.bench_used = {true, true};
  std::optional<Action> advice = decision_aids(bat).advice;
  ASSERT_TRUE(advice);
  EXPECT_EQ(std::get<action::Call>(*advice).call, CallKind::Bunt);
  // A pinch hitter comes before the bunt.
  home.bench_used[0] = false;
  advice = decision_aids(bat).advice;
  ASSERT_TRUE(advice);
  EXPECT_EQ(std::get<action::PinchHit>(*advice).id, 250);
}

TEST(DisplayOdds, AveragesTheHittersAndGivesZerosForNone) {
  const Pitcher pitcher = testing::average_pitcher(1);
  // With no hitters there is nothing to average, so the result is zeros and not a division by
  // zero.
  const Odds none = display_odds({}, pitcher, false);
  EXPECT_EQ(none.reach, 0.0);
  EXPECT_EQ(none.k, 0.0);
  EXPECT_EQ(none.hr, 0.0);
  Hitter weak = testing::average_hitter(2, Position::C);
  weak.ratings.fill(30);
  const Hitter strong = testing::average_hitter(3, Position::C);
  const std::vector<Hitter> both = {weak, strong};
  // One-hitter spans give each hitter's own odds against the same pitcher and with the same flag,
  // so the pair must come out as the plain mean of the two.
  const Odds a = display_odds(std::span(both).first(1), pitcher, true);
  const Odds b = display_odds(std::span(both).last(1), pitcher, true);
  const Odds avg = display_odds(both, pitcher, true);
  EXPECT_DOUBLE_EQ(avg.reach, (a.reach + b.reach) / 2);
  EXPECT_DOUBLE_EQ(avg.k, (a.k + b.k) / 2);
  EXPECT_LT(a.reach, b.reach);
}

}  // namespace
}  // namespace engine::sim
