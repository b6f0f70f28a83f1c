/*
 * Checks how seasons become ranked candidates for each scope: the nation, a conference or a
 * program. Awards and finishes turn into points, seasons of finished careers are summed per player
 * and scope, and the sums are scored against the best in that scope. Career entries and the as-of
 * year decide who takes part at all. The last test holds the shortcut for a single scope to the
 * same results as the full scoring.
 */
#include "engine/history/rushmore_scoring.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::history {
namespace {

using stats::AwardKind;

// One year after the default last season of the finished careers below, so those players count as
// done.
constexpr std::int64_t kAsOf = 2031;

// Builds a qualifying season without awards or a finish; the tests add those to single rows, so
// each sum can be worked out from the few fields they set.
RushmoreSeason season(std::int64_t player, std::int64_t year, std::int64_t program, double war,
                      std::int64_t conference = 1) {
  return {.player_id = player,
          .year = year,
          .program_id = program,
          .conference_id = conference,
          .war = war,
          .qualifying = true};
}

// Careers for the given players, departed long enough ago to be finished as of kAsOf.
std::unordered_map<std::int64_t, RushmoreCareer> finished(std::vector<std::int64_t> players,
                                                          std::int64_t last_year = 2030) {
  std::unordered_map<std::int64_t, RushmoreCareer> careers;
  for (std::int64_t id : players)
    careers[id] = {.hs_class = 2020, .departed = true, .last_year = last_year};
  return careers;
}

// Returns a reference into the given list, so the list must outlive its use; the callers pass
// lists held by a named result. A missing player throws, which fails the test with his id in the
// message.
const RushmoreCandidate& find(const std::vector<RushmoreCandidate>& list, std::int64_t player) {
  for (const auto& candidate : list)
    if (candidate.player_id == player) return candidate;
  throw std::runtime_error("no candidate " + std::to_string(player));
}

TEST(RushmoreScoring, ValuesEachAwardByKindScopeAndTeam) {
  struct Case {
    SeasonAward award;
    double points;
  };
  // The columns are national, kind and team. The team changes the value for national All-American
  // awards, 6, 4 and 3, and the national flag separates awards of the same kind, such as 10
  // against 4 for the player of the year.
  const std::vector<Case> cases = {
      {{true, AwardKind::PlayerOfYear, 0}, 10},  {{false, AwardKind::PlayerOfYear, 0}, 4},
      {{true, AwardKind::PitcherOfYear, 0}, 10}, {{false, AwardKind::PitcherOfYear, 0}, 4},
      {{true, AwardKind::FreshmanOfYear, 0}, 4}, {{false, AwardKind::FreshmanOfYear, 0}, 2},
      {{true, AwardKind::AllAmerican, 1}, 6},    {{true, AwardKind::AllAmerican, 2}, 4},
      {{true, AwardKind::AllAmerican, 3}, 3},    {{false, AwardKind::AllAmerican, 0}, 3},
      {{false, AwardKind::AllConference, 2}, 2}, {{true, AwardKind::GoldGlove, 1}, 3},
      {{false, AwardKind::GoldGlove, 1}, 1},     {{true, AwardKind::SilverSlugger, 1}, 3},
      {{false, AwardKind::SilverSlugger, 1}, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(award_points(c.award), c.points)
        << stats::award_kind_text(c.award.kind) << (c.award.national ? " national" : " conf");
}

TEST(RushmoreScoring, FinishBonusNeedsAQualifyingSeason) {
  struct Case {
    Finish finish;
    bool title;
    bool qualifying;
    double bonus;
  };
  // A conference title adds 1 on top of the finish: 10 + 1 = 11 for a champion. Without a
  // qualifying season both parts are lost, so the third case gives 0. A Conference finish with a
  // title gives 1, which is the title alone.
  const std::vector<Case> cases = {
      {Finish::Champion, false, true, 10}, {Finish::Champion, true, true, 11},
      {Finish::Champion, true, false, 0},  {Finish::Finals, false, true, 7},
      {Finish::Cws, false, true, 5},       {Finish::Super, false, true, 3},
      {Finish::Regional, false, true, 2},  {Finish::Conference, true, true, 1},
      {Finish::None, false, true, 0},
  };
  for (const auto& c : cases) {
    RushmoreSeason s = season(1, 2027, 1, 0.0);
    s.finish = c.finish;
    s.conference_title = c.title;
    s.qualifying = c.qualifying;
    EXPECT_EQ(season_finish_bonus(s), c.bonus) << finish_text(c.finish) << " " << c.title;
  }
}

TEST(RushmoreScoring, TheQualifyingLineIsOneHundredPlateAppearancesOrFortyFiveOuts) {
  // Either limit is enough by itself, and falling one short of both fails.
  EXPECT_FALSE(is_qualifying_season(99, 44));
  EXPECT_TRUE(is_qualifying_season(100, 0));
  EXPECT_TRUE(is_qualifying_season(0, 45));
}

TEST(RushmoreScoring, ALeaderInAllThreePartsScoresJustBelowOneAndTiesGoToTheLowerId) {
  std::vector<RushmoreSeason> seasons = {season(5, 2028, 1, 4.0), season(5, 2029, 1, 2.0),
                                         season(3, 2028, 1, 1.0), season(4, 2028, 1, 1.0)};
  // With 6.0 WAR, the award and the title run, player 5 leads in all three parts.
  seasons[0].awards = {{true, AwardKind::PlayerOfYear, 0}};
  seasons[1].finish = Finish::Champion;
  const ScopeCandidates scored = score_rushmore_candidates(seasons, finished({3, 4, 5}), kAsOf);
  const auto& national = scored.at(Scope::national());
  ASSERT_EQ(national.size(), 3u);
  EXPECT_EQ(national[0].player_id, 5);
  // The weights 0.6, 0.3 and 0.1 added in that order give this double and not 1.0. The exact
  // comparison therefore also pins the order of the additions, since 0.3 + 0.1 + 0.6 would round
  // to 1.0.
  EXPECT_EQ(national[0].score, 0.9999999999999999);
  // 3 and 4 have equal scores (1/6 of the best WAR, x 0.6): the lower id ranks first.
  EXPECT_EQ(national[1].player_id, 3);
  EXPECT_EQ(national[2].player_id, 4);
  EXPECT_EQ(national[1].score, national[2].score);
  EXPECT_DOUBLE_EQ(national[1].score, 0.1);
}

TEST(RushmoreScoring, OnlyFinishedCareersUpToTheAsOfYearAreCandidates) {
  const std::vector<RushmoreSeason> seasons = {season(1, 2030, 1, 5.0), season(2, 2030, 1, 5.0),
                                               season(3, 2030, 1, 5.0), season(4, 2030, 1, 5.0)};
  std::unordered_map<std::int64_t, RushmoreCareer> careers = {
      // In school, class 2026: still playing as of 2029 (2026 > 2029 - 4), done as of 2030.
      {1, {.hs_class = 2026, .departed = false, .last_year = 2030}},
      {2, {.hs_class = 2027, .departed = false, .last_year = 2030}},  // still in school
      {3, {.hs_class = 2029, .departed = true, .last_year = 2030}},   // left early
      // Departed, but his last season comes after the as-of year used below.
      {4, {.hs_class = 2020, .departed = true, .last_year = 2031}},
  };
  // As of 2030 a player still in school is finished when his class is 2026 or earlier, which keeps
  // player 1 and drops player 2. A departed player needs a last season no later than 2030, which
  // keeps 3 and drops 4.
  const ScopeCandidates scored = score_rushmore_candidates(seasons, careers, 2030);
  std::vector<std::int64_t> ids;
  for (const auto& c : scored.at(Scope::national())) ids.push_back(c.player_id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 3}));
  // Player 5 has no career entry (a recruit), so his season counts nowhere.
  const std::vector<RushmoreSeason> orphan = {season(5, 2028, 1, 9.0)};
  // With no candidate the result has no scopes at all, not even an empty national list, so a
  // lookup with at() would throw here.
  EXPECT_TRUE(score_rushmore_candidates(orphan, careers, 2030).empty());
  // In 2026 player 1's class is past the line of 2022, and player 3's last season is still to
  // come.
  EXPECT_TRUE(score_rushmore_candidates(seasons, careers, 2026).empty());
}

TEST(RushmoreScoring, SumsEachScopeOverItsOwnSeasons) {
  // Player 1: conference 1 / program 10 in 2027, then program 20 (conference 2) twice in 2028
  // and 2029 and, in 2029 as well, program 30 (conference 2) after a move.
  std::vector<RushmoreSeason> seasons = {season(1, 2027, 10, 2.0, 1), season(1, 2028, 20, -1.5, 2),
                                         season(1, 2029, 20, 1.0, 2), season(1, 2029, 30, 0.5, 2)};
  seasons[1].qualifying = false;  // WAR and awards count; no finish bonus
  seasons[1].finish = Finish::Champion;
  seasons[1].awards = {{false, AwardKind::AllConference, 1}};
  seasons[2].finish = Finish::Regional;
  seasons[2].conference_title = true;
  const ScopeCandidates scored = score_rushmore_candidates(seasons, finished({1}), kAsOf);

  const RushmoreCandidate& national = find(scored.at(Scope::national()), 1);
  // Counts rows and not years: 2029 appears twice because of the move, which makes four.
  EXPECT_EQ(national.seasons, 4u);
  // 2.0 - 1.5 + 1.0 + 0.5 = 2.0; the negative season is summed as it stands.
  EXPECT_DOUBLE_EQ(national.war, 2.0);
  EXPECT_EQ(national.honor_points, 2.0);
  // The Regional season gives 2 and its conference title 1. The Champion season adds nothing
  // because it doesn't qualify, though its award still counts above.
  EXPECT_EQ(national.finish_bonus, 3.0);
  EXPECT_EQ(national.first, 2027);
  EXPECT_EQ(national.last, 2029);
  EXPECT_EQ(national.program_id, 30);  // the larger program of the latest year

  const RushmoreCandidate& conference = find(scored.at(Scope::conference(2)), 1);
  EXPECT_EQ(conference.seasons, 3u);
  // Conference 2 leaves out the 2.0 of 2027: -1.5 + 1.0 + 0.5 = 0.0.
  EXPECT_DOUBLE_EQ(conference.war, 0.0);
  EXPECT_EQ(conference.first, 2028);

  const RushmoreCandidate& program = find(scored.at(Scope::program(20)), 1);
  EXPECT_EQ(program.seasons, 2u);
  EXPECT_DOUBLE_EQ(program.war, -0.5);  // a negative sum stays negative...
  EXPECT_EQ(program.program_id, 20);
  // ... and counts 0 in the score: only his honours and bonus, which lead the scope, count.
  EXPECT_DOUBLE_EQ(program.score, 0.3 + 0.1);

  std::vector<Scope> keys;
  // The keys come out in scope order, and a scope appears just when a candidate has a season in
  // it.
  for (const auto& [scope, list] : scored) keys.push_back(scope);
  EXPECT_EQ(keys, (std::vector<Scope>{Scope::national(), Scope::conference(1), Scope::conference(2),
                                      Scope::program(10), Scope::program(20), Scope::program(30)}));
}

TEST(RushmoreScoring, OneScopesListEqualsThatScopeInTheWholeScoring) {
  CandidatePool pool;
  pool.careers = finished({1, 2, 3});
  // Player 2 has seasons in two conferences. His 6.0 WAR belongs to the national sum but must stay
  // out of conference 1, where he has 1.0.
  pool.seasons = {season(1, 2027, 10, 3.0, 1), season(2, 2027, 11, 1.0, 1),
                  season(2, 2028, 20, 6.0, 2), season(3, 2028, 10, 2.0, 1)};
  pool.seasons[3].awards = {{true, AwardKind::GoldGlove, 1}};
  const ScopeCandidates whole = score_rushmore_candidates(pool.seasons, pool.careers, kAsOf);
  for (const Scope scope : {Scope::national(), Scope::conference(1), Scope::program(10)}) {
    const auto one = rushmore_scope_candidates(pool, kAsOf, scope);
    // Stops the test on a size mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(one.size(), whole.at(scope).size());
    for (std::size_t i = 0; i < one.size(); ++i) {
      EXPECT_EQ(one[i].player_id, whole.at(scope)[i].player_id);
      // Scores must be equal to the last bit, so the single-scope path has to measure against the
      // same best values and add in the same order.
      EXPECT_EQ(one[i].score, whole.at(scope)[i].score);
    }
  }
  // Without an as-of year no career can be judged finished, and an unknown program has no seasons;
  // both give an empty list instead of an error.
  EXPECT_TRUE(rushmore_scope_candidates(pool, std::nullopt, Scope::national()).empty());
  EXPECT_TRUE(rushmore_scope_candidates(pool, kAsOf, Scope::program(99)).empty());
}

}  // namespace
}  // namespace engine::history
