/*
 * Checks how build_rushmore_candidates turns stored rows into the seasons and careers used for
 * scoring. Each test fills its own HistoryLeague through the builder and then builds the pool from
 * that league's database. The joins decide what gets in: a player season needs a season row for
 * its program and year, and a player who has a career. A year in play that has no stored player
 * seasons is worked out from its batting lines instead.
 */
#include "app/history/rushmore_pool_store.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "app/error.hpp"
#include "tests/app/history/history_league.hpp"

namespace app::history {
namespace {

using engine::history::Finish;
using engine::stats::AwardKind;
namespace league = test::league;

TEST(RushmorePool, JoinsPlayerSeasonsWithTheirResultsAwardsAndCareers) {
  test::HistoryLeague h;
  h.builder.add({league::Player{.id = 1, .program_id = 10, .status = "departed", .hs_class = 2024},
                 league::Player{.id = 2, .program_id = 20, .status = "rostered", .hs_class = 2027},
                 league::Player{.id = 3, .status = "recruit", .hs_class = 2030}});
  h.builder.add({
      // Its own conference outranks the program's current one.
      league::Season{
          .program_id = 10, .year = 2028, .conf_rank = 1, .finish = "champion", .conference_id = 2},
      // No stored conference: the program's; a finish text in capitals reads as none.
      league::Season{.program_id = 11, .year = 2028, .conf_rank = 2, .finish = "Champion"},
  });
  // The values sit just on either side of the qualifying limits: pa 99 with p_outs 44 fails, while
  // pa 100 alone or p_outs 45 alone is enough. WAR is stored in thousandths, so 2500 reads as 2.5
  // and -400 as -0.4.
  h.builder.add({
      league::PlayerSeason{1, 2028, 10, {{"pa", 99}, {"p_outs", 44}, {"war", 2500}}},
      league::PlayerSeason{1, 2028, 11, {{"pa", 100}}},                    // WAR never computed
      league::PlayerSeason{1, 2029, 10, {{"p_outs", 45}, {"war", 9000}}},  // no season row
      league::PlayerSeason{2, 2028, 11, {{"p_outs", 45}, {"war", -400}}},
      league::PlayerSeason{3, 2028, 10, {{"pa", 300}}},  // no career
  });
  // Awards are matched on player, year and program, so those of 2028 split between programs 10 and
  // 11. An award without a conference counts as national. The kind most_valuable is not a known
  // one and is dropped, and the 2029 award has no pool season to join.
  h.builder.add({
      league::Award{
          .year = 2028, .kind = "gold_glove", .team = 1, .player_id = 1, .program_id = 10},
      league::Award{.year = 2028,
                    .kind = "all_conference",
                    .conference_id = 1,
                    .team = 2,
                    .player_id = 1,
                    .program_id = 10},
      league::Award{.year = 2028, .kind = "most_valuable", .player_id = 1, .program_id = 11},
      league::Award{.year = 2028,
                    .kind = "player_of_year",
                    .conference_id = 1,
                    .player_id = 1,
                    .program_id = 11},
      league::Award{.year = 2029, .kind = "player_of_year", .player_id = 1, .program_id = 10},
  });

  const engine::history::CandidatePool pool = build_rushmore_candidates(h.db);
  // Five player seasons go in and three come out: the 2029 one has no season row, and player 3 is
  // a recruit without a program. Player 1 keeps two entries for 2028, one for each program.
  ASSERT_EQ(pool.seasons.size(), 3u);
  const auto& first = pool.seasons[0];
  EXPECT_EQ(std::tie(first.player_id, first.year, first.program_id), std::make_tuple(1, 2028, 10));
  EXPECT_FALSE(first.qualifying);
  EXPECT_EQ(first.war, 2.5);
  EXPECT_EQ(first.conference_id, 2);
  EXPECT_TRUE(first.conference_title);
  EXPECT_EQ(first.finish, Finish::Champion);
  ASSERT_EQ(first.awards.size(), 2u);  // in the order stored
  EXPECT_EQ(first.awards[0].kind, AwardKind::GoldGlove);
  EXPECT_TRUE(first.awards[0].national);
  EXPECT_EQ(first.awards[1].kind, AwardKind::AllConference);
  EXPECT_FALSE(first.awards[1].national);
  EXPECT_EQ(first.awards[1].team, 2);

  const auto& moved = pool.seasons[1];
  EXPECT_EQ(moved.program_id, 11);
  EXPECT_TRUE(moved.qualifying);
  // A WAR that was never computed reads as zero.
  EXPECT_EQ(moved.war, 0.0);
  EXPECT_EQ(moved.conference_id, 1);
  EXPECT_FALSE(moved.conference_title);
  EXPECT_EQ(moved.finish, Finish::None);
  ASSERT_EQ(moved.awards.size(), 1u);
  EXPECT_EQ(moved.awards[0].kind, AwardKind::PlayerOfYear);

  EXPECT_EQ(pool.seasons[2].player_id, 2);
  EXPECT_TRUE(pool.seasons[2].qualifying);
  EXPECT_EQ(pool.seasons[2].war, -0.4);

  ASSERT_EQ(pool.careers.size(), 2u);
  EXPECT_TRUE(pool.careers.at(1).departed);
  EXPECT_EQ(pool.careers.at(1).hs_class, 2024);
  EXPECT_EQ(pool.careers.at(1).last_year, 2028);  // the season without a season row never counts
  EXPECT_FALSE(pool.careers.at(2).departed);
}

TEST(RushmorePool, APlayerWithoutSeasonsHasNoLastYear) {
  test::HistoryLeague h;
  h.builder.add(league::Player{.id = 1, .program_id = 10, .status = "departed"});
  const auto pool = build_rushmore_candidates(h.db);
  EXPECT_TRUE(pool.seasons.empty());
  // The smallest integer stands for having no season, so it compares as earlier than any real
  // year.
  EXPECT_EQ(pool.careers.at(1).last_year, std::numeric_limits<std::int64_t>::min());
}

TEST(RushmorePool, AStoredPositionThatIsNoPositionEndsTheBuild) {
  test::HistoryLeague h;
  h.builder.add(league::Player{.id = 1, .program_id = 10, .position = "XB"});
  try {
    // Unlike an unknown finish or award kind, which is passed over, an unknown position stops the
    // whole build with an error.
    build_rushmore_candidates(h.db);
    FAIL() << "built a pool";
  } catch (const AppError& error) {
    EXPECT_STREQ(error.what(), "unknown position: XB");
  }
}

TEST(RushmorePool, TheYearInPlayCountsLiveWhenItHasSeasonRowsButNoPlayerSeasons) {
  test::HistoryLeague h(2028);
  h.builder.add({league::Player{.id = 1, .program_id = 10, .hs_class = 2024},
                 league::Player{.id = 2, .program_id = 10, .hs_class = 2024}});
  h.builder.add({league::Season{.program_id = 10, .year = 2027},
                 league::Season{.program_id = 10, .year = 2028, .finish = "super"},
                 league::Season{.program_id = 11, .year = 2028}});
  // Only 2027 has a stored player season; 2028 has season rows and a played game, so its player
  // seasons have to come from the batting lines below.
  h.builder.add(league::PlayerSeason{2, 2027, 10, {{"pa", 150}, {"war", 1200}}});
  h.builder.add(league::Game{
      .id = 1, .year = 2028, .home_id = 10, .away_id = 11, .home_runs = 3, .away_runs = 2});
  h.builder.add({league::BattingLine{.game_id = 1, .player_id = 2, .program_id = 10, .pa = 60},
                 league::BattingLine{.game_id = 1,
                                     .player_id = 1,
                                     .program_id = 10,
                                     .slot = 1,
                                     .pa = 100,
                                     .ab = 90,
                                     .h = 40,
                                     .hr = 10}});

  const auto pool = build_rushmore_candidates(h.db);
  ASSERT_EQ(pool.seasons.size(), 3u);
  // The stored 2027 season first, then 2028's live seasons by player.
  EXPECT_EQ(std::tie(pool.seasons[0].player_id, pool.seasons[0].year), std::make_tuple(2, 2027));
  // Player 2's batting line was added first, yet player 1 leads the live seasons. The limit is the
  // same as for stored seasons: pa 100 qualifies and pa 60 does not.
  EXPECT_EQ(std::tie(pool.seasons[1].player_id, pool.seasons[1].year), std::make_tuple(1, 2028));
  EXPECT_TRUE(pool.seasons[1].qualifying);
  EXPECT_EQ(pool.seasons[1].finish, Finish::Super);
  EXPECT_NE(pool.seasons[1].war, 0.0);
  EXPECT_EQ(pool.seasons[2].player_id, 2);
  EXPECT_FALSE(pool.seasons[2].qualifying);
  // The live season also moves the career's last year on from the stored 2027.
  EXPECT_EQ(pool.careers.at(2).last_year, 2028);
}

}  // namespace
}  // namespace app::history
