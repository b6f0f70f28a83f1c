// The offseason growth of returning players as the development step stores it.
#include "app/offseason/player_development_step.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "app/save/game_row_store.hpp"
#include "app/season/day_loop.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "engine/development.hpp"
#include "engine/rng.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"
#include "tests/app/roster/program_save.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::offseason {
namespace {

namespace league = test::league;
using test::rated;

// Program 2 has no coach; the player coaches it. One 2027 game gives program 2 100 plate
// appearances: player 20 none, 21 six, 22 twelve, 23 the other 82.
void build(db::Connection& connection) {
  // Player 20 gets no batting line at all, so the step must cope with a missing sum and not just a
  // zero one. The other three add up to 6 + 12 + 82 = 100, which makes each count a percentage of
  // the team's plate appearances.
  test::LeagueBuilder builder(connection);
  builder.add(league::Coach{1, 1, "Hal", "Hunt", "head", 50, {}, 50, 80});
  for (const std::int64_t id : {20, 21, 22, 23}) builder.add(rated(id, 2, "SS", 500));
  builder.add(league::Game{.id = 1, .home_id = 1, .away_id = 2, .home_runs = 1, .away_runs = 0});
  const std::pair<std::int64_t, std::int64_t> lines[] = {{21, 6}, {22, 12}, {23, 82}};
  for (const auto& [player, pa] : lines)
    builder.add(league::BattingLine{
        .game_id = 1, .player_id = player, .program_id = 2, .pa = pa, .ab = pa});
}

void develop(db::Connection& connection) {
  db::Transaction transaction(connection);
  player_development_step(transaction, save::load_game_row(connection));
  transaction.commit();
}

// Works out the ratings a shortstop should end with by running the engine on eight equal starting
// values. The random stream is derived from the seed 42, the development tag, the year and the
// player id, so a player's growth does not depend on who was developed before him. A wrong factor
// or stream key in the step shows up as different ratings.
std::vector<std::int32_t> grown_as_expected(std::int64_t player, std::int32_t tenths,
                                            double factor) {
  std::vector<std::int32_t> ratings(8, tenths);
  engine::Rng rng = engine::derive_stream(42, engine::kTagDevelopment,
                                          {2027, static_cast<std::uint64_t>(player)});
  // Changes the ratings in place and draws from rng, so the stream must be freshly derived for
  // each player.
  engine::develop_player(ratings, engine::Position::Shortstop, engine::Grade::C,
                         engine::kGrowthParams, factor, rng);
  return ratings;
}

// Reads the eight hitter columns in tenths, in the order the comparison vectors use; a reordered
// SELECT would compare the wrong skills. An unknown player makes rows.at(0) throw. The casts are
// needed because a braced list does not allow narrowing from 64 to 32 bits.
std::vector<std::int32_t> hitter_ratings(db::Connection& connection, std::int64_t player) {
  const auto rows = test::rows_of<std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                  std::int64_t, std::int64_t, std::int64_t, std::int64_t>(
      connection,
      "SELECT contact, power, eye, speed, c_glove, if_glove, of_glove, arm FROM players "
      "WHERE id = ?1",
      player);
  const auto& r = rows.at(0);
  return {static_cast<std::int32_t>(std::get<0>(r)), static_cast<std::int32_t>(std::get<1>(r)),
          static_cast<std::int32_t>(std::get<2>(r)), static_cast<std::int32_t>(std::get<3>(r)),
          static_cast<std::int32_t>(std::get<4>(r)), static_cast<std::int32_t>(std::get<5>(r)),
          static_cast<std::int32_t>(std::get<6>(r)), static_cast<std::int32_t>(std::get<7>(r))};
}

TEST(PlayerDevelopmentStep, PlayingTimeScalesGrowthAndACoachlessProgramGrowsAtOne) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "class_rankings", 2);
  build(connection);
  develop(connection);
  // No coach: the staff multiplier is 1, so the factor is the playing factor alone.
  EXPECT_EQ(hitter_ratings(connection, 20), grown_as_expected(20, 500, 0.9));
  // Six percent of the plate appearances gives 1.0, between 0.9 for none and 1.1 for twelve.
  // Player 23 with 82 percent gets the same 1.1 as player 22, so the bonus does not keep rising
  // with playing time.
  EXPECT_EQ(hitter_ratings(connection, 21), grown_as_expected(21, 500, 1.0));
  EXPECT_EQ(hitter_ratings(connection, 22), grown_as_expected(22, 500, 1.1));
  EXPECT_EQ(hitter_ratings(connection, 23), grown_as_expected(23, 500, 1.1));
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM growth_factors"), 0)
      << "a program without a coach records no factors";
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM development WHERE year = 2027"), 4);
}

// Last year's ratings_after is in whole points while the players table holds tenths. For player 1,
// 48 plus the 2 trained is 50, which equals his stored 500, so ratings_before stays empty: it can
// be worked out from the other rows. Player 2 has 49 and no training, which is not 50, so his list
// is written out.
TEST(PlayerDevelopmentStep, RatingsBeforeAreLeftEmptyOnlyWhenLastYearPlusTrainingMatches) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "class_rankings", 1);
  test::LeagueBuilder builder(connection);
  builder.add(league::Coach{1, 1, "Hal", "Hunt", "head", 50, {}, 50, 80});
  builder.add({rated(1, 1, "SS", 500), rated(2, 1, "SS", 500), rated(3, 1, "SP", 600)});
  // Player 1 stood at 48 in contact last year and trained 2 points of it: he matches. Player 2's
  // list does not add up; player 3's is a hitter's list for a pitcher.
  connection.exec(
      "INSERT INTO development (player_id, year, ovr_before, ovr_after, ratings_before, "
      "ratings_after) VALUES (1, 2026, 49, 50, '', '48,50,50,50,50,50,50,50'), "
      "(2, 2026, 49, 50, '', '49,50,50,50,50,50,50,50'), "
      "(3, 2026, 60, 60, '', '60,60,60,60,60,60,60,60');"
      "INSERT INTO training (player_id, year, rating, gain) VALUES (1, 2027, 'Contact', 2);");
  develop(connection);
  const auto rows = test::rows_of<std::int64_t, std::int64_t, std::string>(
      connection,
      "SELECT player_id, ovr_before, ratings_before FROM development WHERE year = 2027 "
      "ORDER BY player_id");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::make_tuple(std::int64_t{1}, std::int64_t{50}, std::string()));
  EXPECT_EQ(rows[1], std::make_tuple(std::int64_t{2}, std::int64_t{50},
                                     std::string("50,50,50,50,50,50,50,50")));
  // A pitcher has five ratings, so last year's list of eight cannot match even though every value
  // in it is 60, and his own five are written.
  EXPECT_EQ(rows[2],
            std::make_tuple(std::int64_t{3}, std::int64_t{60}, std::string("60,60,60,60,60")));
  // The player's program has a coach: one factors row per developed player.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM growth_factors WHERE year = 2027"), 3);
}

TEST(PlayerDevelopmentStep, OnlyReturningRosteredPlayersGrowAndNoneLeavesTheScale) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "class_rankings");
  test::LeagueBuilder builder(connection);
  // He starts five tenths below the 800 ceiling with the best potential used here, so growth that
  // was not capped would soon pass it.
  league::Player top = rated(1, 1, "SS", 795);
  top.potential = "A+";
  league::Player freshman = rated(2, 1, "SS", 500);
  // A high school class equal to the current year means he has only just arrived and has no season
  // behind him to grow from.
  freshman.hs_class = 2027;
  league::Player recruit = rated(3, 1, "SS", 500);
  recruit.status = "recruit";
  recruit.program_id = std::nullopt;
  builder.add({top, freshman, recruit});
  // A leftover row from an earlier year. The step must clear it even though it adds no rows of its
  // own in this save.
  connection.exec("INSERT INTO growth_factors VALUES (9, 2026, 1, 1, 1, 0.1, 1.0, 0.0)");
  develop(connection);
  for (const std::int32_t rating : hitter_ratings(connection, 1)) {
    EXPECT_GE(rating, 795);
    EXPECT_LE(rating, 800);
  }
  EXPECT_EQ(hitter_ratings(connection, 2), std::vector<std::int32_t>(8, 500));
  EXPECT_EQ(hitter_ratings(connection, 3), std::vector<std::int32_t>(8, 500));
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM development"), 1);
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM growth_factors"), 0)
      << "without a player's program the table ends empty";
}

// The development rows of six programs after three played days, with the year closed first,
// left in play, or with the players' sums of the year deleted (no playing time at all).
enum class YearState { Closed, InPlay, NoSums };
// Builds the same league from nothing on each call, so two results can differ only through the
// state asked for. Nine games are added, three on each of days 1, 2 and 4, and simulated before
// the development step runs.
std::vector<std::tuple<std::int64_t, std::string>> developed_after_play(YearState state) {
  lineup::testing::LineupSave save;
  for (std::int64_t id = 1; id <= 6; ++id) lineup::testing::full_program(save, id);
  std::int64_t id = 0;
  for (std::int64_t day : {1, 2, 4})
    for (auto [home, away] : {std::pair{1, 2}, {3, 4}, {6, 5}})
      save.builder.add(league::Game{.id = ++id, .day = day, .home_id = home, .away_id = away});
  // The largest day number makes the simulation run through the whole schedule.
  season::simulate_through_day(save.connection, std::numeric_limits<std::int32_t>::max(),
                               std::nullopt);
  // Closing, deleting and developing share one transaction that is not committed. The query at the
  // end still sees the new rows because it runs on the same connection while the transaction is
  // open.
  db::Transaction transaction(save.connection);
  if (state == YearState::Closed) stats::close_season_statistics(transaction, 2027);
  if (state == YearState::NoSums)
    save.connection.exec("DELETE FROM player_year_batting; DELETE FROM player_year_pitching");
  player_development_step(transaction, save::load_game_row(save.connection));
  return test::rows_of<std::int64_t, std::string>(
      save.connection, "SELECT player_id, ratings_after FROM development ORDER BY player_id");
}

TEST(PlayerDevelopmentStep, PlayingTimeCountsAlikeFromTheClosedYearAndTheYearInPlay) {
  const auto in_play = developed_after_play(YearState::InPlay);
  // Six programs of 19 players each. Without this check two empty results would count as equal.
  ASSERT_EQ(in_play.size(), 6u * 19);
  EXPECT_EQ(developed_after_play(YearState::Closed), in_play);
  // Guards the comparison above: if the step ignored playing time, the closed and open years would
  // agree for the wrong reason.
  EXPECT_NE(developed_after_play(YearState::NoSums), in_play) << "playing time must count";
}

}  // namespace
}  // namespace app::offseason
