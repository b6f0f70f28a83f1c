// The class ranks stored as each year turns: on a small league played through two years, the
// stored ranks are the ranking of each year's signings, a program's history reads the same reply
// from them as from ranking afresh, and a changed signing takes them out of use until the
// upgrade pass ranks every year again.
#include "app/achievements/class_ranks_store.hpp"

#include <gtest/gtest.h>

#include <map>

#include "app/achievements/rank_classes.hpp"
#include "tests/app/season/played_year.hpp"

namespace app::achievements {
namespace {

using ClassRanks = test::PlayedYear;

std::map<std::int64_t, int> stored_ranks(db::Connection& connection, std::int64_t year) {
  auto query = connection.prepare("SELECT program_id, rank FROM class_ranks WHERE year = ?1");
  query.bind(1, year);
  std::map<std::int64_t, int> ranks;
  while (query.step()) ranks[query.column_int(0)] = static_cast<int>(query.column_int(1));
  return ranks;
}

TEST_F(ClassRanks, StoredAsTheYearTurnsReadAsRankingAfresh) {
  play_until("recruiting|2028");
  EXPECT_TRUE(class_ranks_stored(connection(), 2027));
  EXPECT_FALSE(class_ranks_stored(connection(), 2028)) << "signing is still open";
  play_until("preseason|2029");
  for (const std::int64_t year : {2027, 2028}) {
    ASSERT_TRUE(class_ranks_stored(connection(), year)) << year;
    const auto fresh = rank_classes(connection(), year);
    ASSERT_EQ(fresh.size(), 8u) << year;
    EXPECT_EQ(stored_ranks(connection(), year), fresh) << year;
  }
  const Json args = {{"programId", player}};
  const Json history = ok("program_history", args);
  ASSERT_EQ(history.size(), 2u);
  for (const Json& season : history) EXPECT_TRUE(season["class_rank"].is_number());

  // Out of use, the ranks are ranked afresh on each read: the same reply.
  connection().exec("UPDATE class_ranks_state SET changes = changes + 1");
  EXPECT_FALSE(class_ranks_stored(connection(), 2027));
  EXPECT_EQ(ok("program_history", args), history);

  // The player's 2027 signings moved to another program: the ranks of that year change, the
  // stored ones stand aside, and the upgrade pass stores the new ranking.
  ensure_class_ranks(connection());
  ASSERT_TRUE(class_ranks_stored(connection(), 2027));
  const std::int64_t other =
      count("SELECT MIN(id) FROM programs WHERE id <> " + std::to_string(player));
  connection().exec("UPDATE commitments SET program_id = " + std::to_string(other) +
                    " WHERE year = 2027 AND program_id = " + std::to_string(player));
  EXPECT_FALSE(class_ranks_stored(connection(), 2027));
  const auto moved = rank_classes(connection(), 2027);
  EXPECT_NE(moved, stored_ranks(connection(), 2027));
  const Json changed = ok("program_history", args);
  EXPECT_EQ(changed[1]["class_rank"], moved.at(player));
  ensure_class_ranks(connection());
  EXPECT_EQ(stored_ranks(connection(), 2027), moved);
  EXPECT_EQ(ok("program_history", args), changed);

  // A save that never stored them (an older one) gets every closed year ranked.
  connection().exec("DELETE FROM class_ranks");
  connection().exec("UPDATE class_ranks_state SET ranked_through = NULL, ranked_at = -1");
  EXPECT_FALSE(class_ranks_stored(connection(), 2027));
  ensure_class_ranks(connection());
  EXPECT_EQ(stored_ranks(connection(), 2027), moved);
  EXPECT_EQ(stored_ranks(connection(), 2028), rank_classes(connection(), 2028));
  EXPECT_FALSE(class_ranks_stored(connection(), 2029));
}

}  // namespace
}  // namespace app::achievements
