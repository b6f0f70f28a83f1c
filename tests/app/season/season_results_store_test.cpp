/*
 * Loads a year's results from game rows and checks both views of them: a win-loss record per
 * program, and a list of played games with one entry for each side. Each test opens a program
 * save, adds games through the league builder and then loads. Small helpers flatten the engine's
 * structs into arrays and tuples, which EXPECT_EQ can compare whole.
 */
#include "app/season/season_results_store.hpp"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "app/error.hpp"
#include "tests/app/roster/program_save.hpp"

namespace app::season {
namespace {

namespace league = test::league;
using engine::season::TeamGame;
using engine::season::TeamRecord;

// The order is wins, losses, conference wins, conference losses.
std::array<std::uint32_t, 4> counts(const TeamRecord& r) { return {r.w, r.l, r.conf_w, r.conf_l}; }

std::vector<std::tuple<std::int64_t, std::int64_t, bool, bool>> sides(
    const std::vector<TeamGame>& games) {
  std::vector<std::tuple<std::int64_t, std::int64_t, bool, bool>> out;
  for (const TeamGame& g : games) out.emplace_back(g.program_id, g.opponent_id, g.won, g.home);
  return out;
}

// The context must stay declared before the connection, whose initializer opens the save through
// it.
struct ResultsSave {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
};

TEST(SeasonResults, CountsPlayedGamesOfTheYearHomeSideFirst) {
  ResultsSave save;
  test::LeagueBuilder(save.connection)
      .add({league::Program{.id = 3, .primary_color = "#000000", .secondary_color = "#ffffff"}});
  // Game 5 is added before game 2 to test the sorting by id. Game 3 has no score and game 4
  // belongs to 2026, so neither may count.
  test::LeagueBuilder(save.connection)
      .add(
          {league::Game{.id = 5,
                        .home_id = 1,
                        .away_id = 2,
                        .home_runs = 5,
                        .away_runs = 3,
                        .conference = true},
           league::Game{.id = 2, .home_id = 1, .away_id = 3, .home_runs = 1, .away_runs = 4},
           league::Game{.id = 3, .home_id = 2, .away_id = 3},  // scheduled
           league::Game{
               .id = 4, .year = 2026, .home_id = 2, .away_id = 3, .home_runs = 9, .away_runs = 0}});
  const SeasonResults results = load_season_results(save.connection, 2027);
  ASSERT_EQ(results.records.size(), 3u);
  // Program 1 lost game 2 by 1-4 and won game 5, a conference game, by 5-3: one win, one loss, and
  // 1-0 in the conference.
  EXPECT_EQ(counts(results.records.at(1)), (std::array<std::uint32_t, 4>{1, 1, 1, 0}));
  EXPECT_EQ(counts(results.records.at(2)), (std::array<std::uint32_t, 4>{0, 1, 0, 1}))
      << "only lost: w 0";
  EXPECT_EQ(counts(results.records.at(3)), (std::array<std::uint32_t, 4>{1, 0, 0, 0}))
      << "a road win outside the conference";
  const std::vector<TeamGame> played{
      {1, 3, false, true}, {3, 1, true, false}, {1, 2, true, true}, {2, 1, false, false}};
  EXPECT_EQ(sides(results.played), sides(played)) << "games in id order, each home side first";
}

TEST(SeasonResults, EmptyBeforeTheFirstGameAndDamagedRowsFail) {
  ResultsSave save;
  test::LeagueBuilder(save.connection).add(league::Game{.id = 1, .home_id = 1, .away_id = 2});
  const SeasonResults none = load_season_results(save.connection, 2027);
  EXPECT_TRUE(none.records.empty());
  EXPECT_TRUE(none.played.empty());
  // A score for one side only is neither a scheduled nor a played game, so loading must fail
  // instead of skipping the row.
  save.connection.exec("UPDATE games SET home_runs = 3;");
  EXPECT_THROW(load_season_results(save.connection, 2027), AppError) << "away runs NULL";
}

}  // namespace
}  // namespace app::season
