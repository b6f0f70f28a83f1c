// train and training through the dispatcher, and the growth factors they use.
#include <gtest/gtest.h>

#include <vector>

#include "app/training/training_store.hpp"
#include "engine/numeric.hpp"
#include "tests/app/roster/program_save.hpp"

namespace app::training {
namespace {

namespace league = test::league;
using test::rated;

// Program 1 is the player's: coaches of development 60, 50, 45 and 30 (10 picks), hitters 1-11
// and pitcher 12. Player 20 plays for program 2, player 21 left program 1.
class TrainTest : public ::testing::Test {
 protected:
  void SetUp() override { build(context); }
  // Static and given its context, so that a test can build a second, identical save beside the
  // fixture's own.
  static void build(AppContext& context) {
    db::Connection& connection = test::open_program_save(context, "preseason", 1);
    test::LeagueBuilder builder(connection);
    builder.add({league::Coach{1, 1, "Hal", "Hunt", "head", 50, {}, 50, 60},
                 league::Coach{2, 1, "Al", "Ames", "assistant", 50, {}, 50, 50},
                 league::Coach{3, 1, "Bo", "Bell", "assistant", 50, {}, 50, 45},
                 league::Coach{4, 1, "Cy", "Cole", "assistant", 50, {}, 50, 30}});
    // Eleven hitters are one more than the ten picks, so the last can be refused without training
    // anyone twice.
    for (std::int64_t id = 1; id <= 11; ++id) builder.add(rated(id, 1, "SS", 500));
    builder.add(rated(12, 1, "SP", 500));
    builder.add(rated(20, 2, "SS", 500));
    // He keeps program 1 on his row; only the status sets him apart from the roster.
    league::Player departed = rated(21, 1, "SS", 500);
    departed.status = "departed";
    builder.add(departed);
  }
  db::Connection& connection() { return context.session.open->connection; }
  dispatch::Reply train(std::int64_t player, int rating) {
    return test::ask(context, "train", {{"playerId", player}, {"rating", rating}});
  }
  std::int64_t training_rows() { return connection().query_int("SELECT COUNT(*) FROM training"); }
  AppContext context;
};

TEST_F(TrainTest, TenPicksFromTheStaffThenNoMore) {
  for (std::int64_t player = 1; player <= 10; ++player) ASSERT_TRUE(train(player, 0).ok) << player;
  // Player 11 and rating 0 are both valid, so the used-up picks are the only reason left to
  // refuse.
  EXPECT_EQ(train(11, 0).error, "no training picks left");
  const dispatch::Reply view = test::ask(context, "training");
  ASSERT_TRUE(view.ok) << view.error;
  EXPECT_EQ(view.value["used"], 10);
  EXPECT_EQ(view.value["max"], 10);
  ASSERT_EQ(view.value["picks"].size(), 10u);
  EXPECT_EQ(view.value["picks"][0]["player_id"], 1);
  EXPECT_EQ(view.value["picks"][0]["rating"], "Contact");
}

TEST_F(TrainTest, RefusalsWriteNothing) {
  // This pick leaves one row, and the count must still be one after each refusal below.
  ASSERT_TRUE(train(12, 4).ok) << "a pitcher's fifth rating is IQ";
  EXPECT_EQ(connection().query_int("SELECT COUNT(*) FROM training WHERE rating = 'IQ'"), 1);
  struct Case {
    const char* label;
    std::int64_t player;
    int rating;
    const char* error;
  };
  const Case cases[] = {
      {"hitter rating 8", 1, 8, "no such rating"},
      {"pitcher rating 5", 12, 5, "no such rating"},
      {"trained twice", 12, 4, "that rating has already been trained this preseason"},
      {"another program's player", 20, 0, "that player isn't on your roster"},
      {"departed player", 21, 0, "that player isn't on your roster"},
      {"unknown player", 9999, 0, "that player isn't on your roster"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(train(c.player, c.rating).error, c.error) << c.label;
    EXPECT_EQ(training_rows(), 1) << c.label;
  }
  EXPECT_FALSE(train(1, -1).ok) << "a negative index is refused when read";
  // The limit is per rating, not per player: 12 has trained rating 4 and may still train rating 3.
  ASSERT_TRUE(train(12, 3).ok) << "another rating of the same player";
}

TEST_F(TrainTest, OnlyInThePreseasonWhileTheListStaysReadable) {
  ASSERT_TRUE(train(1, 2).ok);
  connection().exec("UPDATE game SET phase = 'regular_season';");
  // Player 2 hasn't been trained and nine picks remain, so only the phase can refuse this.
  EXPECT_EQ(train(2, 0).error, "training picks are made in the preseason");
  const dispatch::Reply view = test::ask(context, "training");
  ASSERT_TRUE(view.ok) << view.error;
  EXPECT_EQ(view.value["used"], 1);
  EXPECT_EQ(view.value["picks"][0]["rating"], "Eye");
  // Back in the preseason, the missing program is the one thing left to refuse, and it stops the
  // list as well as the pick.
  connection().exec("UPDATE game SET phase = 'preseason', user_program_id = NULL;");
  EXPECT_EQ(train(2, 0).error, "choose a program first");
  EXPECT_EQ(test::ask(context, "training").error, "choose a program first");
}

TEST_F(TrainTest, TheGainIsTheShownChangeAndRepeatsOnACopy) {
  const dispatch::Reply first = train(3, 1);
  ASSERT_TRUE(first.ok) << first.error;
  const std::int64_t power = connection().query_int("SELECT power FROM players WHERE id = 3");
  EXPECT_GT(power, 500);
  // Ratings are stored in tenths and the gain is in shown points: a power raised from 500 to 530
  // would read 53 and give 3. The reply and the stored gain must both be that difference.
  EXPECT_EQ(first.value.get<std::int64_t>(),
            engine::tenths_to_points(static_cast<int>(power)) - 50);
  EXPECT_EQ(connection().query_int("SELECT gain FROM training WHERE player_id = 3"),
            first.value.get<std::int64_t>());

  // The same save and the same pick must give the same gain, so reopening a copy can't be used to
  // draw a better one.
  AppContext copy;
  build(copy);
  const dispatch::Reply again = test::ask(copy, "train", {{"playerId", 3}, {"rating", 1}});
  EXPECT_EQ(again.value, first.value);
  EXPECT_EQ(copy.session.open->connection.query_int("SELECT power FROM players WHERE id = 3"),
            power);
}

// A speed of 800 can't rise further. The pick still succeeds with a gain of 0, and its row counts
// against the ten.
TEST_F(TrainTest, ATopRatingGainsNothingButUsesThePick) {
  connection().exec("UPDATE players SET speed = 800 WHERE id = 4;");
  const dispatch::Reply reply = train(4, 3);
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value, 0);
  EXPECT_EQ(connection().query_int("SELECT speed FROM players WHERE id = 4"), 800);
  EXPECT_EQ(training_rows(), 1);
}

TEST_F(TrainTest, TheRatingAndItsRowAreWrittenTogether) {
  // The trigger makes the insert fail. In SQLite, ABORT undoes only the failing statement, so a
  // rating raised just before it would stay unless the whole transaction is rolled back.
  connection().exec(
      "CREATE TRIGGER refuse_training BEFORE INSERT ON training "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  const dispatch::Reply reply = train(5, 0);
  EXPECT_EQ(reply.error, "database error: disk full");
  EXPECT_EQ(connection().query_int("SELECT contact FROM players WHERE id = 5"), 500)
      << "a raised rating without its row would be a free pick";
}

TEST_F(TrainTest, GrowthFactorsOfStaffMoneyAndWornFacilities) {
  test::LeagueBuilder(connection())
      .add({league::Facility{.program_id = 1, .kind = "indoor", .level = 2, .opened_year = 2027},
            league::Facility{
                .program_id = 1, .kind = "dev_center", .level = 3, .opened_year = 1997}});
  // Read before any budget row exists, so the budget is 0. The indoor building opened in 2027
  // keeps its full level 2, while the development center from 1997 has lost two of its three
  // levels.
  const engine::GrowthFactors factors = training_factor(connection(), 1, 50);
  EXPECT_NEAR(factors.hitter_multiplier, 0.94, 1e-12) << "no books: input level 20";
  EXPECT_NEAR(factors.pitcher_multiplier, 0.94 * 0.92, 1e-12) << "level 3 aged 30 counts 1";
  EXPECT_EQ(factors.dev_center_level, 1);
  EXPECT_EQ(factors.indoor_level, 2);
  EXPECT_EQ(factors.budget, 0);
  // The 2025 books are added after those of 2026, so the choice has to go by year; taking the last
  // row added would give 5.
  test::LeagueBuilder(connection())
      .add({league::Budget{.program_id = 1, .year = 2026, .development = 900'000},
            league::Budget{.program_id = 1, .year = 2025, .development = 5}});
  EXPECT_EQ(training_factor(connection(), 1, 50).budget, 900'000) << "the latest books";
  const engine::StaffDevelopment staff = load_staff_development(connection(), 1);
  EXPECT_EQ(staff.staff, 46);
  EXPECT_EQ(staff.picks, 10);
}

}  // namespace
}  // namespace app::training
