// The open save's page cache is cut back when each command ends to the pages it used last: what
// a week of games, a season's reads and the save's creation bring in past that size is let go,
// so the memory a long sitting holds does not grow with the save, and a read made again finds
// its pages in memory instead of reading them from the file.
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

int db_status(AppContext& context, int what) {
  std::lock_guard lock(context.session.mutex);
  int current = 0, highwater = 0;
  sqlite3_db_status(context.session.open->connection.handle(), what, &current, &highwater, 0);
  return current;
}

// Bytes the open save's connection keeps in its page cache.
int cached_page_bytes(AppContext& context) {
  return db_status(context, SQLITE_DBSTATUS_CACHE_USED);
}

// Pages the open save's connection has read from the file so far.
int file_reads(AppContext& context) { return db_status(context, SQLITE_DBSTATUS_CACHE_MISS); }

class KeptPages : public ::testing::Test {
 protected:
  void SetUp() override {
    context.seed_source = [] { return std::uint64_t{11}; };
    const Reply created =
        invoke(context, "create_save",
               {{"name", "Pages"},
                {"universe", engine::universe::universe_json(test::test_universe(16, 2))},
                {"rules", {{"field", 8}}}});
    ASSERT_TRUE(created.ok) << created.error;
    ASSERT_TRUE(invoke(context, "choose_program", test::choose_program_args(1)).ok);
    ASSERT_TRUE(invoke(context, "advance", Json::object()).ok);
    ASSERT_TRUE(invoke(context, "sim", {{"scope", "week"}}).ok);
  }

  // The cache's own bookkeeping, with no page in it: what a connection holds once it let go.
  int empty_cache_bytes() {
    std::lock_guard lock(context.session.mutex);
    sqlite3* db = context.session.open->connection.handle();
    sqlite3_db_release_memory(db);
    int used = 0, highwater = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0);
    return used;
  }

  test::ScopedDataDir data;
  AppContext context;
};

TEST_F(KeptPages, NoCommandLeavesMoreThanTheKeptSizeCached) {
  // A kept size far below what the sitting reads, so every command has pages to let go.
  constexpr int kKeptKib = 64;
  {
    std::lock_guard lock(context.session.mutex);
    context.session.open->connection.size_page_cache(65536, kKeptKib);
  }
  const int empty = empty_cache_bytes();
  // A page cached costs a little more than its bytes (its header and the tree's own part).
  const int bound = empty + kKeptKib * 1024 + kKeptKib * 1024 / 16;
  const int reads_before = file_reads(context);

  struct Call {
    std::string command;
    Json args;
    bool answered;  // false: refused inside its frame
  };
  const std::vector<Call> calls = {
      {"sim", {{"scope", "week"}}, true},
      {"sim", {{"scope", "week"}}, true},
      {"player_ratings", Json::object(), true},
      {"standings", Json::object(), true},
      {"roster", {{"programId", 1}}, true},
      {"game_state", Json::object(), true},
      {"schedule", {{"programId", 1}}, true},
      {"program_history", {{"programId", 1}}, true},
      {"player_profile", {{"playerId", 999999}}, false},
  };
  for (const auto& [command, args, answered] : calls) {
    const Reply reply = invoke(context, command, args);
    EXPECT_EQ(reply.ok, answered) << command << ": " << reply.error;
    EXPECT_LE(cached_page_bytes(context), bound) << "after " << command;
  }
  // The sitting read far more than the kept size, so the bound above was one the trim kept.
  const std::int64_t page_bytes = [&] {
    std::lock_guard lock(context.session.mutex);
    return context.session.open->connection.query_int("PRAGMA page_size");
  }();
  EXPECT_GT((file_reads(context) - reads_before) * page_bytes, 8 * kKeptKib * 1024);
}

// A screen's read made again, with nothing written between, takes none of its pages from the
// file: they are still in the kept cache.
TEST_F(KeptPages, AReadMadeAgainIsServedFromTheKeptPages) {
  struct Read {
    std::string command;
    Json args;
  };
  const std::vector<Read> reads = {
      {"program_history", {{"programId", 1}}},
      {"roster", {{"programId", 2}}},
      {"schedule", {{"programId", 3}}},
      {"player_ratings", Json::object()},
  };
  for (const auto& [command, args] : reads) {
    ASSERT_TRUE(invoke(context, command, args).ok) << command;
    const int before = file_reads(context);
    ASSERT_TRUE(invoke(context, command, args).ok) << command;
    EXPECT_EQ(file_reads(context) - before, 0) << command << " read again";
  }
}

}  // namespace
}  // namespace app::dispatch
