/*
 * Feeds rows to collect_finish_map from a bare VALUES statement, so no tables are needed, and
 * checks the map keyed by program and year.
 */
#include "app/stats/finish_map.hpp"

#include <gtest/gtest.h>

namespace app::stats {
namespace {

using engine::history::Finish;

TEST(FinishMap, ReadsFinishesConferenceTitlesAndKeepsTheLaterRow) {
  db::Connection db = db::Connection::open_memory();
  // The columns are read by position: program, year, finish, conference rank, conference. The last
  // two rows share a key, so four rows give three entries.
  db::Statement rows = db.prepare(
      "VALUES (10, 2026, 'cws', 1, 3), (10, 2027, 'Champion', 2, 3), (11, 2027, 'super', 1, 4), "
      "(11, 2027, 'regional', 3, 5)");
  const FinishMap finishes = collect_finish_map(rows);
  ASSERT_EQ(finishes.size(), 3u);
  const SeasonFinish& cws = finishes.at({10, 2026});
  EXPECT_TRUE(cws.conference_first);
  EXPECT_EQ(cws.finish, Finish::Cws);
  EXPECT_EQ(cws.conference_id, 3);
  // A text that is no finish (case counts) reads as none.
  EXPECT_EQ(finishes.at({10, 2027}).finish, Finish::None);
  EXPECT_FALSE(finishes.at({10, 2027}).conference_first);
  // The later row replaces the whole entry, so rank 1 from the earlier one is gone too.
  const SeasonFinish& later = finishes.at({11, 2027});
  EXPECT_EQ(later.finish, Finish::Regional);
  EXPECT_FALSE(later.conference_first);
  EXPECT_EQ(later.conference_id, 5);
}

}  // namespace
}  // namespace app::stats
