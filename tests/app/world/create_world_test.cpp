#include "app/world/create_world.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "engine/universe/naming.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app::world {
namespace {

constexpr std::uint64_t kSeed = 20'270'101;

// An empty save with its game row, as a new save has it when the world is built.
db::Connection empty_save(std::uint64_t seed = kSeed) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  test::LeagueBuilder(connection)
      .add(test::league::GameRow{.seed = static_cast<std::int64_t>(seed), .year = 2027});
  return connection;
}

std::int64_t count(db::Connection& connection, const std::string& sql) {
  return connection.query_int(sql);
}

// Everything a world holds, for comparing two builds.
std::string world_text(db::Connection& connection) {
  std::string text;
  for (const char* table :
       {"conferences", "programs", "coaches", "players", "facilities", "boosters", "game"})
    text += test::table_text(connection, std::string("SELECT * FROM ") + table + " ORDER BY 1");
  return text;
}

TEST(WriteWorld, EightProgramsInTwoConferences) {
  auto connection = empty_save();
  const engine::universe::Universe universe = test::test_universe(8, 2);
  write_world(connection, kSeed, 2027, universe);

  EXPECT_EQ(test::table_text(connection, "SELECT id, abbrev, name, tier FROM conferences"),
            "1|C1|Conference 1|∅\n2|C2|Conference 2|∅\n");
  EXPECT_EQ(test::table_text(connection,
                             "SELECT COUNT(*), MIN(id), MAX(id), MIN(roster_limit), "
                             "MAX(roster_limit) FROM programs"),
            "8|1|8|34|34\n");
  // Program i sits in the conference, place and colours the universe gave it.
  EXPECT_EQ(test::table_text(connection,
                             "SELECT school, conference_id, prestige, primary_color, "
                             "secondary_color FROM programs WHERE id IN (1, 2, 8) ORDER BY id"),
            "School 1|1|0|#AABBCC|#112233\nSchool 2|2|13|#AABBCC|#112233\n"
            "School 8|2|91|#AABBCC|#112233\n");

  // 8 head coaches, 24 assistants on staffs, 150 unattached; all of the new world.
  EXPECT_EQ(
      test::table_text(connection,
                       "SELECT program_id IS NULL, role, COUNT(*), MIN(debut), MAX(debut), "
                       "MIN(original), MAX(original) FROM coaches GROUP BY 1, 2 ORDER BY 1, 2"),
      "0|assistant|24|2027|2027|1|1\n0|head|8|2027|2027|1|1\n"
      "1|assistant|150|2027|2027|1|1\n");
  // Each staff: the head coach first, then his three assistants.
  EXPECT_EQ(test::table_text(connection,
                             "SELECT id, program_id, role FROM coaches WHERE id <= 5 ORDER BY id"),
            "1|1|head\n2|1|assistant\n3|1|assistant\n4|1|assistant\n5|2|head\n");
  EXPECT_EQ(count(connection, "SELECT MIN(id) FROM coaches WHERE program_id IS NULL"), 33);

  // 34 template players a program, all rostered, four classes, ids from 1 program by program.
  EXPECT_EQ(count(connection, "SELECT COUNT(*) FROM players"), 272);
  EXPECT_EQ(test::table_text(connection,
                             "SELECT program_id, COUNT(*), MIN(id), MAX(id), MIN(hs_class), "
                             "MAX(hs_class) FROM players WHERE status = 'rostered' GROUP BY "
                             "program_id HAVING program_id IN (1, 8)"),
            "1|34|1|34|2023|2026\n8|34|239|272|2023|2026\n");

  // The game row names the universe and carries its naming; nothing else of it changes.
  EXPECT_EQ(test::table_text(connection, "SELECT universe, year, phase FROM game"),
            "Test League|2027|preseason\n");
  EXPECT_EQ(
      count(connection, "SELECT naming = '" +
                            engine::universe::naming_json(universe.naming).dump() + "' FROM game"),
      1);
}

TEST(WriteWorld, TheSameSeedAndUniverseGiveTheSameWorld) {
  const engine::universe::Universe universe = test::test_universe(8, 2);
  auto first = empty_save();
  auto second = empty_save();
  auto other = empty_save(kSeed + 1);
  write_world(first, kSeed, 2027, universe);
  write_world(second, kSeed, 2027, universe);
  write_world(other, kSeed + 1, 2027, universe);
  EXPECT_EQ(world_text(first), world_text(second));
  EXPECT_NE(test::table_text(first, "SELECT * FROM players"),
            test::table_text(other, "SELECT * FROM players"));
}

TEST(WriteWorld, AFailureLeavesNoneOfTheWorld) {
  auto connection = empty_save();
  // A program that breaks the schema stops the build after its conference and earlier programs.
  engine::universe::Universe universe = test::test_universe(8, 2);
  connection.exec(
      "CREATE TRIGGER refuse_fifth BEFORE INSERT ON programs WHEN NEW.school = 'School 5' "
      "BEGIN SELECT RAISE(ABORT, 'no fifth school'); END");
  try {
    write_world(connection, kSeed, 2027, universe);
    FAIL() << "the world was written";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "database error: no fifth school");
  }
  EXPECT_EQ(test::table_text(connection,
                             "SELECT (SELECT COUNT(*) FROM conferences), (SELECT COUNT(*) FROM "
                             "programs), (SELECT COUNT(*) FROM coaches), (SELECT COUNT(*) FROM "
                             "players), (SELECT universe IS NULL FROM game)"),
            "0|0|0|0|1\n");
}

}  // namespace
}  // namespace app::world
