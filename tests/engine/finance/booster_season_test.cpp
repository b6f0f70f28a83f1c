/*
 * Pins what a finished season does to a booster: how the record, the wish and the postseason
 * finish move his enthusiasm, and when he may leave. The separate terms are tested first and then
 * summed in one response. The rest covers how many boosters a program may have and which former
 * players can become one.
 */
#include "engine/finance/booster_season.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine::finance {
namespace {

using history::Finish;

// The term is 30 times the winning share less one half: 30-20 gives 30 x 0.1 = 3. No games count
// as a share of 0, hence -15. In the last row, wins plus losses would overflow 32 bits.
TEST(BoosterSeason, WinningTermFollowsTheRecord) {
  const struct {
    std::uint32_t w, l;
    std::int32_t term;
  } cases[] = {
      {30, 20, 3},
      {40, 10, 9},
      {15, 35, -6},
      {0, 0, -15},
      {25, 25, 0},
      {1, 0, 15},
      {0, 1, -15},
      {std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::uint32_t>::max(), 0}};
  for (const auto& c : cases) EXPECT_EQ(winning_term(c.w, c.l), c.term) << c.w << "-" << c.l;
}

TEST(BoosterSeason, ResponseAddsRecordWishAndFinish) {
  // 30-20 without a postseason and a postseason wish: 50 + 3 - 4 + 0.
  const ClosingSeason missed{30, 20, 2, Finish::None};
  EXPECT_FALSE(wish_met(Goal::postseason(), missed));
  EXPECT_EQ(booster_response(50, winning_term(30, 20), false, finish_bonus(Finish::None)), 49);
  // 40-10 with a super regional: 50 + 9 + 15 + 7.
  const ClosingSeason super{40, 10, 2, Finish::Super};
  EXPECT_TRUE(wish_met(Goal::postseason(), super));
  EXPECT_EQ(booster_response(50, winning_term(40, 10), true, finish_bonus(Finish::Super)), 81);
  EXPECT_EQ(booster_response(std::numeric_limits<std::int64_t>::max(), 15, true, 20),
            std::numeric_limits<std::int64_t>::max())
      << "a stored enthusiasm at the bound saturates";
  EXPECT_DOUBLE_EQ(leaving_chance(14), 0.25);
  EXPECT_DOUBLE_EQ(leaving_chance(15), 0.06);
}

// A conference title depends on the third figure being 1 and not on the finish, so a national
// champion with a 2 there misses it. A project wish is not met even by a 50-0 champion.
TEST(BoosterSeason, WishesMetBySeason) {
  const struct {
    Goal wish;
    ClosingSeason season;
    bool met;
  } cases[] = {
      {Goal::project(FacilityKind::Field), {50, 0, 1, Finish::Champion}, false},
      {Goal::conference_title(), {30, 20, 1, Finish::None}, true},
      {Goal::conference_title(), {30, 20, 2, Finish::Champion}, false},
      {Goal::postseason(), {30, 20, 2, Finish::Conference}, false},
      {Goal::postseason(), {30, 20, 2, Finish::Regional}, true},
      {Goal::cws(), {30, 20, 2, Finish::Super}, false},
      {Goal::cws(), {30, 20, 2, Finish::Cws}, true},
      {Goal::wins_target(40), {39, 10, 2, Finish::None}, false},
      {Goal::wins_target(40), {40, 10, 2, Finish::None}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(wish_met(c.wish, c.season), c.met) << goal_text(c.wish);
}

// Low and negative prestige share the floor of 2.
TEST(BoosterSeason, CapGrowsWithPrestige) {
  EXPECT_EQ(booster_cap(100), 14);
  EXPECT_EQ(booster_cap(7), 2);
  EXPECT_EQ(booster_cap(-30), 2);
}

TEST(BoosterSeason, AlumniCandidatesAreProvenRetiredAndNotYetBoosters) {
  const std::int64_t year = 2030;
  // The base candidate sits exactly on each limit: 3.0 war, two seasons, a score of 0.45 and five
  // years since the last season. Each variant below can then fail on a single change.
  history::RushmoreCandidate fit;
  fit.player_id = 1;
  fit.war = 3.0;
  fit.seasons = 2;
  fit.score = 0.45;
  fit.last = year - 5;
  auto with = [&](auto change) {
    history::RushmoreCandidate c = fit;
    change(c);
    return c;
  };
  history::ScopeCandidates candidates;
  candidates[history::Scope::program(7)] = {
      fit,
      with([](auto& c) { c.player_id = 2, c.last = 2030 - 4; }),
      with([](auto& c) { c.player_id = 3, c.seasons = 1; }),
      with([](auto& c) { c.player_id = 4, c.war = 2.99; }),
      with([](auto& c) { c.player_id = 5, c.score = 0.449; }),
      with([](auto& c) { c.player_id = 6; }),  // already a booster
      with([](auto& c) { c.player_id = 8, c.score = 0.9, c.last = 1990; }),
  };
  // The national entry would qualify by its figures, so its absence from the pool shows that only
  // the program's own scope is read.
  candidates[history::Scope::national()] = {with([](auto& c) { c.player_id = 9; })};
  const auto pool = alumni_candidates(candidates, 7, year, {6});
  // The pool keeps the candidates' order and pairs id with score. Player 8 shows that a last
  // season as far back as 1990 is no obstacle.
  EXPECT_EQ(pool, (std::vector<std::pair<std::int64_t, double>>{{1, 0.45}, {8, 0.9}}));
  EXPECT_TRUE(alumni_candidates(candidates, 8, year, {}).empty()) << "no scope of its own";
}

}  // namespace
}  // namespace engine::finance
