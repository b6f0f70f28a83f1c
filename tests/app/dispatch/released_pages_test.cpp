// The open save's page cache holds pages only while a command runs: what a week of games, a
// season's reads and the save's creation bring in is let go when the command ends, so the memory
// a long sitting holds does not grow with the save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/dispatch/invoke.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/test_universe.hpp"

namespace app::dispatch {
namespace {

// Bytes the open save's connection keeps in its page cache.
int cached_page_bytes(AppContext& context) {
  std::lock_guard lock(context.session.mutex);
  int used = 0, highwater = 0;
  sqlite3_db_status(context.session.open->connection.handle(), SQLITE_DBSTATUS_CACHE_USED, &used,
                    &highwater, 0);
  return used;
}

TEST(ReleasedPages, NoCommandLeavesTheSavesPagesCached) {
  test::ScopedDataDir data;
  AppContext context;
  context.seed_source = [] { return std::uint64_t{11}; };
  const Reply created =
      invoke(context, "create_save",
             {{"name", "Pages"},
              {"universe", engine::universe::universe_json(test::test_universe(16, 2))},
              {"rules", {{"field", 8}}}});
  ASSERT_TRUE(created.ok) << created.error;
  const int after_creation = cached_page_bytes(context);
  // The cache's own bookkeeping, with no page in it: what a connection holds once it let go.
  const int empty = [&] {
    std::lock_guard lock(context.session.mutex);
    sqlite3* db = context.session.open->connection.handle();
    sqlite3_db_release_memory(db);
    int used = 0, highwater = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0);
    return used;
  }();
  EXPECT_EQ(after_creation, empty) << "after create_save";
  invoke(context, "close_save", Json::object());
  ASSERT_TRUE(invoke(context, "open_save", {{"id", "pages"}}).ok);
  EXPECT_EQ(cached_page_bytes(context), empty) << "after open_save";

  struct Call {
    std::string command;
    Json args;
    bool answered;  // false: refused inside its frame
  };
  const std::vector<Call> calls = {
      {"choose_program", test::choose_program_args(1), true},
      {"advance", Json::object(), true},
      {"sim", {{"scope", "week"}}, true},
      {"sim", {{"scope", "week"}}, true},
      {"player_ratings", Json::object(), true},
      {"standings", Json::object(), true},
      {"roster", {{"programId", 1}}, true},
      {"game_state", Json::object(), true},
      {"schedule", {{"programId", 1}}, true},
      {"player_profile", {{"playerId", 999999}}, false},
  };
  for (const auto& [command, args, answered] : calls) {
    const Reply reply = invoke(context, command, args);
    EXPECT_EQ(reply.ok, answered) << command << ": " << reply.error;
    EXPECT_EQ(cached_page_bytes(context), empty) << "after " << command;
  }
}

}  // namespace
}  // namespace app::dispatch
