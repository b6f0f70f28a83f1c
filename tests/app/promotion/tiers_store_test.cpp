/*
 * Checks that the tier order and tier ranks come from the tier column of the conferences, with an
 * empty result while no tier is set. The tiers 2, 3, 1 for ids 1, 2, 3 make the expected order
 * differ from id order, and the ranks count from zero.
 */
#include "app/promotion/tiers_store.hpp"

#include <gtest/gtest.h>

#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

TEST(TiersStore, ReadsTheLadderTopTierFirst) {
  test::ScopedDataDir data;
  auto connection = test::make_fixture_save(data.data() / "saves" / "t.sqlite");
  EXPECT_TRUE(promotion::tier_order(connection).empty());
  EXPECT_TRUE(promotion::tier_ranks(connection).empty());

  test::LeagueBuilder(connection)
      .add(test::league::Conference{.id = 3, .name = "Tier 1", .abbrev = "T1"});
  connection.exec(
      "UPDATE conferences SET tier = 2 WHERE id = 1; UPDATE conferences SET tier = 3 WHERE id = 2;"
      "UPDATE conferences SET tier = 1 WHERE id = 3;");
  EXPECT_EQ(promotion::tier_order(connection), (std::vector<std::int64_t>{3, 1, 2}));
  EXPECT_EQ(promotion::tier_ranks(connection),
            (std::map<std::int64_t, std::size_t>{{3, 0}, {1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace app
