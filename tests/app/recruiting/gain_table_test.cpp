/*
 * Asks one connection for seeds 7, 7, 11 and 7, so a repeat, a switch and a return must each match
 * the engine's table.
 */
#include "app/recruiting/gain_table.hpp"

#include <gtest/gtest.h>

namespace app::recruiting {
namespace {

TEST(KeptExpectedGains, AreTheTableOfTheSeedAskedEvenAfterAnotherSeed) {
  db::Connection connection = db::Connection::open_memory();
  for (std::int64_t seed : {7, 7, 11, 7})
    EXPECT_EQ(kept_expected_gains(connection, seed),
              engine::recruiting::expected_gain_table(static_cast<std::uint64_t>(seed)))
        << seed;
}

}  // namespace
}  // namespace app::recruiting
