// The stored season lines of a set of programs: read by program from its index, they must come
// in the order every caller reads (player, program, year), as the whole table's lines do.
#include "app/stats/season_stat_lines_store.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/app/history/history_views.hpp"

namespace app::stats {
namespace {

using namespace test::league;
using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // player, program, year

std::vector<Key> keys(const std::vector<engine::stats::SeasonStatLine>& lines) {
  std::vector<Key> out;
  for (const auto& line : lines) out.emplace_back(line.player_id, line.program_id, line.year);
  return out;
}

TEST(StoredSeasonLines, AProgramSetsLinesComeByPlayerProgramThenYear) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_history_save(context);
  test::LeagueBuilder builder(connection);
  builder.add({Player{.id = 1, .program_id = 10}, Player{.id = 2, .program_id = 11},
               Player{.id = 3, .program_id = 20}});
  builder.add({PlayerSeason{2, 2026, 10, {{"pa", 1}}}, PlayerSeason{1, 2027, 11, {{"pa", 2}}},
               PlayerSeason{1, 2027, 10, {{"pa", 3}}}, PlayerSeason{1, 2026, 10, {{"pa", 4}}},
               PlayerSeason{2, 2025, 11, {{"pa", 5}}}, PlayerSeason{3, 2026, 20, {{"pa", 6}}},
               PlayerSeason{1, 2025, 20, {{"pa", 7}}}});
  const auto lines =
      load_stored_season_lines(connection, std::nullopt, std::vector<std::int64_t>{11, 10});
  EXPECT_EQ(keys(lines),
            (std::vector<Key>{
                {1, 10, 2026}, {1, 10, 2027}, {1, 11, 2027}, {2, 10, 2026}, {2, 11, 2025}}));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].batting.pa, 4) << "each key keeps its own line";

  std::vector<engine::stats::SeasonStatLine> every =
      load_stored_season_lines(connection, std::nullopt, std::nullopt);
  std::erase_if(every, [](const auto& line) { return line.program_id == 20; });
  EXPECT_EQ(keys(lines), keys(every)) << "as the whole table's lines, filtered";
}

}  // namespace
}  // namespace app::stats
