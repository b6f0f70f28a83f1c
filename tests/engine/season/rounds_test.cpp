/*
 * Checks how a postseason field is cut into rounds and brackets, and how a conference tournament
 * is chosen and seeded. Most tests pass ids equal to their seeds, so an expected bracket can be
 * read directly as seed numbers. The conference path has two steps: the rule and the number of
 * programs give a mode, and the mode then picks positions from the standings. Lists that are too
 * short give an empty result in some rounds and an InternalError in others, and both outcomes are
 * pinned.
 */
#include "engine/season/rounds.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/internal_error.hpp"

namespace engine::season {
namespace {

// Seeds 1..n as program ids 1..n, so a bracket's teams read as seed numbers.
std::vector<std::int64_t> seeds(std::size_t n) {
  std::vector<std::int64_t> ids(n);
  std::iota(ids.begin(), ids.end(), std::int64_t{1});
  return ids;
}

TEST(Rounds, FieldSizeFixesTheRounds) {
  using K = RoundKind;
  EXPECT_EQ(field_rounds(64), (std::vector<K>{K::Regional, K::Super, K::Cws}));
  EXPECT_EQ(field_rounds(32), (std::vector<K>{K::Regional, K::Cws}));
  EXPECT_EQ(field_rounds(16), (std::vector<K>{K::Super, K::Cws}));
  EXPECT_EQ(field_rounds(8), (std::vector<K>{K::Cws}));
  // 12 matches none of the larger fields and goes straight to the final site.
  EXPECT_EQ(field_rounds(12), (std::vector<K>{K::Cws}));
}

TEST(Rounds, RegionalPodsSpreadTheSeeds) {
  const auto pods = round_pairings(RoundKind::Regional, seeds(64));
  ASSERT_EQ(pods.size(), 16u);
  // With p pods, pod k holds seeds k, 2p+1-k, 2p+k and 4p+1-k. For p = 16 and k = 1 that is 1, 32,
  // 33 and 64, and the seeds of each pod add up to 130.
  EXPECT_EQ(pods[0], (RoundBracket{BracketFormat::DoubleElim, {1, 32, 33, 64}}));
  EXPECT_EQ(pods[1].teams, (std::vector<std::int64_t>{2, 31, 34, 63}));
  EXPECT_EQ(pods[15].teams, (std::vector<std::int64_t>{16, 17, 48, 49}));

  const auto of_32 = round_pairings(RoundKind::Regional, seeds(32));
  ASSERT_EQ(of_32.size(), 8u);
  // The same rule with p = 8 gives 1, 16, 17 and 32.
  EXPECT_EQ(of_32[0].teams, (std::vector<std::int64_t>{1, 16, 17, 32}));

  // Ids past the last full pod are left out; fewer than four give nothing.
  const auto of_6 = round_pairings(RoundKind::Regional, seeds(6));
  ASSERT_EQ(of_6.size(), 1u);
  EXPECT_EQ(of_6[0].teams, (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_TRUE(round_pairings(RoundKind::Regional, seeds(3)).empty());
}

TEST(Rounds, SuperRegionalsPairTheBestWithTheWorst) {
  const auto pairs = round_pairings(RoundKind::Super, seeds(16));
  ASSERT_EQ(pairs.size(), 8u);
  // The seeds of a pair add up to 17: 1 meets 16, and the last pair is 8 against 9.
  for (std::int64_t k = 0; k < 8; ++k)
    EXPECT_EQ(pairs[k], (RoundBracket{BracketFormat::Series, {k + 1, 16 - k}}));

  const auto odd = round_pairings(RoundKind::Super, seeds(5));  // the middle seed is not used
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[1].teams, (std::vector<std::int64_t>{2, 4}));
  EXPECT_TRUE(round_pairings(RoundKind::Super, seeds(1)).empty());
}

TEST(Rounds, TheFinalSiteSplitsEightIntoTwoPods) {
  // Nine ids go in and only the first eight are placed. Fewer than eight is an error here, unlike
  // the short lists in the regional and super rounds.
  const auto pods = round_pairings(RoundKind::Cws, seeds(9));
  ASSERT_EQ(pods.size(), 2u);
  EXPECT_EQ(pods[0], (RoundBracket{BracketFormat::DoubleElim, {1, 4, 5, 8}}));
  EXPECT_EQ(pods[1], (RoundBracket{BracketFormat::DoubleElim, {2, 3, 6, 7}}));
  EXPECT_THROW(round_pairings(RoundKind::Cws, seeds(7)), InternalError);
}

TEST(Rounds, TournamentModeByRuleAndSize) {
  using R = ConferenceTournaments;
  using M = TournamentMode;
  // Under the Standard rule 10 programs is the step up to eight teams, while FourTeam stays at
  // four even with 12. Below four programs there is no tournament under either rule.
  const struct {
    R rule;
    std::size_t teams;
    M mode;
  } cases[] = {
      {R::Standard, 9, M::Four},  {R::Standard, 10, M::Eight}, {R::Standard, 4, M::Four},
      {R::FourTeam, 12, M::Four}, {R::Standard, 3, M::None},   {R::FourTeam, 3, M::None},
      {R::None, 12, M::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tournament_mode(c.rule, c.teams), c.mode)
        << conference_tournaments_text(c.rule) << " with " << c.teams << " programs";
}

TEST(Rounds, ConferencePodsFromTheStandings) {
  // The ids start at 101 so that a pod built from positions rather than from the listed ids would
  // show up. The ninth program never qualifies.
  const std::vector<std::int64_t> standings = {101, 102, 103, 104, 105, 106, 107, 108, 109};
  EXPECT_TRUE(conference_tournament_pods(TournamentMode::None, standings).empty());
  EXPECT_EQ(conference_tournament_pods(TournamentMode::Four, standings),
            (std::vector<std::vector<std::int64_t>>{{101, 102, 103, 104}}));
  EXPECT_EQ(conference_tournament_pods(TournamentMode::Eight, standings),
            (std::vector<std::vector<std::int64_t>>{{101, 104, 105, 108}, {102, 103, 106, 107}}));
  // One program short of each mode's size is enough to throw.
  EXPECT_THROW(conference_tournament_pods(TournamentMode::Eight, seeds(7)), InternalError);
  EXPECT_THROW(conference_tournament_pods(TournamentMode::Four, seeds(3)), InternalError);
}

}  // namespace
}  // namespace engine::season
