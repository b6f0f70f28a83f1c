/*
 * Checks that deserialize_scope reads a scope from a command's arguments and that a refusal names
 * both the argument and the command.
 */
#include "app/history/scope_arg.hpp"

#include <gtest/gtest.h>

namespace app::history {
namespace {

using engine::history::Scope;

TEST(ScopeArg, ReadsTheScopeArgumentOrRefusesNamingIt) {
  // The id comes before the kind here, so the order of the keys must not matter.
  const Json good = Json::parse(R"({"scope":{"id":3,"kind":"program"}})");
  EXPECT_EQ(deserialize_scope(dispatch::Args("rushmore", good)), Scope::program(3));

  const Json bad = Json::parse(R"({"scope":{"kind":"conference"}})");
  try {
    deserialize_scope(dispatch::Args("rushmore", bad));
    FAIL() << "read a conference without an id";
  } catch (const dispatch::ArgError& error) {
    EXPECT_STREQ(error.what(), "invalid args `scope` for command `rushmore`: missing field `id`");
  }
}

}  // namespace
}  // namespace app::history
