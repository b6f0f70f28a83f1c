/*
 * Checks the command table against fixed totals, the registered handlers against the table, and
 * the lookup by name that invoke does for a caller. A command added, removed or given another kind
 * needs the totals here changed with it.
 */
#include <gtest/gtest.h>

#include "dispatch/command_table.hpp"
#include "dispatch/invoke.hpp"
#include "dispatch/registry.hpp"

namespace app {
namespace {

TEST(CommandTable, HasEveryCommandOnceWithItsKind) {
  auto table = command_table();
  ASSERT_EQ(table.size(), 124u);
  std::set<std::string_view> names;
  int save = 0, own = 0, free = 0;
  for (const auto& info : table) {
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
    save += info.kind == CommandKind::Save;
    own += info.kind == CommandKind::Own;
    free += info.kind == CommandKind::Free;
  }
  // 96, 6 and 22 add up to the 124 above, so no entry has a kind outside these three.
  EXPECT_EQ(save, 96);
  EXPECT_EQ(own, 6);
  EXPECT_EQ(free, 22);
}

TEST(CommandTable, EveryRegisteredHandlerIsATableCommandOnce) {
  EXPECT_EQ(registration_faults(), std::vector<std::string>{});
}

TEST(Dispatcher, UnknownNamesAreNotFound) {
  AppContext context;
  // Names match exactly: another letter case or a trailing space is a different name.
  for (const char* name : {"no_such_command", "League_rules", "league_rules ", "LEAGUE_RULES", ""}) {
    Reply reply = invoke(context, name, Json::object());
    EXPECT_FALSE(reply.ok) << name;
    EXPECT_EQ(reply.error, "Command " + std::string(name) + " not found");
  }
}

}  // namespace
}  // namespace app
