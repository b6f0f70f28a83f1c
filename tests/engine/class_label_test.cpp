/*
 * Names a player's college year by the distance from the base year: one year after 2027 is FR,
 * four is SR, others are dashes.
 */
#include "engine/class_label.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace engine {
namespace {

TEST(ClassLabel, CountsSeasonsAfterHighSchoolWithoutTheSigningYear) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {2027, "--"}, {2028, "FR"}, {2029, "SO"}, {2030, "JR"},
      {2031, "SR"}, {2032, "--"}, {2020, "--"},
  };
  for (const auto& [year, label] : cases) EXPECT_EQ(class_label(year, 2027), label) << year;
  // Plain 64-bit subtraction would overflow here.
  EXPECT_EQ(class_label(2030, std::numeric_limits<std::int64_t>::min()), "--");
}

}  // namespace
}  // namespace engine
