/*
 * Checks the two ways a booster is created: drawn at random for a program, or made from a former
 * player. The random path is held against a recorded sequence of boosters and the generator's
 * final state. The alumni path is compared with a direct call of the engine's draw from the same
 * starting state, which separates what the generator decides from what is read out of the save,
 * namely the name and the career summary. Both paths write inside a transaction that the caller
 * owns.
 */
#include "app/budget/booster_creation.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/error.hpp"
#include "engine/finance/booster_draws.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using engine::finance::FacilityKind;
using engine::finance::FacilityLevel;
using test::kYear;
using test::league::Award;
using test::league::Booster;
using test::league::Player;
using test::league::PlayerSeason;

const std::vector<FacilityLevel> kFacilities = {{FacilityKind::Stadium, 2},
                                                {FacilityKind::Clubhouse, 5},
                                                {FacilityKind::Indoor, 0},
                                                {FacilityKind::DevCenter, 3},
                                                {FacilityKind::Field, 4}};

// Parsing throws if the file is missing or malformed, so the test stops there instead of comparing
// against empty data.
nlohmann::json read_golden() {
  std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/finance/booster_golden.json");
  return nlohmann::json::parse(in);
}

// The recorded values depend on the order of the draws as well as on the seed. Adding, removing or
// reordering a draw changes the boosters that follow, even when each single rule stays the same.
TEST(GenerateBoosters, DrawsInItsFixedOrder) {
  const nlohmann::json golden = read_golden();
  auto connection = test::make_budget_save();
  test::LeagueBuilder builder(connection);
  for (const auto& current : golden["existing"])
    builder.add(Booster{.last_name = current["last_name"].get<std::string>(),
                        .background = current["background"].get<std::string>()});
  builder.add(
      Booster{.program_id = 2, .last_name = "Burns", .background = "Retired investment banker"});

  std::vector<FacilityLevel> facilities;
  // The kinds in the data file must be names that parse_facility_kind knows, because the result is
  // dereferenced directly.
  for (const auto& pair : golden["facilities"])
    facilities.push_back({*engine::finance::parse_facility_kind(pair[0].get<std::string>()),
                          pair[1].get<std::uint8_t>()});
  const engine::world::WorldData world = engine::world::load_world_data();
  engine::Rng rng = engine::rng_with_stream(golden["seed"].get<std::uint64_t>(),
                                            engine::kStreamFacilitiesBoosters);
  {
    db::Transaction transaction(connection);
    // Each call adds one booster and carries the same generator on. Reseeding inside the loop
    // would break the sequence, and boosters added earlier are already in the table when the next
    // one is drawn.
    for (std::size_t i = 0; i < golden["boosters"].size(); ++i)
      generate_boosters(transaction, world, 1, golden["prestige"].get<std::int64_t>(),
                        golden["state"].get<std::string>(), facilities, kYear, rng);
    transaction.commit();
  }
  // Comparing the final state also catches a surplus draw after the last booster, which no row
  // would show.
  EXPECT_EQ(std::to_string(rng.state), golden["generator_after"].get<std::string>());

  // OFFSET 2 skips the boosters seeded from the existing list, so it has to match that list's
  // length. SQLite accepts OFFSET only after a LIMIT, and -1 means no limit. The booster of
  // program 2 is left out by the filter.
  auto rows = connection.prepare(
      "SELECT first_name, last_name, background, capacity, enthusiasm, wish, joined_year,"
      " last_gift, player_id, met_wish FROM boosters WHERE program_id = 1 ORDER BY id LIMIT -1 "
      "OFFSET 2");
  for (const auto& expected : golden["boosters"]) {
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.column_text(0), expected["first_name"]);
    EXPECT_EQ(rows.column_text(1), expected["last_name"]);
    EXPECT_EQ(rows.column_text(2), expected["background"]);
    EXPECT_EQ(rows.column_int(3), expected["capacity"]);
    EXPECT_EQ(rows.column_int(4), expected["enthusiasm"]);
    EXPECT_EQ(rows.column_text(5), expected["wish"]);
    EXPECT_EQ(rows.column_int(6), kYear);
    EXPECT_EQ(rows.column_int(7), 0);
    EXPECT_TRUE(rows.is_null(8));
    EXPECT_TRUE(rows.is_null(9));
  }
  // No further booster may have been written beyond the recorded ones.
  EXPECT_FALSE(rows.step());
}

TEST(GenerateBoosters, AProgramWhoseBoostersHoldEveryBackgroundStillGetsOne) {
  auto connection = test::make_budget_save();
  const engine::world::WorldData world = engine::world::load_world_data();
  engine::Rng rng = engine::rng_from_seed(77);
  // Never committed: the counts below run on the same connection and see the rows while the
  // transaction is still open.
  db::Transaction transaction(connection);
  // One call more than there are backgrounds. The first thirty use up all of them, so the last has
  // to repeat one instead of failing or searching forever.
  for (int i = 0; i < 31; ++i)
    generate_boosters(transaction, world, 1, 50, "TX", kFacilities, kYear, rng);
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM boosters WHERE program_id = 1"), 31);
  EXPECT_EQ(connection.query_int(
                "SELECT COUNT(DISTINCT background) FROM (SELECT background FROM boosters ORDER BY "
                "id LIMIT 30)"),
            30)
      << "the first thirty take thirty different backgrounds";
}

// A shortstop at program 1 from 2027 to 2030 with awards there and elsewhere.
db::Connection alumni_save(const std::string& position = "SS") {
  auto connection = test::make_budget_save();
  // The seasons are added out of order and 2029 is missing, so the years in the text must come
  // from the earliest and latest season, not from row order. The 2026 season and award belong to
  // program 2. All-American appears in 2029 and 2030, which makes it two-time.
  test::LeagueBuilder(connection)
      .add(Player{.id = 7,
                  .program_id = std::nullopt,
                  .status = "departed",
                  .first_name = "Ray",
                  .last_name = "Lind",
                  .position = position})
      .add({PlayerSeason{7, 2028, 1}, PlayerSeason{7, 2030, 1}, PlayerSeason{7, 2027, 1},
            PlayerSeason{7, 2026, 2}})
      .add({Award{.year = 2029, .kind = "all_american", .team = 1, .player_id = 7},
            Award{.year = 2030, .kind = "all_conference", .conference_id = 1, .player_id = 7},
            Award{.year = 2030, .kind = "all_american", .team = 3, .player_id = 7},
            Award{.year = 2028, .kind = "mvp", .team = 1, .player_id = 7},
            Award{.year = 2026, .kind = "player_of_year", .player_id = 7, .program_id = 2}});
  return connection;
}

// Always adds to program 1. When the call throws, the commit is skipped and the rollback leaves no
// booster behind.
void add_alumnus(db::Connection& connection, engine::Rng& rng, std::int64_t player_id = 7) {
  db::Transaction transaction(connection);
  add_alumni_booster(transaction, 1, 62, kFacilities, kYear, player_id, rng, 0.4);
  transaction.commit();
}

TEST(AddAlumniBooster, TurnsAFormerPlayerIntoABoosterUnderHisOwnName) {
  auto connection = alumni_save();
  const engine::Rng start = engine::rng_from_seed(1234);
  engine::Rng rng = start;
  add_alumnus(connection, rng);

  engine::Rng expected_rng = start;
  // Repeats the draw with the arguments that add_alumnus passes: 62, the same facilities and 0.4.
  // If one side changes, the other must follow or the comparison means nothing.
  const auto drawn = engine::finance::draw_alumni_booster(62, kFacilities, 0.4, expected_rng);
  EXPECT_EQ(rng.state, expected_rng.state) << "the reads draw nothing";

  auto row = connection.prepare(
      "SELECT program_id, first_name, last_name, background, capacity, enthusiasm, wish,"
      " joined_year, player_id FROM boosters");
  ASSERT_TRUE(row.step());
  EXPECT_EQ(row.column_int(0), 1);
  EXPECT_EQ(row.column_text(1), "Ray");
  EXPECT_EQ(row.column_text(2), "Lind");
  EXPECT_EQ(row.column_text(3), "Shortstop, 2027\u201330. Two-time All-American.")
      << "the honours of another program and unknown kinds do not count";
  EXPECT_EQ(row.column_int(4), drawn.capacity);
  EXPECT_EQ(row.column_int(5), drawn.enthusiasm);
  EXPECT_EQ(row.column_text(6), engine::finance::goal_text(drawn.wish));
  EXPECT_EQ(row.column_int(7), kYear);
  EXPECT_EQ(row.column_int(8), 7);
  EXPECT_GE(drawn.enthusiasm, 60);
  EXPECT_LE(drawn.enthusiasm, 90);
}

// A career of one season is written as a single year, not as a range. The "N" before the honour
// comes from conference 1, which the award points to.
TEST(AddAlumniBooster, NamesAConferenceHonourWithItsAbbreviation) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add(Player{.id = 3, .position = "SP"})
      .add(PlayerSeason{3, 2029, 1})
      .add(Award{.year = 2029, .kind = "pitcher_of_year", .conference_id = 1, .player_id = 3});
  engine::Rng rng = engine::rng_from_seed(5);
  add_alumnus(connection, rng, 3);
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM boosters WHERE background = "
                                 "'Starting pitcher, 2029. 2029 N Pitcher of the Year.'"),
            1);
}

TEST(AddAlumniBooster, FailsWithoutAPlayerASeasonOrAPosition) {
  // Each case breaks one lookup: the player row, the span of his seasons, or the name of his
  // position. MIN(year) over no rows still returns one row holding null, so a missing season shows
  // up as a column that isn't an integer and not as an empty result.
  struct Case {
    const char* label;
    std::int64_t player_id;
    const char* position;
    bool drop_seasons;
    const char* error;
  } cases[] = {
      {"no player row", 99, "SS", false, "database error: Query returned no rows"},
      {"no season at the program", 7, "SS", true,
       "save file is damaged: column 0 (MIN(year)) is not an integer"},
      {"no position", 7, "XX", false, "unknown position: XX"},
  };
  for (const auto& c : cases) {
    auto connection = alumni_save(c.position);
    // His 2026 season at program 2 stays, so the failure also shows that seasons elsewhere don't
    // stand in for missing ones here.
    if (c.drop_seasons) connection.exec("DELETE FROM player_seasons WHERE program_id = 1");
    const engine::Rng start = engine::rng_from_seed(9);
    engine::Rng rng = start;
    try {
      add_alumnus(connection, rng, c.player_id);
      // Reached only when nothing was thrown. Without it, a case that wrongly succeeds would pass
      // this block unnoticed.
      ADD_FAILURE() << c.label;
    } catch (const AppError& error) {
      EXPECT_EQ(error.message(), c.error) << c.label;
    }
    // An unchanged state means the failure came before the first draw, so a failed attempt doesn't
    // shift later random results.
    EXPECT_EQ(rng.state, start.state) << c.label;
    EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM boosters"), 0) << c.label;
  }
}

}  // namespace
}  // namespace app::budget
