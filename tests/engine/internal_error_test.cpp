/*
 * Checks that internal_error throws instead of returning, with the bare message in what() and the
 * raising file, followed by a colon, in location().
 */
#include "engine/internal_error.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InternalError, CarriesMessageAndWhereItWasRaised) {
  try {
    internal_error("range is empty");
    FAIL() << "internal_error returned";
  } catch (const InternalError& error) {
    EXPECT_STREQ(error.what(), "range is empty");
    EXPECT_NE(error.location().find("internal_error_test.cpp:"), std::string::npos)
        << error.location();
  }
}

}  // namespace
}  // namespace engine
