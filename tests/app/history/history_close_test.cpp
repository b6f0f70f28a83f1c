// The year-end mountain and rivalry work, replayed close by close and by the backfills of the
// upgrade pass.
#include <gtest/gtest.h>

#include "app/history/carve_rushmore.hpp"
#include "app/history/rivalry_store.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/history/update_rivalries_step.hpp"
#include "app/save/history_backfills.hpp"
#include "app/save/upgrade_save.hpp"
#include "engine/history/rushmore_scoring.hpp"
#include "tests/app/history/history_league.hpp"
#include "tests/support/sql_rows.hpp"
#include "tests/support/table_text.hpp"

namespace app::history {
namespace {

namespace league = test::league;

constexpr std::uint64_t kSeed = 20270601;

// What the season closes of 2027-2030 would have left: each year carved as of that year,
// then its rivalries updated, one transaction per close.
void close_year_by_year(db::Connection& db, std::int64_t first, std::int64_t last) {
  const engine::history::CandidatePool pool = build_rushmore_candidates(db);
  for (std::int64_t year = first; year <= last; ++year) {
    db::Transaction transaction(db);
    carve_rushmore_scopes(
        transaction, year,
        engine::history::score_rushmore_candidates(pool.seasons, pool.careers, year));
    update_rivalries(transaction, year);
    transaction.commit();
  }
}

std::int64_t count(db::Connection& db, const char* table) {
  return db.query_int(std::string("SELECT COUNT(*) FROM ") + table);
}

TEST(HistoryClose, TheBackfillsRebuildWhatTheClosesWrote) {
  test::HistoryLeague h;
  h.add_drawn_history(kSeed, 2027, 2030);
  // The awards as the closes leave them, so the upgrade pass finds none missing.
  save::backfill_awards(h.db);
  close_year_by_year(h.db, 2027, 2030);
  const std::string closed = test::history_tables(h.db);
  // The fixture is strong enough to replace faces and to start rivalries in several closes.
  ASSERT_GT(h.db.query_int("SELECT COUNT(*) FROM rushmore_events WHERE replaced_id IS NOT NULL"),
            0);
  ASSERT_GT(h.db.query_int("SELECT COUNT(DISTINCT since) FROM rivalries"), 1);
  ASSERT_GT(count(h.db, "rivalry_heat"), 0);

  h.db.exec(
      "DELETE FROM rushmore_faces; DELETE FROM rushmore_events; DELETE FROM rivalry_heat; "
      "DELETE FROM rivalries");
  save::upgrade_save(h.db);
  EXPECT_EQ(test::history_tables(h.db), closed);

  // Once the records exist the pass changes nothing.
  save::upgrade_save(h.db);
  EXPECT_EQ(test::history_tables(h.db), closed);
}

TEST(HistoryClose, TheSameSeedGivesTheSameRows) {
  test::HistoryLeague one, two;
  one.add_drawn_history(kSeed, 2027, 2030);
  two.add_drawn_history(kSeed, 2027, 2030);
  save::backfill_rushmore(one.db);
  save::backfill_rivalries(one.db);
  save::backfill_rushmore(two.db);
  save::backfill_rivalries(two.db);
  EXPECT_EQ(test::history_tables(one.db), test::history_tables(two.db));
}

TEST(HistoryClose, ARolledBackCloseLeavesTheFourTablesUnchanged) {
  test::HistoryLeague h;
  h.add_drawn_history(kSeed, 2027, 2030);
  close_year_by_year(h.db, 2027, 2029);
  const std::string before = test::history_tables(h.db);
  const engine::history::CandidatePool pool = build_rushmore_candidates(h.db);
  {
    db::Transaction transaction(h.db);
    carve_rushmore_scopes(
        transaction, 2030,
        engine::history::score_rushmore_candidates(pool.seasons, pool.careers, 2030));
    update_rivalries(transaction, 2030);
    ASSERT_NE(test::history_tables(h.db), before);  // the close did write
  }
  EXPECT_EQ(test::history_tables(h.db), before);
}

TEST(HistoryClose, WithOneSeasonYearTheBackfillsWriteHeatOnly) {
  test::HistoryLeague h;
  h.add_drawn_history(kSeed, 2027, 2027);
  save::backfill_rushmore(h.db);
  save::backfill_rivalries(h.db);
  EXPECT_EQ(count(h.db, "rushmore_faces") + count(h.db, "rushmore_events"), 0);
  EXPECT_EQ(count(h.db, "rivalries"), 0);
  EXPECT_EQ(count(h.db, "rivalry_heat"), 6);  // every pair of the four programs met
}

TEST(HistoryClose, ExistingRecordsBlockTheirBackfill) {
  test::HistoryLeague h;
  h.add_drawn_history(kSeed, 2027, 2030);
  // One event anywhere means the mountains were kept: nothing is carved.
  h.builder.add(league::RushmoreEvent{.scope = "national", .scope_id = 0, .player_id = 10046});
  save::backfill_rushmore(h.db);
  EXPECT_EQ(count(h.db, "rushmore_faces"), 0);
  EXPECT_EQ(count(h.db, "rushmore_events"), 1);

  // Rivalries without heat: the heat is rebuilt, the rivalries stay as they are.
  h.builder.add(league::Rivalry{.program_a = 20, .program_b = 21, .since = 2019, .heat = 1.5});
  save::backfill_rivalries(h.db);
  EXPECT_EQ(count(h.db, "rivalry_heat"), 6);
  EXPECT_EQ((test::rows_of<std::int64_t, std::int64_t, std::int64_t>(
                h.db, "SELECT program_a, program_b, since FROM rivalries")),
            (std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>{{20, 21, 2019}}));

  // Heat rows block the rivalry backfill altogether.
  h.db.exec("DELETE FROM rivalries; UPDATE rivalry_heat SET weight = 0.5");
  save::backfill_rivalries(h.db);
  EXPECT_EQ(count(h.db, "rivalries"), 0);
  EXPECT_EQ(h.db.query_int("SELECT COUNT(*) FROM rivalry_heat WHERE weight = 0.5"), 6);
}

TEST(HistoryClose, BeforeAnyCloseNothingIsWritten) {
  test::HistoryLeague h;
  h.builder.add(league::Game{
      .id = 1, .year = 2027, .home_id = 10, .away_id = 11, .home_runs = 1, .away_runs = 0});
  {
    db::Transaction transaction(h.db);
    update_rivalries(transaction, 2027);
    transaction.commit();
  }
  save::backfill_rushmore(h.db);
  save::backfill_rivalries(h.db);
  EXPECT_EQ(test::history_tables(h.db), "--\n--\n--\n");
}

TEST(HistoryClose, ARivalryKeepsItsSinceWhileItsRunLasts) {
  test::HistoryLeague h;
  auto write = [&](std::int64_t year, std::vector<engine::history::PairHeat> picks) {
    db::Transaction transaction(h.db);
    write_rivalries(transaction, year, picks);
    transaction.commit();
    return test::rows_of<std::int64_t, std::int64_t, std::int64_t>(
        h.db, "SELECT program_a, program_b, since FROM rivalries ORDER BY program_a, program_b");
  };
  using Rows = std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>;
  EXPECT_EQ(write(2028, {{10, 11, 25.0, 6, 3}, {20, 21, 22.0, 7, 3}}),
            (Rows{{10, 11, 2028}, {20, 21, 2028}}));
  EXPECT_EQ(write(2029, {{10, 11, 30.0, 8, 4}}), (Rows{{10, 11, 2028}}));
  EXPECT_EQ(h.db.query_int("SELECT CAST(heat AS INTEGER) FROM rivalries"), 30);
  EXPECT_EQ(write(2030, {{10, 11, 31.0, 8, 4}, {20, 21, 24.0, 9, 4}}),
            (Rows{{10, 11, 2028}, {20, 21, 2030}}));
}

}  // namespace
}  // namespace app::history
