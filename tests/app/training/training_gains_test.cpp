/*
 * Checks how stored training rows become rating gains keyed by player and rating index, and how
 * those gains rebuild a missing list of ratings. Each test opens its own program save, adds
 * players through the league builder, then inserts training rows directly. Players come first
 * because a rating's index depends on the player's position.
 */
#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/training/training_store.hpp"
#include "tests/app/roster/program_save.hpp"

namespace app::training {
namespace {

using test::rated;

void add_training(db::Connection& connection, std::int64_t player, std::int64_t year,
                  const char* rating, std::int64_t gain) {
  connection.prepare("INSERT INTO training (player_id, year, rating, gain) VALUES (?1, ?2, ?3, ?4)")
      .bind_all(player, year, rating, gain)
      .run();
}

TEST(TrainingGains, SumByIndexOfThePresentSet) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add({rated(1, 1, "SP", 500), rated(2, 1, "SS", 500)});
  add_training(connection, 1, 2027, "Contact", 3);  // from his hitting days: skipped
  add_training(connection, 1, 2027, "Control", 2);
  add_training(connection, 1, 2027, "IQ", 1);
  add_training(connection, 2, 2027, "Arm", 4);
  add_training(connection, 2, 2026, "Power", 5);
  // Without a player id, every player with gains that year is returned. Control and IQ are indexes
  // 3 and 4 for the SP, and Arm is index 7 for the SS.
  const engine::TrainingGains all = load_training_gains(connection, 2027, std::nullopt);
  EXPECT_EQ(all, (engine::TrainingGains{{1, {{3, 2}, {4, 1}}}, {2, {{7, 4}}}}));
  EXPECT_EQ(load_training_gains(connection, 2026, 2), (engine::TrainingGains{{2, {{1, 5}}}}));
  // Player 1 has rows only for 2027, so 2026 gives an empty map, not an error.
  EXPECT_EQ(load_training_gains(connection, 2026, 1), engine::TrainingGains{});
}

TEST(TrainingGains, AnUnknownPositionIsADamagedSave) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::league::Player player = rated(1, 1, "SS", 500);
  // Not `= "P"`: GCC 12 at -O3 misreads that as a copy out of bounds.
  player.position.assign(1, 'P');
  test::LeagueBuilder(connection).add(player);
  add_training(connection, 1, 2027, "Arm", 4);
  try {
    load_training_gains(connection, 2027, std::nullopt);
    // Without this line the test would pass when nothing is thrown.
    ADD_FAILURE() << "no error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: unknown position: P");
  }
}

TEST(RatingChanges, RebuildsAnEmptyBeforeFromLastYearAndTraining) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add(rated(1, 1, "RP", 500));
  add_training(connection, 1, 2027, "Control", 2);
  // Control is index 3 for an RP too, so only the fourth rating moves: 63 + 2 = 65.
  EXPECT_EQ(rating_changes(connection, 1, 2027, true, "", "60,61,62,63,64"),
            (engine::RatingList{60, 61, 62, 65, 64}));
  EXPECT_EQ(rating_changes(connection, 1, 2027, true, "70,71,72,73,74", "60,61,62,63,64"),
            (engine::RatingList{70, 71, 72, 73, 74}))
      << "a stored before is the answer";
  // With neither a stored before nor last year's ratings, there is no base to add gains to.
  EXPECT_EQ(rating_changes(connection, 1, 2027, true, "", std::nullopt), std::nullopt);
  EXPECT_EQ(rating_changes(connection, 1, 2027, true, "{}", "{}"), std::nullopt);
}

}  // namespace
}  // namespace app::training
