// The year's team totals kept for the team table and ranks: the same load while no game, box
// line or program day changes, and always what the box lines sum to.
#include <gtest/gtest.h>

#include <limits>

#include "app/results/team_totals_store.hpp"
#include "app/season/day_loop.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::results {
namespace {

using lineup::testing::full_program;
using lineup::testing::LineupSave;
constexpr std::int64_t kYear = 2027;  // the fixture's year in play

TEST(KeptTeamTotals, KeptThroughOtherWritesAndRebuiltByADayOrABoxLine) {
  LineupSave save;
  for (std::int64_t id = 1; id <= 4; ++id) full_program(save, id);
  for (std::int64_t day : {1, 2})
    save.builder.add(test::league::Game{.id = day, .day = day, .home_id = 1, .away_id = 2});
  save.builder.add(test::league::Game{.id = 3, .day = 4, .home_id = 3, .away_id = 4});
  season::simulate_through_day(save.connection, 2, std::nullopt);

  const auto kept = kept_team_totals(save.connection, kYear);
  EXPECT_EQ(*kept, team_totals_from_lines(save.connection, kYear));
  EXPECT_EQ(kept->at(1).games, 2);
  EXPECT_FALSE(kept->contains(3));
  EXPECT_EQ(kept_team_totals(save.connection, kYear), kept);

  // A setting or a stored cache is none of the totals' inputs.
  save.connection.exec("UPDATE game SET transfers_enabled = 1");
  EXPECT_EQ(kept_team_totals(save.connection, kYear), kept);

  // The next day's games are counted.
  season::simulate_through_day(save.connection, std::numeric_limits<std::int32_t>::max(),
                               std::nullopt);
  const auto after_day = kept_team_totals(save.connection, kYear);
  EXPECT_NE(after_day, kept);
  EXPECT_EQ(after_day->at(3).games, 1);
  EXPECT_EQ(*after_day, team_totals_from_lines(save.connection, kYear));

  // A year summed from its box lines (no program days) follows a change to them.
  save.connection.exec("DELETE FROM program_days");
  const auto from_lines = kept_team_totals(save.connection, kYear);
  EXPECT_EQ(*from_lines, *after_day);
  save.connection.exec("UPDATE batting_lines SET h = h + 1 WHERE program_id = 1");
  const auto changed = kept_team_totals(save.connection, kYear);
  EXPECT_EQ(*changed, team_totals_from_lines(save.connection, kYear));
  EXPECT_NE(changed->at(1).h, from_lines->at(1).h);
}

}  // namespace
}  // namespace app::results
