/*
 * Checks the step that gives a save its starting facilities, boosters, reserves, personas and
 * coach salaries. Each test builds an in-memory save with make_save, runs ensure_facilities on it
 * and reads the tables back with SQL. The first test pins the values given to each program. The
 * others compare whole saves through written, a text dump of the step's results, to show that a
 * seed repeats its outcome and that a save which has had its start is left alone.
 */
#include "app/budget/ensure_facilities.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/db/open_save_db.hpp"
#include "tests/support/league_builder.hpp"

namespace app::budget {
namespace {

using test::league::Coach;
using test::league::Conference;
using test::league::GameRow;
using test::league::Program;

// Programs 1-4 of prestige 0, 7, 8 and 99; the player at program 1. Coaches: 1 the player's head
// coach, 2 a head coach averaging 20, 3 a free assistant averaging 20, 4 an assistant averaging 60.
db::Connection make_save(std::int64_t seed = 42) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  test::LeagueBuilder builder(connection);
  builder.add(Conference{});
  // 7 and 8 straddle a step of the booster formula: 7 / 8 rounds down to 0 and gives 2 boosters, 8
  // / 8 gives 3, and 99 / 8 rounds down to 12 and gives 14.
  const std::int64_t prestige[] = {0, 7, 8, 99};
  for (std::int64_t id = 1; id <= 4; ++id)
    builder.add(
        Program{.id = id, .school = "School " + std::to_string(id), .prestige = prestige[id - 1]});
  builder.add(GameRow{.seed = seed, .year = 2027, .user_program_id = 1});
  builder.add({Coach{.id = 1, .program_id = 1}, Coach{.id = 2, .program_id = 2},
               Coach{.id = 3, .role = "assistant"},
               Coach{.id = 4, .program_id = 3, .role = "assistant"}});
  // Coach 3's unequal ratings still average (10 + 20 + 30) / 3 = 20, so his salary can be set
  // against that of coach 2, who has the same average as a head coach.
  connection.exec(
      "UPDATE coaches SET recruiting = 20, scouting = 20, development = 20 WHERE id IN (1, 2);"
      "UPDATE coaches SET recruiting = 10, scouting = 20, development = 30 WHERE id = 3;"
      "UPDATE coaches SET recruiting = 60, scouting = 60, development = 60 WHERE id = 4;");
  return connection;
}

std::int64_t count(db::Connection& connection, const std::string& sql) {
  return connection.query_int(sql);
}

// Everything the step writes, as text, for comparing two runs.
std::string written(db::Connection& connection) {
  std::string out;
  // The ORDER BY clauses fix the row order, so two dumps differ only when the data does.
  for (const char* sql :
       {"SELECT program_id || kind || level || '/' || opened_year FROM facilities ORDER BY "
        "program_id, kind",
        "SELECT id || persona || reserves FROM programs ORDER BY id",
        "SELECT program_id || first_name || last_name || background || capacity || enthusiasm "
        "|| wish || joined_year FROM boosters ORDER BY id",
        "SELECT id || '/' || salary FROM coaches ORDER BY id"}) {
    auto statement = connection.prepare(sql);
    while (statement.step()) out += statement.column_text(0) + "\n";
  }
  return out;
}

TEST(EnsureFacilities, GivesEveryProgramItsStart) {
  auto connection = make_save();
  ensure_facilities(connection);

  for (std::int64_t program = 1; program <= 4; ++program) {
    const std::string where = " WHERE program_id = " + std::to_string(program);
    // Five distinct kinds here and five rows in range below together mean one row per kind,
    // without duplicates.
    EXPECT_EQ(count(connection, "SELECT COUNT(DISTINCT kind) FROM facilities" + where), 5);
    EXPECT_EQ(
        count(connection, "SELECT COUNT(*) FROM facilities" + where +
                              " AND level BETWEEN 0 AND 5 AND opened_year BETWEEN 2010 AND 2027"),
        5);
  }
  // floor(max(prestige, 0) / 8) + 2 boosters, all joining this year.
  const std::int64_t boosters[] = {2, 2, 3, 14};
  for (std::int64_t program = 1; program <= 4; ++program)
    EXPECT_EQ(count(connection,
                    "SELECT COUNT(*) FROM boosters WHERE joined_year = 2027 AND "
                    "program_id = " +
                        std::to_string(program)),
              boosters[program - 1])
        << program;
  // Prestige 0 starts with 200,000 in reserves and prestige 99 with 99 * 20,000 + 200,000 =
  // 2,180,000.
  EXPECT_EQ(count(connection,
                  "SELECT COUNT(*) FROM programs WHERE reserves = prestige * 20000 + 200000"
                  " AND persona IN ('builder', 'win_now', 'frugal')"),
            4);

  // The player's own head coach ends with salary 0. Coaches 2 and 3 both average 20, yet the head
  // coach gets 125,000 and the assistant 50,000.
  const struct {
    std::int64_t coach;
    std::int64_t salary;
  } salaries[] = {{1, 0}, {2, 125'000}, {3, 50'000}, {4, 186'000}};
  for (const auto& s : salaries)
    EXPECT_EQ(count(connection, "SELECT salary FROM coaches WHERE id = " + std::to_string(s.coach)),
              s.salary)
        << s.coach;
}

TEST(EnsureFacilities, TheSameSeedGivesTheSameStartAndASecondRunWritesNothing) {
  auto first = make_save();
  auto second = make_save();
  ensure_facilities(first);
  ensure_facilities(second);
  EXPECT_EQ(written(first), written(second));

  // SQLite's counter goes up for each row inserted, updated or deleted, so it also catches an
  // update that stores the value already there, which comparing text would miss.
  const int changes = sqlite3_total_changes(first.handle());
  ensure_facilities(first);
  EXPECT_EQ(sqlite3_total_changes(first.handle()), changes);

  // Without a second seed, a step that ignored the seed would pass the comparison above.
  auto other_seed = make_save(43);
  ensure_facilities(other_seed);
  EXPECT_NE(written(other_seed), written(first));
}

// One facility anywhere means the save has had its start: nothing is added, even for programs
// that have none.
TEST(EnsureFacilities, AnyFacilityTurnsTheStepOff) {
  auto connection = make_save();
  connection.exec(
      "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (2, 'field', 1, 2020)");
  // Taken after the insert, so the field row is part of both dumps.
  const std::string before = written(connection);
  ensure_facilities(connection);
  EXPECT_EQ(written(connection), before);
  EXPECT_EQ(count(connection, "SELECT COUNT(*) FROM boosters"), 0);
}

}  // namespace
}  // namespace app::budget
