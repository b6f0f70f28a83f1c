/*
 * Checks that a first name shortens to its whole first UTF-8 character, even one of two or three
 * bytes, or to a blank when empty.
 */
#include "engine/short_name.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InitialAndLast, TakesTheWholeFirstCharacter) {
  EXPECT_EQ(initial_and_last("Sam", "Ortiz"), "S. Ortiz");
  EXPECT_EQ(initial_and_last("\xC3\x89mile", "Roy"), "\xC3\x89. Roy") << "É kept whole";
  EXPECT_EQ(initial_and_last("\xE6\x9D\x8E", "Li"), "\xE6\x9D\x8E. Li");
  EXPECT_EQ(initial_and_last("", "Ortiz"), " . Ortiz");
}

}  // namespace
}  // namespace engine
