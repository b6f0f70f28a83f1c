/*
 * Checks how a new world's template freshmen give way to the class that recruiting signed the year
 * before. Each test builds a world of template players, runs seed_rosters on it and compares table
 * rows as text. The first test plays last year's recruiting step by step on a second world with
 * the same seed and takes its result as the yardstick. The others check what must stay unchanged,
 * that a seed repeats itself, and what a failed copy leaves behind.
 */
#include "app/world/seed_rosters.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/budget/ensure_facilities.hpp"
#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/world/create_world.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app::world {
namespace {

constexpr std::uint64_t kSeed = 77;

// A new save's world before its first rosters: 8 programs of 34 template players.
db::Connection template_world() {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  // The game row has to be there before write_world, which records the universe in it.
  test::LeagueBuilder(connection)
      .add(test::league::GameRow{.seed = static_cast<std::int64_t>(kSeed), .year = 2027});
  write_world(connection, kSeed, 2027, test::test_universe(8, 2));
  return connection;
}

// The fixed order by id lets two saves be compared as plain text: equal rows give equal text.
const char* const kClassOf2026 = "SELECT * FROM players WHERE hs_class = 2026 ORDER BY id";

TEST(SeedRosters, FreshmenAreTheClassThatLastYearsRecruitingSigned) {
  auto save = template_world();
  seed_rosters(save, kSeed, 2027);

  // The same recruiting played out openly on the same world: the save's freshmen must be
  // exactly the players its signing left rostered, every column as it was.
  auto replay = template_world();
  budget::ensure_facilities(replay);
  // Template freshmen carry hs_class 2026, just as the generated recruits will, so any left here
  // would be counted among the signed class below. The year goes back from 2027 to 2026 because
  // recruiting is played in the year before the save opens.
  replay.exec(
      "DELETE FROM players WHERE hs_class = 2026;"
      "UPDATE game SET year = 2026, phase = 'recruiting', user_program_id = NULL WHERE id = 1");
  {
    db::Transaction transaction(replay);
    recruiting::generate_recruit_class(transaction, kSeed, 2026);
    transaction.commit();
  }
  for (int week = 1; week <= 4; ++week) recruiting::resolve_recruiting_week(replay);
  // The waves are run here only if the four resolved weeks left recruiting_week at 5.
  if (replay.query_int("SELECT recruiting_week FROM game") == 5)
    recruiting::run_signing_waves(replay, std::nullopt, recruiting::PlayerSigning::Automatic);
  const std::string signed_class = test::table_text(
      replay, "SELECT * FROM players WHERE hs_class = 2026 AND status = 'rostered' ORDER BY id");
  // Two empty texts would compare equal, so an empty class has to stop the test first.
  ASSERT_FALSE(signed_class.empty());
  EXPECT_EQ(test::table_text(save, kClassOf2026), signed_class);
  // Recruits the signing left unsigned stayed behind.
  EXPECT_GT(replay.query_int("SELECT COUNT(*) FROM players WHERE status <> 'rostered'"), 0);
  EXPECT_EQ(save.query_int("SELECT COUNT(*) FROM players WHERE status <> 'rostered'"), 0);

  // Starred signings carry their ranks and recruit position into the save.
  EXPECT_GT(save.query_int("SELECT COUNT(*) FROM players WHERE hs_class = 2026 AND stars IS NOT "
                           "NULL AND national_rank IS NOT NULL AND recruit_position IS NOT NULL"),
            0);
}

TEST(SeedRosters, EveryRosterIsFullAndNothingElseOfTheSimulationStays) {
  auto save = template_world();
  // Classes 2023 to 2025, read before seeding so that the same query afterwards shows any change
  // to them.
  const std::string upper_classes =
      test::table_text(save, "SELECT * FROM players WHERE hs_class < 2026 ORDER BY id");
  seed_rosters(save, kSeed, 2027);

  // Smallest and largest roster are both 34, so each of the 8 programs filled exactly the places
  // its template freshmen gave up.
  EXPECT_EQ(test::table_text(save,
                             "SELECT COUNT(*), MIN(n), MAX(n) FROM (SELECT COUNT(*) AS n FROM "
                             "players WHERE status = 'rostered' GROUP BY program_id)"),
            "8|34|34\n");
  EXPECT_EQ(test::table_text(save, "SELECT * FROM players WHERE hs_class < 2026 ORDER BY id"),
            upper_classes);
  EXPECT_EQ(test::table_text(save,
                             "SELECT (SELECT COUNT(*) FROM recruit_pitches), (SELECT COUNT(*) FROM "
                             "commitments), (SELECT COUNT(*) FROM scouting_reports), year, "
                             "phase, user_program_id, recruiting_week, signing_wave FROM game"),
            "0|0|0|2027|preseason|∅|0|0\n");
  // The first rosters gave every program its facilities, and its boosters.
  EXPECT_EQ(save.query_int("SELECT COUNT(*) FROM facilities"), 40);
  // There are 8 programs, so more than 7 distinct ids means that each one has boosters.
  EXPECT_GT(save.query_int("SELECT COUNT(DISTINCT program_id) FROM boosters"), 7);
}

TEST(SeedRosters, TheSameSeedGivesTheSameFreshmenWithTheSameIds) {
  auto first = template_world();
  auto second = template_world();
  seed_rosters(first, kSeed, 2027);
  seed_rosters(second, kSeed, 2027);
  // The query selects the id column too, so the texts match only if the ids do.
  EXPECT_EQ(test::table_text(first, kClassOf2026), test::table_text(second, kClassOf2026));
}

TEST(SeedRosters, AFailedCopyBackKeepsTheTemplateFreshmen) {
  auto save = template_world();
  const std::string template_class = test::table_text(save, kClassOf2026);
  // Fires only in the save (the copy recruits in 2026), on the copy-back's first row.
  save.exec(
      "CREATE TRIGGER refuse_freshmen BEFORE INSERT ON players WHEN NEW.hs_class = 2026 AND "
      "(SELECT year FROM game) = 2027 BEGIN SELECT RAISE(ABORT, 'no freshmen'); END");
  try {
    seed_rosters(save, kSeed, 2027);
    FAIL() << "the freshmen were copied";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "database error: no freshmen");
  }
  // The aborted insert must also undo whatever the copy-back had changed before it, so the
  // template rows read the same as before, ids included.
  EXPECT_EQ(test::table_text(save, kClassOf2026), template_class);
  // The facilities came first and stay.
  EXPECT_EQ(save.query_int("SELECT COUNT(*) FROM facilities"), 40);
}

}  // namespace
}  // namespace app::world
