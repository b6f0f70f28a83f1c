// preseason_poll: which year it answers, the stored tenths as points, and last season.
#include <gtest/gtest.h>

#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

namespace league = test::league;

// The fixture puts 102 in conference 1 now but in conference 2 for its 2026 season, so a poll's
// conference shows whether it came from the program or from a season row.
class PreseasonPoll : public test::ProjectionSave {
 protected:
  void SetUp() override {
    ProjectionSave::SetUp();
    add_conference(1, 3);
    add_conference(2, 1);
    set_game_row("preseason");
    test::LeagueBuilder builder = build();
    builder.add(league::PreseasonRank{.year = 2027, .program_id = 102, .rank = 1});
    builder.add(league::PreseasonRank{.year = 2027, .program_id = 101, .rank = 2});
    builder.add(league::PreseasonRank{.year = 2026, .program_id = 101, .rank = 1});
    // Must follow the rank rows above, since an UPDATE changes only rows that already exist.
    db().exec(
        "UPDATE preseason_rankings SET power = 523, lineup = 601, defense = 455, rotation = 500, "
        "bullpen = 399 WHERE year = 2027 AND program_id = 102");
    // 102 played 2026 in conference 2; 101 has no season of 2026.
    builder.add(league::Season{.program_id = 102,
                               .year = 2026,
                               .w = 40,
                               .l = 18,
                               .finish = "super",
                               .conference_id = 2,
                               .rpi_rank = 9});
  }
};

// A missing year, a null year and the game's own year 2027 must give one and the same reply.
TEST_F(PreseasonPoll, AnswersTheCurrentYearWhenNoneIsGiven) {
  const Json current = call("preseason_poll");
  EXPECT_EQ(call("preseason_poll", Json{{"year", nullptr}}), current);
  EXPECT_EQ(call("preseason_poll", Json{{"year", 2027}}), current);
  ASSERT_EQ(current.size(), 2u);
  // Comparing the dumped text also fixes key order and number format: stored 523 becomes 52.3, and
  // 500 stays 50.0. The conference is C1 although last season was played in conference 2.
  EXPECT_EQ(current[0].dump(),
            R"({"rank":1,"program_id":102,"school":"School 102","conference":"C1",)"
            R"("prestige":50,"power":52.3,"units":[60.1,45.5,50.0,39.9],)"
            R"("last":{"w":40,"l":18,"rpi_rank":9,"finish":"super"}})");
  // Without a 2026 season row the whole block is null, not a record of zeros.
  EXPECT_TRUE(current[1]["last"].is_null());
  EXPECT_EQ(current[1]["program_id"], 101);
}

TEST_F(PreseasonPoll, PastYearsAnswerTheirPollAndYearsBeforeTheSaveNone) {
  // Only 101 has a 2026 rank at this point, hence one row; a year without ranks gives an empty
  // array, not an error.
  EXPECT_EQ(call("preseason_poll", Json{{"year", 2026}}).size(), 1u);
  EXPECT_EQ(call("preseason_poll", Json{{"year", 2020}}), Json::array());
}

// For the 2026 poll the last season is 2025, whose row has an unknown finish and no RPI rank: they
// come back as "none" and null.
TEST_F(PreseasonPoll, AFinishedYearShowsTheConferenceOfItsSeasonRow) {
  build().add(league::PreseasonRank{.year = 2026, .program_id = 102, .rank = 2});
  build().add(league::Season{.program_id = 102, .year = 2025, .finish = "bogus"});
  const Json poll = call("preseason_poll", Json{{"year", 2026}});
  EXPECT_EQ(poll[1]["conference"], "C2");
  EXPECT_EQ(poll[1]["last"]["finish"], "none");
  EXPECT_TRUE(poll[1]["last"]["rpi_rank"].is_null());
}

}  // namespace
}  // namespace app::projection
