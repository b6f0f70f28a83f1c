/*
 * Checks the operations that a play is put together from: scoring runs, recording outs, crediting
 * fielders, sending runners and writing the play log. They all work on one GameState, whose
 * batting team, bases, outs and open inning must be right before the call. score_run collects the
 * scorers of the current play, and record_play compares bases_before with bases to derive the
 * moves, then clears the per-play fields for the next play. Calls that break a precondition must
 * throw InternalError. The last test turns finished entries into JSON.
 */
#include "engine/sim/play_ops.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/internal_error.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::game_in_half;

Runner runner_on(size_t line, bool earned = true) { return Runner{line, 0, 50.0, earned}; }

class PlayOps : public ::testing::Test {
 protected:
  Rng rng = rng_from_seed(17);
};

TEST_F(PlayOps, WalkOffGrandSlamCountsAllFourRuns) {
  GameState state = game_in_half(rng, 10, kHome);
  state.teams[kAway].runs = 3;
  state.teams[kHome].runs = 3;
  state.bases = {runner_on(0), runner_on(1), runner_on(2)};
  const size_t batter = 3;

  // Keeps runs counting after the game is decided. Without it the run from third would make it 4-3
  // and end the game, and the other three would be dropped, as the next test shows.
  state.home_run_trot = true;
  // The lead runner comes in first; that order is what the scored list must show.
  for (int base = 2; base >= 0; --base) score_run(state, *state.bases[base], true, batter);
  // The batter was never on a base, so his runner is made here. He scores and also drives himself
  // in, which makes 4 RBI with 1 run.
  score_run(state, runner_on(batter), true, batter);
  state.home_run_trot = false;

  const GameTeam& home = state.teams[kHome];
  EXPECT_TRUE(state.over);
  EXPECT_EQ(home.runs, 7u);
  // The earlier 3 runs were written to the total alone, so this inning holds just the four of the
  // slam while the total is 3 + 4 = 7.
  EXPECT_EQ(home.innings.back(), 4u);
  EXPECT_EQ(home.batting[batter].rbi, 4u);
  EXPECT_EQ(home.batting[batter].r, 1u);
  EXPECT_EQ(state.teams[kAway].pitcher().r, 4u);
  EXPECT_EQ(state.scored, (std::vector<size_t>{2, 1, 0, 3}));
  ASSERT_TRUE(state.lead_change);
  EXPECT_EQ(state.lead_change->side, kHome);
}

TEST_F(PlayOps, RunsAfterAWalkOffDoNotCountWithoutTheTrot) {
  GameState state = game_in_half(rng, 9, kHome);
  state.teams[kAway].runs = 2;
  state.teams[kHome].runs = 2;
  score_run(state, runner_on(2), true, 4);
  EXPECT_TRUE(state.over);
  // The game ended at 3-2, so this run must change nothing: no run, no RBI, no entry in the scored
  // list.
  score_run(state, runner_on(1), true, 4);
  EXPECT_EQ(state.teams[kHome].runs, 3u);
  EXPECT_EQ(state.teams[kHome].batting[4].rbi, 1u);
  EXPECT_EQ(state.scored, (std::vector<size_t>{2}));
}

TEST_F(PlayOps, NoWalkOffBeforeTheNinthOrForTheVisitors) {
  GameState state = game_in_half(rng, 8, kHome);
  score_run(state, runner_on(0), false, 1);
  EXPECT_FALSE(state.over);
  // The same run in extra innings, but for the visitors: the home team still has its turn, so the
  // game goes on.
  GameState top = game_in_half(rng, 12, kAway);
  score_run(top, runner_on(0), false, 1);
  EXPECT_FALSE(top.over);
}

TEST_F(PlayOps, RunnerWhoReachedOnAnErrorScoresUnearned) {
  GameState state = game_in_half(rng, 3, kAway);
  // The two flags are crossed on purpose. This run is unearned but brings an RBI, the next is
  // earned without one, so mixing up the two would show in er or rbi.
  score_run(state, runner_on(5, false), true, 6);
  score_run(state, runner_on(6, true), false, 6);
  const PitchingLine& charged = state.teams[kHome].pitcher();
  EXPECT_EQ(charged.r, 2u);
  EXPECT_EQ(charged.er, 1u);
  EXPECT_EQ(state.teams[kAway].runs, 2u);
  EXPECT_EQ(state.teams[kAway].batting[6].rbi, 1u);
}

TEST_F(PlayOps, OnlyARunThatBreaksATieChangesTheLead) {
  GameState state = game_in_half(rng, 4, kAway);
  score_run(state, runner_on(0), false, 1);  // 1-0: go-ahead
  ASSERT_TRUE(state.lead_change);
  EXPECT_EQ(state.lead_change->side, kAway);
  score_run(state, runner_on(1), false, 1);  // 2-0: extends
  EXPECT_EQ(state.lead_change->side, kAway);

  state.batting = kHome;
  // Switching the batting side by hand opens no inning, and score_run needs one to add the run to.
  state.teams[kHome].innings.push_back(0);
  score_run(state, runner_on(0), false, 1);  // 2-1
  score_run(state, runner_on(1), false, 1);  // 2-2: only ties
  // The tie must not clear the old entry; it still names the visitors until someone goes ahead
  // again.
  EXPECT_EQ(state.lead_change->side, kAway);
  state.teams[kHome].pitching.push_back(PitchingLine{});  // a reliever now pitches for home
  state.teams[kAway].pitching.push_back(PitchingLine{});
  Runner charged_to_reliever = runner_on(2);
  // Index 1 is the visitors' reliever. With a second pitcher on both sides, a decision that fell
  // back to the starters would show as 0.
  charged_to_reliever.charged = 1;
  score_run(state, charged_to_reliever, false, 1);  // 3-2: go-ahead
  ASSERT_TRUE(state.lead_change);
  EXPECT_EQ(state.lead_change->side, kHome);
  EXPECT_EQ(state.lead_change->winning_pitcher, 1u);
  EXPECT_EQ(state.lead_change->losing_pitcher, 1u);
}

TEST_F(PlayOps, ScoringIntoAnUnopenedInningIsAnInternalFailure) {
  // Comes straight from new_game_state and not from game_in_half, so no half inning has been
  // opened yet.
  GameState state =
      new_game_state(testing::average_side(1), testing::average_side(201), false, rng);
  EXPECT_THROW(score_run(state, runner_on(0), false, 1), InternalError);
}

TEST_F(PlayOps, FieldingCreditsSumIntoFieldingRunsAndPitcherDefence) {
  GameState state = game_in_half(rng, 1, kAway);
  GameTeam& field = state.teams[kHome];
  // Two lookups lead to a fielder's statistics: position to lineup slot, then slot to batting
  // line.
  const size_t ss_line = field.slot_line[*field.slot_at(Position::Shortstop)];
  // The three numbers are outs above average, range runs and arm runs. Two credits are given so
  // that adding up can be told from overwriting: range is 0.25 + 0.125 = 0.375, arm is -0.5 +
  // 0.0625 = -0.4375.
  credit_fielder(field, Position::Shortstop, 1.0, 0.25, -0.5);
  credit_fielder(field, Position::Shortstop, -0.3, 0.125, 0.0625);
  const BattingLine& ss = field.batting[ss_line];
  EXPECT_DOUBLE_EQ(ss.oaa, 0.7);
  EXPECT_DOUBLE_EQ(ss.range_runs, 0.375);
  EXPECT_DOUBLE_EQ(ss.arm, -0.4375);
  EXPECT_DOUBLE_EQ(ss.fld, ss.range_runs + ss.arm + ss.frm);
  // Range and arm runs reach the pitcher, 0.375 - 0.4375 = -0.0625, but the outs above average do
  // not.
  EXPECT_DOUBLE_EQ(field.pitcher().def, -0.0625);

  // Nobody in left field: nothing, not even the pitcher's def.
  field.lineup[*field.slot_at(Position::LeftField)].position = Position::DesignatedHitter;
  // Slot 8 is sent to first base, so no one takes over left field.
  field.lineup[8].position = Position::FirstBase;
  refresh_fielders(field);
  credit_fielder(field, Position::LeftField, 1, 1, 1);
  EXPECT_DOUBLE_EQ(field.pitcher().def, -0.0625);
}

TEST_F(PlayOps, AnOutCountsForThePitcherAndEveryFielderButTheDh) {
  GameState state = game_in_half(rng, 1, kAway);
  // A single call raises three counts: the outs of the half inning, those of the pitcher and the
  // fielding outs of the defenders.
  record_out(state);
  const GameTeam& field = state.teams[kHome];
  EXPECT_EQ(state.outs, 1);
  EXPECT_EQ(field.pitcher().outs, 1u);
  for (size_t slot = 0; slot < 9; ++slot)
    EXPECT_EQ(field.batting[field.slot_line[slot]].fo,
              field.lineup[slot].position == Position::DesignatedHitter ? 0u : 1u);
  EXPECT_EQ(state.teams[kAway].batting[0].fo, 0u);
}

TEST_F(PlayOps, GroundOutAtFirstAssistsAndPutouts) {
  GameState state = game_in_half(rng, 1, kAway);
  const GameTeam& field = state.teams[kHome];
  // Returns a copy of the line as it stands at the call, so it must be called after the plays and
  // not stored before them.
  const auto line = [&](Position p) { return field.batting[field.slot_line[*field.slot_at(p)]]; };
  ground_out_at_first(state, Position::Shortstop);
  // Fielded by the first baseman himself: a putout but no assist. With the shortstop's play that
  // makes two putouts and one assist.
  ground_out_at_first(state, Position::FirstBase);
  EXPECT_EQ(line(Position::Shortstop).a, 1u);
  EXPECT_EQ(line(Position::FirstBase).a, 0u);
  EXPECT_EQ(line(Position::FirstBase).po, 2u);
  EXPECT_EQ(state.outs, 2);
}

TEST_F(PlayOps, RunExpectancyTableAndItsBounds) {
  // The arguments are outs (0 to 2) and a base mask with 1 for first, 2 for second and 4 for
  // third, so 3 is first and second and 7 is bases loaded.
  EXPECT_EQ(run_expectancy(0, 0), 0.703);
  EXPECT_EQ(run_expectancy(1, 3), 1.22);
  EXPECT_EQ(run_expectancy(2, 4), 0.463);
  EXPECT_EQ(run_expectancy(2, 7), 1.063);
  EXPECT_THROW(run_expectancy(3, 0), InternalError);
  EXPECT_THROW(run_expectancy(0, 8), InternalError);
  // A runner held at a base the others already fill is a caller's mistake, not a read past the
  // table.
  GameState state = game_in_half(rng, 5, kAway);
  // Mask 7 already has third base taken, while the runner is said to hold at base 3.
  EXPECT_THROW(attempt_advance(state, Position::LeftField, 7, 3, 4, 50, 0.5, 0.04), InternalError);
}

TEST_F(PlayOps, AdvanceCreditsAgainstRunExpectancy) {
  // Two outs, batter on first, the runner holds at third or tries home: safe on a throw
  // that can never get him.
  GameState state = game_in_half(rng, 5, kAway);
  state.outs = 2;
  // Copied before the call, so the test can repeat the same draw afterwards and know which way the
  // runner had to go.
  const Rng before = rng;
  const Advance result = attempt_advance(state, Position::RightField, 1, 3, 4, 50, 0.98, 0.0);
  const GameTeam& field = state.teams[kHome];
  const BattingLine& rf = field.batting[field.slot_line[*field.slot_at(Position::RightField)]];
  // Holding leaves men on first and third; going safely leaves the man on first and adds the run
  // that scored.
  const double hold = 0.641, safe = 0.308 + 1;
  // The fielder is credited with the expected gain minus the real one. Here that is 0.667 * 0.98 =
  // 0.65366: he keeps all of it if the runner holds and ends at about -0.0133 if he scores, which
  // averages out to zero over many tries.
  const double expected = (safe - hold) * 0.98;
  Rng replay = before;
  if (0.98 > rng_uniform(replay)) {
    EXPECT_EQ(result, Advance::Safe);
    EXPECT_NEAR(rf.arm, expected - (safe - hold), 1e-12);
  } else {
    EXPECT_EQ(result, Advance::Held);
    EXPECT_NEAR(rf.arm, expected, 1e-12);
  }
  EXPECT_EQ(rf.fld, rf.arm);
  EXPECT_EQ(state.outs, 2);
}

TEST_F(PlayOps, RunnerThrownOutAtHomeWithTwoOutsCostsTheHoldValue) {
  // Needs a seed where the runner goes and is thrown out, so it tries one after another with a new
  // state each time; the first hit is checked and ends the test.
  for (uint64_t seed = 1; seed < 200; ++seed) {
    Rng game_rng = rng_from_seed(seed);
    GameState state = game_in_half(game_rng, 5, kAway);
    state.outs = 2;
    GameTeam& field = state.teams[kHome];
    if (attempt_advance(state, Position::CenterField, 2, 3, 4, 50, 0.98, 10.0) != Advance::Out)
      continue;
    const BattingLine& cf = field.batting[field.slot_line[*field.slot_at(Position::CenterField)]];
    const BattingLine& c = field.batting[field.slot_line[*field.slot_at(Position::C)]];
    // An out is worth 0 here because it is the third and ends the inning, so the man on second is
    // lost as well.
    const double hold = 0.754, safe = 0.417 + 1, out = 0;  // runner on second stays put
    const double m0 = 0.5;
    // Half of -0.754 plus half of 0.663, times 0.98, is about -0.0446. The out cost the offence
    // the full 0.754, so the arm ends near 0.709.
    const double expected = (m0 * (out - hold) + (1 - m0) * (safe - hold)) * 0.98;
    EXPECT_NEAR(cf.arm, expected + hold, 1e-12);
    EXPECT_EQ(cf.a, 1u);
    EXPECT_EQ(c.po, 1u);
    EXPECT_EQ(state.outs, 3);
    EXPECT_EQ(field.pitcher().outs, 1u);
    return;
  }
  // Reached when no seed gave an out; without it the test would pass with nothing checked.
  FAIL() << "no seed threw the runner out";
}

TEST_F(PlayOps, PlayLogMovesAndEntry) {
  GameState state = game_in_half(rng, 2, kAway);
  GameTeam& bat = state.teams[kAway];
  state.outs = 1;
  state.bases = {runner_on(0), std::nullopt, runner_on(2)};
  // Must hold the bases from before the play, since record_play finds each runner's start there
  // and his end in bases.
  state.bases_before = state.bases;
  // Single: the runner from third scores, first goes to second, the batter takes first.
  score_run(state, *state.bases[2], true, 3);
  state.bases = {runner_on(3), runner_on(0), std::nullopt};
  state.play_pitches = 4;
  state.play_zone = Position::CenterField;
  record_play(state, bat.batting[3].player_id, PlayEvent::Single, 1, 0);

  ASSERT_EQ(state.plays.size(), 1u);
  const PlayEntry& play = state.plays[0];
  EXPECT_EQ(play.inning, 2u);
  EXPECT_TRUE(play.top);
  EXPECT_EQ(play.batter, bat.batting[3].player_id);
  EXPECT_EQ(play.pitcher, state.teams[kHome].pitcher().player_id);
  EXPECT_EQ(play.outs, 1);
  EXPECT_EQ(play.runs, 1u);
  // First and second are taken afterwards: 1 + 2 = 3.
  EXPECT_EQ(play.bases, 3);
  EXPECT_EQ(play.pitches, 4u);
  EXPECT_EQ(play.zone, Position::CenterField);
  // Bases are numbered 1 to 3, with 4 for home and 0 for the batter's start. The lead runner comes
  // first and the batter last.
  EXPECT_EQ(play.moves, (std::vector<RunnerMove>{{bat.batting[2].player_id, 3, 4},
                                                 {bat.batting[0].player_id, 1, 2},
                                                 {bat.batting[3].player_id, 0, 1}}));
  EXPECT_EQ(state.play_pitches, 0u);
  EXPECT_FALSE(state.play_zone);
  EXPECT_TRUE(state.scored.empty());
  // The bases after this play become the starting point of the next one, so the batter of the
  // single now stands on first.
  EXPECT_EQ(state.bases_before[0]->line, 3u);

  // A wild pitch moves only the runners; a stranded runner gets no move.
  state.bases = {std::nullopt, runner_on(3), runner_on(0)};
  record_play(state, bat.batting[4].player_id, PlayEvent::WildPitch, 1, 1);
  EXPECT_EQ(state.plays[1].moves, (std::vector<RunnerMove>{{bat.batting[0].player_id, 2, 3},
                                                           {bat.batting[3].player_id, 1, 2}}));
  // A strikeout puts the batter out whatever the bases say.
  record_play(state, bat.batting[4].player_id, PlayEvent::Strikeout, 1, 1);
  // From 0 to 0 means out at the plate. The runners did not move and get no entry.
  EXPECT_EQ(state.plays[2].moves, (std::vector<RunnerMove>{{bat.batting[4].player_id, 0, 0}}));
}

TEST_F(PlayOps, AfterAWalkOffNoRunnerIsLoggedOut) {
  GameState state = game_in_half(rng, 9, kHome);
  GameTeam& bat = state.teams[kHome];
  state.bases = {runner_on(0), std::nullopt, runner_on(2)};
  state.bases_before = state.bases;
  score_run(state, *state.bases[2], true, 3);
  ASSERT_TRUE(state.over);
  state.bases = {std::nullopt, std::nullopt, std::nullopt};  // the runner from first was cut down
  record_play(state, bat.batting[3].player_id, PlayEvent::Single, 1, 0);
  // Just the winning run is logged. During a game the vanished runner would count as out; here
  // neither he nor the batter gets an entry.
  EXPECT_EQ(state.plays[0].moves, (std::vector<RunnerMove>{{bat.batting[2].player_id, 3, 4}}));
}

TEST_F(PlayOps, BatterMustBeInTheGame) {
  GameState state = game_in_half(rng, 1, kAway);
  // An id found in no batting line must throw and not produce an entry for an unknown player.
  EXPECT_THROW(record_play(state, 99999, PlayEvent::Walk, 0, 0), InternalError);
}

TEST(PlayLog, JsonKeysInOrder) {
  std::string out = "x";
  write_play_log({}, out);
  // The log is appended to what the string already holds, which is why it is cleared before the
  // second part.
  EXPECT_EQ(out, "x[]");

  PlayEntry play;
  play.inning = 3;
  play.top = false;
  play.batter = 12;
  play.pitcher = 205;
  play.event = PlayEvent::SacFly;
  play.outs = 1;
  play.runs = 1;
  play.bases = 2;
  play.pitches = 5;
  play.zone = Position::RightField;
  play.moves = {{11, 3, 4}, {12, 0, 0}};
  // Left at its defaults apart from the event, so it also pins how they are written: inning 1, top
  // true, a null zone and an empty list of moves.
  PlayEntry walk;
  walk.event = PlayEvent::IntentionalWalk;
  out.clear();
  write_play_log(std::vector<PlayEntry>{play, walk}, out);
  // Compares the whole text, so the order of the keys and the absence of spaces count too. The
  // adjacent literals join into one string without line breaks.
  EXPECT_EQ(
      out,
      R"([{"inning":3,"top":false,"batter":12,"pitcher":205,"event":"sac_fly","outs":1,"runs":1,"bases":2,)"
      R"("pitches":5,"zone":"RF","moves":[{"player":11,"from":3,"to":4},{"player":12,"from":0,"to":0}]},)"
      R"({"inning":1,"top":true,"batter":0,"pitcher":0,"event":"intentional_walk","outs":0,"runs":0,"bases":0,)"
      R"("pitches":0,"zone":null,"moves":[]}])");
}

}  // namespace
}  // namespace engine::sim
