#include "app/lineup/lineup_writers.hpp"

#include <gtest/gtest.h>

namespace app::lineup {
namespace {

using engine::sim::Hand;

TEST(LineupWriters, HandsAsOneCapitalLetter) {
  Json object = Json::object();
  write_hand_field(object, "bats", Hand::L);
  write_hand_field(object, "throws", Hand::R);
  write_hand_field(object, "other", Hand::S);
  EXPECT_EQ(object.dump(), R"({"bats":"L","throws":"R","other":"S"})");
}

TEST(LineupWriters, ReadinessKeysInOrder) {
  EXPECT_EQ(write_readiness({}).dump(),
            R"({"percent":100,"pitches_7_days":0,"consecutive_days":0,"pitched_today":false,)"
            R"("start_available":true,"relief_available":true,"start_ready_in":0,)"
            R"("relief_ready_in":0})");
  EXPECT_EQ(write_readiness({7, 4000000000u, 6, true, false, false, 7, 2}).dump(),
            R"({"percent":7,"pitches_7_days":4000000000,"consecutive_days":6,"pitched_today":true,)"
            R"("start_available":false,"relief_available":false,"start_ready_in":7,)"
            R"("relief_ready_in":2})");
}

}  // namespace
}  // namespace app::lineup
