// The awards and league-year backfills of the upgrade pass: what a played season's close wrote,
// rebuilt from its player seasons, once.
#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/save/history_backfills.hpp"
#include "app/save/upgrade_save.hpp"
#include "tests/app/season/played_year.hpp"

namespace app::save {
namespace {

class AwardBackfills : public test::PlayedYear {
 protected:
  std::string award_tables() {
    db::Connection& db = connection();
    return test::table_text(db, "SELECT * FROM awards ORDER BY 1, 2, 3, 4, 5, 6, 7") +
           test::table_text(db, "SELECT * FROM award_finalists ORDER BY 1, 2, 3, 4, 5, 6") +
           test::table_text(db, "SELECT * FROM coach_awards ORDER BY 1, 2, 3, 4, 5") +
           test::table_text(db, "SELECT * FROM league_years ORDER BY year") +
           test::table_text(db, "SELECT * FROM season_bests ORDER BY 1, 2") +
           test::table_text(db,
                            "SELECT player_id, year, program_id, war, war_fld, war_arm, war_frm "
                            "FROM player_seasons ORDER BY 1, 2, 3");
  }
};

TEST_F(AwardBackfills, RebuildWhatTheSeasonCloseWroteAndThenFindNothingToDo) {
  play_until("postseason_wrap|2027");
  const std::string closed = award_tables();
  ASSERT_GT(count("SELECT COUNT(*) FROM awards WHERE kind = 'silver_slugger'"), 0);
  ASSERT_GT(count("SELECT COUNT(*) FROM award_finalists"), 0);
  ASSERT_GT(count("SELECT COUNT(*) FROM coach_awards"), 0);

  connection().exec("DELETE FROM awards; DELETE FROM award_finalists; DELETE FROM coach_awards");
  upgrade_save(connection());
  EXPECT_EQ(award_tables(), closed);

  connection().exec(
      "DELETE FROM league_years; DELETE FROM season_bests; "
      "UPDATE player_seasons SET war = 0, war_fld = 0, war_arm = 0, war_frm = 0");
  upgrade_save(connection());
  EXPECT_EQ(award_tables(), closed);

  upgrade_save(connection());
  EXPECT_EQ(award_tables(), closed) << "a second pass writes nothing";

  // Finalists and position awards of a year that still has its other awards.
  connection().exec(
      "DELETE FROM award_finalists; "
      "DELETE FROM awards WHERE kind IN ('gold_glove', 'silver_slugger')");
  backfill_awards(connection());
  EXPECT_EQ(award_tables(), closed);
}

// Each backfill commits on its own: one that fails leaves the earlier ones written.
TEST_F(AwardBackfills, AFailingLaterBackfillKeepsTheEarlierOnes) {
  play_until("postseason_wrap|2027");
  const std::string closed = award_tables();
  connection().exec("DELETE FROM awards; DROP TABLE rivalry_heat");
  EXPECT_THROW(upgrade_save(connection()), AppError);
  EXPECT_EQ(award_tables(), closed);
}

}  // namespace
}  // namespace app::save
