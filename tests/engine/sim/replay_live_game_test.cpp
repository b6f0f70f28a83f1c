// The managed game's replay: the automatic game's stream and end rules, the run rule by stage,
// the engine's refusals passed up and the check for actions the game never reached.
#include <gtest/gtest.h>

#include "engine/sim/game.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_side;

Side rated_side(int64_t first_id, double rating) {
  Side side = average_side(first_id);
  for (LineupEntry& entry : side.lineup) entry.hitter.ratings.fill(rating);
  side.starter.ratings.fill(rating);
  for (Pitcher& pitcher : side.bullpen) pitcher.ratings.fill(rating);
  return side;
}

const ReplayOutcome& outcome_of(const std::variant<ReplayOutcome, std::string>& replayed) {
  if (const auto* refusal = std::get_if<std::string>(&replayed)) ADD_FAILURE() << *refusal;
  return std::get<ReplayOutcome>(replayed);
}

TEST(ReplayLiveGame, EndIsTheAutomaticGameAndLeftoverActionsAreRefused) {
  const std::array<Side, 2> sides = {rated_side(1, 50), rated_side(201, 52)};
  for (const uint8_t user : {kAway, kHome}) {
    const auto replayed = replay_live_game(31, 12, "regular", sides, user, {}, Until::End);
    const ReplayOutcome& ended = outcome_of(replayed);
    ASSERT_TRUE(ended.result);
    Rng rng = derive_stream(31, kTagGame, {12});
    const GameResult automatic = simulate_game(sides[kAway], sides[kHome], true, rng);
    EXPECT_EQ(ended.result->plays, automatic.plays);
    for (const uint8_t side : {kAway, kHome}) {
      EXPECT_EQ(ended.result->teams[side].innings, automatic.teams[side].innings);
      EXPECT_EQ(ended.result->teams[side].runs, automatic.teams[side].runs);
    }
    EXPECT_TRUE(ended.snapshot.over);
    EXPECT_FALSE(ended.snapshot.odds);

    // The same list replays to the same end; one more action is never reached.
    EXPECT_TRUE(
        outcome_of(replay_live_game(31, 12, "regular", sides, user, ended.actions, Until::Pause))
            .result);
    std::vector<Action> longer = ended.actions;
    longer.push_back(action::Staff{});
    const auto over = replay_live_game(31, 12, "regular", sides, user, longer, Until::Pause);
    ASSERT_TRUE(std::holds_alternative<std::string>(over));
    EXPECT_EQ(std::get<std::string>(over), "the game is over");
  }
}

TEST(ReplayLiveGame, RefusalsAndPausesAreAnsweredWithoutAResult) {
  const std::array<Side, 2> sides = {average_side(1), average_side(201)};
  // The home team fields first: a pitcher who is not in its bullpen is refused.
  const auto refused =
      replay_live_game(5, 3, "regular", sides, kHome, {action::Pitcher{999}}, Until::Pause);
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused), "he isn't in the bullpen");

  const ReplayOutcome& paused =
      outcome_of(replay_live_game(5, 3, "regular", sides, kHome, {}, Until::Pause));
  EXPECT_FALSE(paused.result);
  EXPECT_FALSE(paused.snapshot.over);
  EXPECT_TRUE(paused.actions.empty());
  EXPECT_TRUE(paused.snapshot.odds);
}

TEST(ReplayLiveGame, TheRunRuleHoldsInTheRegularSeasonOnly) {
  const std::array<Side, 2> sides = {rated_side(1, 25), rated_side(201, 80)};
  int run_rule_games = 0;
  for (int64_t game = 1; game <= 30; ++game) {
    const ReplayOutcome& regular =
        outcome_of(replay_live_game(9, game, "regular", sides, kAway, {}, Until::End));
    const auto& teams = regular.result->teams;
    if (teams[kAway].innings.size() >= 9) continue;
    ++run_rule_games;
    // Ended after the top of the 7th or 8th with the home team ten or more ahead.
    EXPECT_GE(teams[kAway].innings.size(), 7u);
    EXPECT_EQ(teams[kHome].innings.size(), teams[kAway].innings.size() - 1);
    EXPECT_GE(teams[kHome].runs, teams[kAway].runs + 10);

    for (const char* stage : {"conference", "regional", "final"}) {
      const ReplayOutcome& postseason =
          outcome_of(replay_live_game(9, game, stage, sides, kAway, {}, Until::End));
      EXPECT_GE(postseason.result->teams[kAway].innings.size(), 9u) << stage << " " << game;
    }
  }
  EXPECT_GT(run_rule_games, 0);
}

}  // namespace
}  // namespace engine::sim
