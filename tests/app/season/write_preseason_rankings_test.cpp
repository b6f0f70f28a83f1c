/*
 * Fills a fixture save with players of known ratings, lets season::write_preseason_rankings rank
 * the programs, and reads the preseason_rankings rows back as tuples in order of rank. Programs 10
 * and 11 get equal rosters, so prestige and then the id decide between them. Other tests check
 * that rows are written only in the preseason, once a year, and all or none. The last one calls
 * insert_preseason_rankings directly to see how values are rounded to tenths.
 */
#include "app/season/write_preseason_rankings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/error.hpp"
#include "app/season/preseason_rankings_store.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/sql_rows.hpp"

namespace app {
namespace {

using Int = std::int64_t;
// (program, rank, power, lineup, defense, rotation, bullpen) of the year, by rank.
using Row = std::tuple<Int, Int, Int, Int, Int, Int, Int>;

std::vector<Row> rankings(db::Connection& connection, std::int64_t year = 2027) {
  return test::rows_of<Int, Int, Int, Int, Int, Int, Int>(
      connection,
      "SELECT program_id, rank, power, lineup, defense, rotation, bullpen FROM preseason_rankings "
      "WHERE year = ?1 ORDER BY rank",
      year);
}

namespace league = test::league;

// A rostered player of the program at the position, every rating `tenths`.
league::Player player(league::Id program, const char* position, std::int64_t tenths) {
  // With one number in all ratings, a unit built from them comes out at that number too: players
  // at 600 give a lineup of 600, whatever the weights of the single ratings.
  league::Player p;
  p.program_id = program;
  p.position = position;
  for (auto* rating : {&p.contact, &p.power, &p.eye, &p.speed, &p.c_glove, &p.if_glove, &p.of_glove,
                       &p.arm, &p.stamina, &p.fastball, &p.offspeed, &p.control, &p.iq})
    *rating = tenths;
  return p;
}

// Nine hitters, one a position, and five pitchers, all rated `tenths`.
void full_roster(test::LeagueBuilder& builder, league::Id program, std::int64_t tenths) {
  for (const char* p :
       {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "SP", "SP", "SP", "SP", "RP"})
    builder.add(player(program, p, tenths));
}

class PreseasonRankings : public ::testing::Test {
 protected:
  void SetUp() override {
    // 10 and 11 field identical rosters; 20 has only eight hitters; 21 has nobody.
    test::LeagueBuilder builder(connection_);
    full_roster(builder, 10, 600);
    full_roster(builder, 11, 600);
    // These players are rated 700, above those of 10 and 11, so if program 20 still comes last, it
    // is the short roster that did it.
    for (const char* p : {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "SP"})
      builder.add(player(20, p, 700));
  }

  test::ScopedDataDir data_;
  db::Connection connection_ = test::make_fixture_save(data_.data() / "saves" / "p.sqlite");
};

TEST_F(PreseasonRankings, RanksByPowerWithPrestigeBreakingEqualPower) {
  // Prestige 60 and 55: the same power, 10 first. A thin roster rates 20 everywhere.
  season::write_preseason_rankings(connection_);
  const auto rows = rankings(connection_);
  // Three rows for four programs: 21 has no players and isn't ranked, while the thin roster of 20
  // is.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::get<0>(rows[0]), 10);
  EXPECT_EQ(std::get<0>(rows[1]), 11);
  EXPECT_EQ(std::get<2>(rows[0]), std::get<2>(rows[1]));
  EXPECT_EQ(std::get<3>(rows[0]), 600);
  EXPECT_EQ(rows[2], (Row{20, 3, 200, 200, 200, 200, 200}));
}

TEST_F(PreseasonRankings, PrestigeOutranksTheIdAndEqualKeysGoToTheLowerId) {
  // 70 puts program 11 above the 60 of program 10 with the power still equal, so the higher id can
  // come first.
  connection_.exec("UPDATE programs SET prestige = 70 WHERE id = 11");
  season::write_preseason_rankings(connection_);
  EXPECT_EQ(std::get<0>(rankings(connection_)[0]), 11);

  // The rows must be deleted first, because a year that is already ranked isn't written again.
  // With power and prestige equal, the lower id wins.
  connection_.exec("DELETE FROM preseason_rankings; UPDATE programs SET prestige = 50");
  season::write_preseason_rankings(connection_);
  EXPECT_EQ(std::get<0>(rankings(connection_)[0]), 10);
}

TEST_F(PreseasonRankings, WritesOnlyInThePreseasonAndOnceAYear) {
  connection_.exec("UPDATE game SET phase = 'regular_season'");
  // In the wrong phase the call does nothing and raises no error.
  season::write_preseason_rankings(connection_);
  EXPECT_TRUE(rankings(connection_).empty());

  connection_.exec("UPDATE game SET phase = 'preseason'");
  season::write_preseason_rankings(connection_);
  const auto first = rankings(connection_);
  // Better contact would change the numbers of program 11 if the rankings were worked out again;
  // identical rows show that the second call left the year alone.
  connection_.exec("UPDATE players SET contact = 800 WHERE program_id = 11");
  season::write_preseason_rankings(connection_);
  EXPECT_EQ(rankings(connection_), first);
}

TEST_F(PreseasonRankings, AFailureHalfwayLeavesTheYearUnranked) {
  // The trigger lets two rows in and fails the third insert. ABORT undoes only the statement that
  // failed, so rows from earlier statements disappear only if the whole write is rolled back.
  connection_.exec(
      "CREATE TEMP TRIGGER full_disk BEFORE INSERT ON preseason_rankings "
      "WHEN (SELECT COUNT(*) FROM preseason_rankings) >= 2 BEGIN SELECT RAISE(ABORT, 'disk full'); "
      "END");
  EXPECT_THROW(season::write_preseason_rankings(connection_), AppError);
  EXPECT_TRUE(rankings(connection_).empty());
  connection_.exec("DROP TRIGGER full_disk");
  season::write_preseason_rankings(connection_);
  EXPECT_EQ(rankings(connection_).size(), 3u);
}

TEST_F(PreseasonRankings, PowerAndUnitsAreStoredInRoundedTenths) {
  // 55.25 is 552.5 tenths and is stored as 553, 55.24 gives 552, and -0.05 is half a tenth below
  // zero and gives -1. NaN is stored as 0.
  const engine::projection::TeamUnits units{55.25, 55.24, -0.05, std::nan("")};
  const std::vector<engine::season::PreseasonRow> rows = {{10, units, 55.25, 0},
                                                          {11, units, 55.24, 0}};
  {
    db::Transaction transaction(connection_);
    // The ranks 1 and 2 follow the order of the rows handed in. The year 2030 keeps them apart
    // from the fixture's 2027.
    season::insert_preseason_rankings(transaction, 2030, rows);
    transaction.commit();
  }
  EXPECT_EQ(rankings(connection_, 2030),
            (std::vector<Row>{{10, 1, 553, 553, 552, -1, 0}, {11, 2, 552, 553, 552, -1, 0}}));
}

}  // namespace
}  // namespace app
