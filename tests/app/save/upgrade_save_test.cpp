#include "app/save/upgrade_save.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/db/open_save_db.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/table_text.hpp"

namespace app::save {
namespace {

using test::league::Coach;
using test::league::Conference;
using test::league::Facility;
using test::league::GameRow;
using test::league::Player;
using test::league::Program;
using test::league::Season;

// Programs 1-3, the player at program 1, each with a head coach without a hire year (coaches
// 1-3) and a free assistant (coach 4). Program 1 has no colours, program 2 only a secondary
// one, program 3 both. One facility, so the facility step stays out of the way.
db::Connection make_save(std::int64_t seed = 42) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  test::LeagueBuilder builder(connection);
  builder.add(Conference{});
  builder.add({Program{.id = 1, .school = "One", .prestige = 10},
               Program{.id = 2, .school = "Two", .prestige = 40, .secondary_color = "#000000"},
               Program{.id = 3,
                       .school = "Three",
                       .prestige = 70,
                       .primary_color = "#123456",
                       .secondary_color = "#654321"}});
  builder.add(GameRow{.seed = seed, .year = 2030, .user_program_id = 1});
  builder.add({Coach{.id = 1, .program_id = 1}, Coach{.id = 2, .program_id = 2},
               Coach{.id = 3, .program_id = 3}, Coach{.id = 4, .role = "assistant"}});
  builder.add(Facility{.program_id = 3});
  return connection;
}

std::string hires(db::Connection& connection) {
  return test::table_text(connection,
                          "SELECT id, hired_year, hire_prestige FROM coaches ORDER BY id");
}

TEST(UpgradeSave, ColoursOnlyWhereThePrimaryIsMissing) {
  auto connection = make_save();
  upgrade_save(connection);
  EXPECT_EQ(test::table_text(connection,
                             "SELECT id, primary_color, secondary_color FROM programs ORDER BY id"),
            "1|#3A3F44|#F2EFE6\n2|#3A3F44|#F2EFE6\n3|#123456|#654321\n");
}

TEST(UpgradeSave, HeadCoachesGetAHireYear) {
  auto connection = make_save();
  upgrade_save(connection);
  // The player's coach dates from the current year when no season has closed; the others from
  // 0-12 years back; the free assistant gets none.
  auto rows = connection.prepare("SELECT id, hired_year, hire_prestige FROM coaches ORDER BY id");
  const std::int64_t prestige[] = {10, 40, 70};
  for (std::int64_t id = 1; id <= 3; ++id) {
    ASSERT_TRUE(rows.step());
    if (id == 1) {
      EXPECT_EQ(rows.column_int(1), 2030);
    }
    EXPECT_GE(rows.column_int(1), 2018) << id;
    EXPECT_LE(rows.column_int(1), 2030) << id;
    EXPECT_EQ(rows.column_int(2), prestige[id - 1]);
  }
  ASSERT_TRUE(rows.step());
  EXPECT_TRUE(rows.is_null(1));

  // With closed seasons the player's coach dates from the first; the draws are the coaches' own.
  auto with_seasons = make_save();
  test::LeagueBuilder(with_seasons)
      .add({Season{.program_id = 2, .year = 2028}, Season{.program_id = 1, .year = 2027}});
  upgrade_save(with_seasons);
  EXPECT_EQ(with_seasons.query_int("SELECT hired_year FROM coaches WHERE id = 1"), 2027);
  EXPECT_EQ(test::table_text(with_seasons, "SELECT * FROM coaches WHERE id > 1 ORDER BY id"),
            test::table_text(connection, "SELECT * FROM coaches WHERE id > 1 ORDER BY id"));

  auto other_seed = make_save(43);
  upgrade_save(other_seed);
  auto third_seed = make_save(44);
  upgrade_save(third_seed);
  EXPECT_FALSE(hires(other_seed) == hires(connection) && hires(third_seed) == hires(connection));
}

// Class 2030: players 1 and 2 starred without ranks. A class already ranked is left alone.
TEST(UpgradeSave, RanksACurrentClassThatHasNone) {
  for (bool ranked : {false, true}) {
    auto connection = make_save();
    test::LeagueBuilder builder(connection);
    for (std::int64_t id = 1; id <= 2; ++id)
      builder.add(Player{.id = id,
                         .status = "recruit",
                         .hs_class = 2030,
                         .stars = 3,
                         .national_rank = ranked ? std::optional<std::int64_t>(7) : std::nullopt});
    connection.exec(
        "UPDATE players SET contact = 500, power = 510, eye = 520, speed = 530, c_glove = 540, "
        "if_glove = 550, of_glove = 560, arm = 570");
    upgrade_save(connection);
    EXPECT_EQ(test::table_text(connection,
                               "SELECT national_rank, position_rank IS NOT NULL, "
                               "recruit_position FROM players ORDER BY national_rank"),
              ranked ? "7|0|∅\n7|0|∅\n" : "1|1|SS\n2|1|SS\n")
        << ranked;
  }
}

TEST(UpgradeSave, ASecondRunWritesNothing) {
  auto connection = make_save();
  connection.exec("DELETE FROM facilities");
  upgrade_save(connection);
  ASSERT_GT(connection.query_int("SELECT COUNT(*) FROM facilities"), 0);
  const int before = sqlite3_total_changes(connection.handle());
  upgrade_save(connection);
  EXPECT_EQ(sqlite3_total_changes(connection.handle()), before);
}

}  // namespace
}  // namespace app::save
