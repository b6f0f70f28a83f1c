/*
 * Follows rivalry heat from single games to the final choice of rivalries. A game gets a weight,
 * weights add up per pair of programs in a running table, that table is read back as a faded list,
 * and the hottest pairs are picked from it. Stored weights are kept on the scale of the first
 * season, so the tests use the same first year when they write and when they read. The mapping
 * from game stages to finishes is checked as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/history/rivalry_heat.hpp"
#include "engine/history/rivalry_selection.hpp"
#include "engine/season/stage_finish.hpp"

namespace engine::history {
namespace {

// The defaults describe a nine-inning game with no stage finish; the elimination and both_regional
// flags are left for the caller to set.
RivalryGame game(std::int64_t home, std::int64_t away, std::uint32_t home_runs,
                 std::uint32_t away_runs, Finish stage = Finish::None, std::uint32_t innings = 9) {
  return {.year = 2027,
          .home_id = home,
          .away_id = away,
          .home_runs = home_runs,
          .away_runs = away_runs,
          .innings = innings,
          .stage_finish = stage};
}

TEST(RivalryHeat, WeighsTheWorkedGames) {
  RivalryGame close_regular = game(1, 2, 2, 1);
  close_regular.both_regional = true;
  RivalryGame tournament = game(1, 2, 6, 5, Finish::Conference, 10);
  tournament.eliminated = true;
  tournament.both_regional = true;
  RivalryGame regional = game(1, 2, 4, 3, Finish::Regional, 11);
  regional.eliminated = true;
  regional.both_regional = true;  // never x1.5 past the conference tournament
  RivalryGame final_series = game(1, 2, 7, 2, Finish::Finals);
  final_series.eliminated = true;
  // The 2-1 game weighs 2.0 for its close score, and both_regional makes that 2.0 x 1.5 = 3.0. The
  // tournament game is 5.5 x 1.5 = 8.25. A 4-2 game in 10 innings gains 0.5, and a 3-3 tie counts
  // as close.
  const std::vector<std::pair<RivalryGame, double>> cases = {
      {game(1, 2, 5, 2), 1.0}, {close_regular, 3.0},    {tournament, 8.25},
      {regional, 7.5},         {final_series, 12.0},    {game(1, 2, 4, 2, Finish::None, 10), 1.5},
      {game(1, 2, 3, 1), 1.0}, {game(1, 2, 1, 2), 2.0}, {game(1, 2, 3, 3), 2.0},
  };
  for (const auto& [g, weight] : cases)
    EXPECT_EQ(rivalry_game_weight(g), weight) << g.home_runs << "-" << g.away_runs;
}

TEST(RivalryHeat, StoresEachYearOnTheFirstSeasonsScale) {
  Running running;
  RivalryGame regional = game(2, 1, 4, 3, Finish::Regional, 11);
  regional.eliminated = true;
  // Two years after the first season the weight is divided by 0.9 twice: 7.5 / 0.81 = 9.259.
  // Dividing new weights lets old entries stay untouched, since one common decay is applied on
  // reading.
  accumulate_rivalry_heat(running, 2027, 2029, {regional}, {});
  const RunningEntry& entry = running.at({1, 2});
  EXPECT_NEAR(entry.weight, 9.259259259259, 1e-9);
  EXPECT_EQ(entry.meetings, 1u);
  EXPECT_EQ(entry.a_wins, 0u);  // the higher id won
}

TEST(RivalryHeat, CountsMeetingsWinsAndTheTopTwoBonusOnlyForPairsThatMet) {
  Running running;
  // Program 1 wins the first, third and fourth games, so the pair has 4 meetings and 3 wins for
  // the lower id, whoever was at home. Each of these games weighs 1.0, and the top-two bonus adds
  // 3.0.
  const std::vector<RivalryGame> games = {game(1, 2, 5, 2), game(2, 1, 5, 2), game(2, 1, 2, 5),
                                          game(1, 2, 5, 2), game(3, 4, 1, 0)};
  // The first pair is written higher id first and must still find the entry {1, 2}; the second
  // pair never met and must not create one.
  const std::vector<ConferenceTopTwo> top_two = {{2027, 2, 1}, {2027, 5, 6}};
  const auto touched = accumulate_rivalry_heat(running, 2027, 2027, games, top_two);
  EXPECT_EQ(touched, (std::vector<ProgramPair>{{1, 2}, {3, 4}}));
  EXPECT_EQ(running.at({1, 2}), (RunningEntry{4.0 + 3.0, 4, 3}));
  EXPECT_FALSE(running.contains({5, 6}));

  // A later year with no games touches only named pairs that already exist.
  EXPECT_EQ(accumulate_rivalry_heat(running, 2027, 2028, {}, {{2028, 4, 3}}),
            (std::vector<ProgramPair>{{3, 4}}));
  // 2.0 comes from the 1-0 game of 2027, and the bonus of 2028 is divided by one year's 0.9.
  EXPECT_NEAR(running.at({3, 4}).weight, 2.0 + 3.0 / 0.9, 1e-12);
  EXPECT_TRUE(accumulate_rivalry_heat(running, 2027, 2028, {}, {{2028, 7, 8}}).empty());
  EXPECT_EQ(running.size(), 2u);
}

TEST(RivalryHeat, MapsGameStagesOntoTheFinishScale) {
  // The stage word for the last round is "final", while the finish text is "finals"; the two
  // vocabularies must not be mixed, and an unknown stage gives None.
  const std::vector<std::pair<const char*, Finish>> cases = {
      {"regular", Finish::None},      {"conference", Finish::Conference},
      {"regional", Finish::Regional}, {"super", Finish::Super},
      {"cws", Finish::Cws},           {"final", Finish::Finals},
      {"finals", Finish::None},       {"Final", Finish::None}};
  for (const auto& [stage, finish] : cases)
    EXPECT_EQ(season::finish_from_stage(stage), finish) << stage;
}

TEST(RivalrySelection, BalanceFallsWithTheMarginAndStopsAtAQuarter) {
  // The values equal twice the smaller side's share of the meetings: 6 wins of 10 leave 4, so 2 x
  // 4 / 10 = 0.8. A sweep would give 0 and is held at 0.25.
  const std::vector<std::tuple<std::uint32_t, std::uint32_t, double>> cases = {
      {8, 7, 0.25}, {8, 1, 0.25}, {8, 0, 0.25}, {10, 5, 1.0}, {10, 6, 0.8}, {10, 3, 0.6}};
  for (const auto& [meetings, a_wins, balance] : cases)
    EXPECT_DOUBLE_EQ(series_balance(meetings, a_wins), balance) << a_wins << " of " << meetings;
}

TEST(RivalrySelection, HeatFadesFromTheFirstSeasonAndWeighsTheBalance) {
  Running running = {{{1, 2}, {50.0, 10, 6}}, {{3, 4}, {30.0, 8, 1}}};
  const auto list = rivalry_heat_list(running, 2027, 2030);
  ASSERT_EQ(list.size(), 2u);
  // 50 x 0.9^3 x 0.8 = 50 x 0.729 x 0.8 = 29.16, three years after the first season.
  EXPECT_NEAR(list[0].heat, 29.16, 1e-9);
  EXPECT_EQ(list[0].meetings, 10u);
  EXPECT_EQ(list[0].a_wins, 6u);
  EXPECT_NEAR(list[1].heat, 30.0 * 0.729 * 0.25, 1e-9);
  // In the first season the decay is exactly 1.
  EXPECT_EQ(rivalry_heat_list(running, 2027, 2027)[0].heat, 50.0 * 0.8);
}

TEST(RivalrySelection, NeedsHeatTwentyOverSixMeetings) {
  // The first pair sits exactly on both limits and passes. The others miss one limit each, and a
  // heat of 500 doesn't make up for a fifth meeting being the last.
  const std::vector<PairHeat> list = {
      {1, 2, 20.0, 6, 3}, {3, 4, 500.0, 5, 2}, {5, 6, 19.999, 9, 4}};
  EXPECT_EQ(pick_rivalries(list), (std::vector<PairHeat>{{1, 2, 20.0, 6, 3}}));
  EXPECT_TRUE(pick_rivalries({}).empty());
}

TEST(RivalrySelection, EachProgramKeepsItsTwoHottestAndEitherEndCanKeepAPair) {
  // Program 1 has three candidates; (1,4) is its coldest but program 4's only one.
  const std::vector<PairHeat> list = {{1, 2, 40.0, 6, 3},
                                      {1, 3, 30.0, 6, 3},
                                      {1, 4, 25.0, 6, 3},
                                      {2, 3, 50.0, 6, 3},
                                      {2, 5, 45.0, 6, 3}};
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
  // The picks come back ordered by pair and not by heat, so (2,3), the hottest, is fourth.
  for (const auto& p : pick_rivalries(list)) pairs.emplace_back(p.program_a, p.program_b);
  // Program 2 keeps (2,3) and (2,5), program 3 keeps (2,3) and (1,3); (1,2) stays through 1.
  EXPECT_EQ(pairs, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                       {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 5}}));

  // Ties on heat keep the pairs whose other program has the lower id.
  const std::vector<PairHeat> tied = {{1, 9, 30.0, 6, 3},  {5, 9, 30.0, 6, 3},
                                      {7, 9, 30.0, 6, 3},  {8, 10, 99.0, 6, 3},
                                      {7, 10, 98.0, 6, 3}, {7, 11, 97.0, 6, 3}};
  pairs.clear();
  for (const auto& p : pick_rivalries(tied)) pairs.emplace_back(p.program_a, p.program_b);
  // Program 9 keeps (1,9) and (5,9); (7,9) is dropped because 7 keeps (7,10) and (7,11).
  EXPECT_EQ(pairs, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                       {1, 9}, {5, 9}, {7, 10}, {7, 11}, {8, 10}}));
}

}  // namespace
}  // namespace engine::history
