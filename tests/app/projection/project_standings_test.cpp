// project_standings over a small save: what counts as played, the inputs it refuses, and the
// same projection on any number of threads.
#include "app/projection/project_standings.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/platform/parallel.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/team_strengths.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

namespace league = test::league;

class ProjectStandings : public test::ProjectionSave {
 protected:
  ProjectionMap project(std::optional<std::int32_t> cutoff) {
    const save::GameRow game = save::load_game_row(db());
    return project_standings(db(), game, team_strengths(db(), std::nullopt), cutoff);
  }
  std::string failure(std::optional<std::int32_t> cutoff = std::nullopt) {
    try {
      project(cutoff);
    } catch (const AppError& error) {
      return error.message();
    }
    return "no failure";
  }
};

TEST_F(ProjectStandings, TheCutoffDecidesWhichScoredGamesCount) {
  add_league();
  // Conference 1 is played out, home teams winning, but game 5 (102-103, day 4) has one score.
  for (league::Id id = 1; id <= 10; ++id) play(id, 5, 1);
  db().exec("UPDATE games SET away_runs = NULL WHERE id = 5");
  struct Case {
    std::optional<std::int32_t> cutoff;
    std::size_t sure_wins_of_101;  // wins it has in every run
  };
  for (const Case& c : {Case{std::nullopt, 4}, Case{2, 2}, Case{kOpeningCutoff, 0}}) {
    SCOPED_TRACE(c.cutoff.value_or(-1));
    const ProjectionMap result = project(c.cutoff);
    const auto& first = result.at(101);
    for (std::size_t w = 0; w < c.sure_wins_of_101; ++w) EXPECT_EQ(first.win_counts[w], 0.0) << w;
    EXPECT_EQ(first.win_counts[4] == 1.0, c.sure_wins_of_101 == 4);
    // 102's game with 103 is never played: its win total varies.
    const auto& second = result.at(102);
    EXPECT_LT(*std::max_element(second.win_counts.begin(), second.win_counts.end()), 1.0);
  }
}

TEST_F(ProjectStandings, SameSaveGivesTheSameProjection) {
  add_league();
  play(1, 2, 7);
  const auto first = project(std::nullopt);
  const auto again = project(std::nullopt);
  ASSERT_EQ(first.size(), 10u);
  for (const auto& [program, p] : first) {
    EXPECT_EQ(p.win_counts, again.at(program).win_counts);
    EXPECT_EQ(p.champion, again.at(program).champion);
  }
}

// The runs are split the same way on any machine, each chunk drawing from its own generator: the
// odds and every other figure are the same on one thread as on several.
TEST_F(ProjectStandings, TheSameProjectionOnOneTwoOrEightThreads) {
  add_league();
  set_rules(R"({"field":8})");  // the ten programs play a postseason too
  play(1, 2, 7);
  struct Restore {
    ~Restore() { platform::set_parallel_threads(0); }
  } restore;
  std::vector<Json> projections;
  for (const std::size_t threads : {1, 2, 8}) {
    platform::set_parallel_threads(threads);
    Json all = Json::object();
    for (const auto& [program, p] : project(std::nullopt))
      all[std::to_string(program)] = season_projection_json(p);
    projections.push_back(std::move(all));
  }
  ASSERT_EQ(projections[0].size(), 10u);
  EXPECT_GT(projections[0]["101"]["cws"].get<double>(), 0.0);
  EXPECT_EQ(projections[1], projections[0]) << "two threads";
  EXPECT_EQ(projections[2], projections[0]) << "eight threads";
}

TEST_F(ProjectStandings, RefusesInconsistentInputBeforeAnyRun) {
  add_league();
  set_rules(R"({"field":48})");
  EXPECT_EQ(failure(), "save file is damaged: league rules: a field of 48 isn't supported");
  set_rules(R"({"field":8})");
  EXPECT_EQ(failure(), "no failure");
  // A game of a program nobody rostered.
  add_conference(3, 1);
  add_game(99, 20, 301, 101);
  EXPECT_EQ(failure(), "no roster");
}

TEST_F(ProjectStandings, UnitsOfAProgramWithoutARowAreRefused) {
  add_league();
  const save::GameRow game = save::load_game_row(db());
  StrengthsMap strengths = team_strengths(db(), std::nullopt);
  strengths[999] = strengths.at(101);
  try {
    project_standings(db(), game, strengths, std::nullopt);
    ADD_FAILURE() << "no failure";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "no roster");
  }
}

}  // namespace
}  // namespace app::projection
