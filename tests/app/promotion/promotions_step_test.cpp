/*
 * Checks promotion and relegation between tier conferences in its two stages.
 * apply_promotions_step reads the year's finishing places and the saved rule and records moves in
 * the promotions table; apply_promotions later carries those moves over to the programs. Both run
 * inside a transaction, and the first has to come before the second. The tests share one ladder
 * builder, whose program ids encode tier and place, so a query can compare where a program is with
 * where it started.
 */
#include "app/promotion/promotions_step.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/error.hpp"
#include "app/save/rules_store.hpp"
#include "tests/app/career/career_save.hpp"

namespace app::promotion {
namespace {

using namespace test::league;
using test::kCareerYear;

// `tiers` tier conferences (ids 1..tiers, tier = id) of `size` programs each; program t*100 + p
// finished p-th in tier t.
db::Connection ladder(std::int64_t tiers, std::int64_t size, std::uint8_t rule) {
  auto connection = test::make_career_save();
  test::LeagueBuilder builder(connection);
  for (std::int64_t t = 1; t <= tiers; ++t) {
    builder.add(Conference{.id = t, .name = "Tier", .abbrev = "T", .tier = t});
    for (std::int64_t p = 1; p <= size; ++p) {
      // The id carries both facts: 1010 is tier 10, place 10, since 1010 / 100 = 10 and 1010 % 100
      // = 10. The queries below rely on this, so `size` has to stay under 100.
      builder.add(Program{.id = t * 100 + p, .conference_id = t});
      builder.add(Season{
          .program_id = t * 100 + p, .year = kCareerYear, .conf_rank = p, .conference_id = t});
    }
  }
  // The rule is stored in the save because the step takes just a transaction and a year, not the
  // rules.
  engine::Rules rules;
  rules.promotion = rule;
  test::run_step(connection, [&](db::Transaction& t) { save::store_rules(t, rules); });
  return connection;
}

TEST(ApplyPromotionsStep, TenTiersOfTenWithRuleThree) {
  auto connection = ladder(10, 10, 3);
  test::run_step(connection, [](db::Transaction& t) { apply_promotions_step(t, kCareerYear); });
  // The table keeps no insertion order; the order of the moves is the engine's, tested there.
  const auto rows = test::rows_of<std::int64_t, std::int64_t, std::int64_t>(
      connection, "SELECT program_id, from_conference_id, to_conference_id FROM promotions");
  // Ten tiers have nine boundaries, and rule 3 sends three programs down and three up across each:
  // 9 x 6 = 54.
  ASSERT_EQ(rows.size(), 54u);
  for (const auto& [program, from, to] : rows) {
    const std::int64_t place = program % 100;
    // A move has to cross exactly one boundary. In a tier of ten the three that go down are places
    // 8 to 10, and the three that go up are places 1 to 3.
    if (to == from + 1)
      EXPECT_GE(place, 8) << program << " went down";
    else if (to + 1 == from)
      EXPECT_LE(place, 3) << program << " went up";
    else
      ADD_FAILURE() << program << " moved " << from << " -> " << to;
  }
  // The top tier can only lose programs downwards and the bottom tier only upwards, so each
  // records 3 moves, while a middle tier records 6: 3 + 3 + 8 x 6 = 54.
  EXPECT_EQ(
      test::count_rows(connection, "SELECT COUNT(*) FROM promotions WHERE from_conference_id = 1"),
      3);
  EXPECT_EQ(
      test::count_rows(connection, "SELECT COUNT(*) FROM promotions WHERE from_conference_id = 10"),
      3);
  // Programs stay where they played until Season Review ends.
  EXPECT_EQ(
      test::count_rows(connection, "SELECT COUNT(*) FROM programs WHERE conference_id != id / 100"),
      0);

  test::run_step(connection, [](db::Transaction& t) { apply_promotions(t, kCareerYear); });
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM programs p JOIN promotions m ON "
                             "m.program_id = p.id WHERE p.conference_id = m.to_conference_id"),
            54);
  // Exactly the 54 recorded programs have left the tier in their id; the other 46 stay where they
  // were.
  EXPECT_EQ(
      test::count_rows(connection, "SELECT COUNT(*) FROM programs WHERE conference_id != id / 100"),
      54);
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM (SELECT conference_id FROM programs GROUP BY "
                             "conference_id HAVING COUNT(*) != 10)"),
            0)
      << "every tier keeps its size";
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM seasons WHERE conference_id != "
                             "program_id / 100"),
            0)
      << "the seasons keep the conference they were played in";
}

TEST(ApplyPromotionsStep, NothingWithoutAFormatOrWithOneTier) {
  const struct {
    std::int64_t tiers;
    std::uint8_t rule;
  } cases[] = {{3, 0}, {1, 3}};
  // Rule 0 moves nobody even with two boundaries to cross, and a single tier has no boundary even
  // with rule 3. The second stage has to accept an empty promotions table.
  for (const auto& c : cases) {
    auto connection = ladder(c.tiers, 10, c.rule);
    test::run_step(connection, [](db::Transaction& t) {
      apply_promotions_step(t, kCareerYear);
      apply_promotions(t, kCareerYear);
    });
    EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM promotions"), 0);
    EXPECT_EQ(test::count_rows(connection,
                               "SELECT COUNT(*) FROM programs WHERE conference_id != id / 100"),
              0);
  }
}

TEST(ApplyPromotionsStep, ATierWithoutSeasonsMovesNobodyAcrossItsBoundaries) {
  auto connection = ladder(3, 10, 2);
  // Tier 2 lies on both boundaries of a three-tier ladder, so without its places neither exchange
  // can be made. With them, rule 2 would give 2 x 4 = 8 moves.
  connection.exec("DELETE FROM seasons WHERE conference_id = 2");
  test::run_step(connection, [](db::Transaction& t) { apply_promotions_step(t, kCareerYear); });
  EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM promotions"), 0);
}

TEST(ApplyPromotionsStep, ASecondRunForTheYearFailsOnTheKey) {
  auto connection = ladder(2, 10, 1);
  test::run_step(connection, [](db::Transaction& t) { apply_promotions_step(t, kCareerYear); });
  EXPECT_THROW(
      test::run_step(connection, [](db::Transaction& t) { apply_promotions_step(t, kCareerYear); }),
      AppError);
  // These are the first run's rows, one program down and one up; the failed run leaves nothing of
  // its own.
  EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM promotions"), 2);
}

}  // namespace
}  // namespace app::promotion
