#include "app/projection/team_strengths.hpp"

#include <gtest/gtest.h>

#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;
using engine::projection::TeamUnits;

// Player `id` of the program at the position, every rating `tenths`.
league::Player player(league::Id id, league::Id program, const char* position,
                      std::int64_t tenths) {
  league::Player p;
  p.id = id;
  p.program_id = program;
  p.position = position;
  for (auto* rating : {&p.contact, &p.power, &p.eye, &p.speed, &p.c_glove, &p.if_glove, &p.of_glove,
                       &p.arm, &p.stamina, &p.fastball, &p.offspeed, &p.control, &p.iq})
    *rating = tenths;
  return p;
}

constexpr const char* kNine[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"};

class TeamStrengths : public ::testing::Test {
 protected:
  void SetUp() override {
    // 10 and 11 are alike: nine hitters (id*100 + 1..9), four starters (51..54) and relievers
    // rated 62 (55) and 35 (56). 20 has eight hitters; 21 nobody.
    for (league::Id program : {10, 11}) {
      for (int i = 0; i < 9; ++i)
        builder_.add(player(program * 100 + 1 + i, program, kNine[i], 600));
      for (int i = 0; i < 4; ++i) builder_.add(player(program * 100 + 51 + i, program, "SP", 600));
      builder_.add(player(program * 100 + 55, program, "RP", 620));
      builder_.add(player(program * 100 + 56, program, "RP", 350));
    }
    for (int i = 0; i < 8; ++i) builder_.add(player(2001 + i, 20, kNine[i], 700));
    builder_.add(player(2051, 20, "SP", 700));
  }

  // Program 10's card: the nine at their positions, starters 51..54, the weak reliever closing.
  void save_card() {
    for (int i = 0; i < 9; ++i)
      builder_.add(league::LineupCardRow{10, "order", i, 1001 + i, std::string(kNine[i])});
    for (int i = 0; i < 4; ++i)
      builder_.add(league::LineupCardRow{10, "rotation", i, 1051 + i, std::nullopt});
    builder_.add(league::LineupCardRow{10, "closer", 0, 1056, std::nullopt});
  }

  test::ScopedDataDir data_;
  db::Connection connection_ = test::make_fixture_save(data_.data() / "saves" / "s.sqlite");
  test::LeagueBuilder builder_{connection_};
};

TEST_F(TeamStrengths, RatesEveryRosteredProgramWithTheStaffsChoices) {
  const auto units = projection::team_strengths(connection_, std::nullopt);
  ASSERT_EQ(units.size(), 3u);  // 21 has no rostered player
  EXPECT_EQ(units.at(10), units.at(11));
  EXPECT_NEAR(units.at(10).lineup, 60.0, 1e-9);
  EXPECT_NEAR(units.at(10).rotation, 60.0, 1e-9);
  EXPECT_EQ(units.at(20), (TeamUnits{20, 20, 20, 20}));
}

TEST_F(TeamStrengths, TheUsersValidCardReplacesHisAutomaticUnits) {
  save_card();
  const auto automatic = projection::team_strengths(connection_, std::nullopt);
  EXPECT_EQ(automatic.at(10), automatic.at(11));  // a card counts only for the user's program

  const auto with_card = projection::team_strengths(connection_, 10);
  EXPECT_NEAR(with_card.at(10).bullpen, (0.28 * 35 + 0.24 * 62) / 0.52, 1e-9);
  EXPECT_LT(with_card.at(10).bullpen, with_card.at(11).bullpen);
  EXPECT_EQ(with_card.at(11), automatic.at(11));

  // A card naming a player who has left no longer fits: the automatic units stay.
  connection_.exec("UPDATE players SET status = 'departed' WHERE id = 1056");
  const auto stale = projection::team_strengths(connection_, 10);
  EXPECT_NE(stale.at(10).bullpen, with_card.at(10).bullpen);
  EXPECT_EQ(stale.at(10), projection::team_strengths(connection_, std::nullopt).at(10));
}

}  // namespace
}  // namespace app
