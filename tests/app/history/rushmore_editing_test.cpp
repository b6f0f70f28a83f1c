// rushmore_pick and rushmore_unpick through the dispatcher.
#include <string>
#include <vector>

#include "app/db/sql_text.hpp"
#include "app/history/carve_rushmore.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "engine/history/rushmore_scoring.hpp"
#include "tests/app/history/history_league.hpp"
#include "tests/app/history/mountain_league.hpp"
#include "tests/support/table_text.hpp"

namespace app::history {
namespace {

using namespace test::league;

// Each face is one line of player, year and picking coach, with ∅ for a null coach. Rows are
// sorted by player id, not by rank, so the expected text doesn't depend on the scores.
std::string faces_of_alder(db::Connection& connection) {
  return test::table_text(connection,
                          "SELECT player_id, year, picked_by FROM rushmore_faces WHERE scope = "
                          "'program' AND scope_id = 10 ORDER BY player_id");
}

// The saved league starts with four events, so a rowid of 4 skips them and leaves what the test
// wrote. Sorting by rowid gives the order of writing, which matters when one command writes
// several arrivals.
std::string events_after(db::Connection& connection, std::int64_t rowid) {
  return test::table_text(
      connection, db::join_sql("SELECT year, scope, scope_id, player_id, replaced_id, picked_by "
                               "FROM rushmore_events WHERE rowid > ",
                               std::to_string(rowid), " ORDER BY rowid"));
}

TEST(RushmoreEditing, RefusalsInOrderWriteNothing) {
  struct Case {
    const char* name;
    const char* command;
    Json args;
    const char* setup_sql;
    const char* error;
  };
  // Player 999 has no career here, so the head coach case also shows that the coach is checked
  // before the career. Naming 101 to replace 101 is refused although a place is still free. The
  // saved league has three faces, so the four-face case adds 105 first, and its null replaceId
  // counts as naming nobody.
  const std::vector<Case> cases = {
      {"no program",
       "rushmore_pick",
       {{"playerId", 101}},
       "UPDATE game SET user_program_id = NULL",
       "choose a program first"},
      {"no program",
       "rushmore_unpick",
       {{"playerId", 104}},
       "UPDATE game SET user_program_id = NULL",
       "choose a program first"},
      {"no head coach",
       "rushmore_pick",
       {{"playerId", 999}},
       "UPDATE coaches SET role = 'assistant'",
       "only your current school's mountain can be edited"},
      {"no head coach",
       "rushmore_unpick",
       {{"playerId", 104}},
       "UPDATE coaches SET role = 'assistant'",
       "only your current school's mountain can be edited"},
      {"not his program's career",
       "rushmore_pick",
       {{"playerId", 999}},
       "",
       "he didn't finish a career here"},
      {"career not over",
       "rushmore_pick",
       {{"playerId", 101}},
       "UPDATE players SET status = 'rostered', hs_class = 2027 WHERE id = 101",
       "he didn't finish a career here"},
      {"on the mountain",
       "rushmore_pick",
       {{"playerId", 102}, {"replaceId", 102}},
       "",
       "he's already on the mountain"},
      {"replacing a non-face",
       "rushmore_pick",
       {{"playerId", 101}, {"replaceId", 101}},
       "",
       "that player isn't on the mountain"},
      {"four faces, none named",
       "rushmore_pick",
       {{"playerId", 101}, {"replaceId", nullptr}},
       "INSERT INTO rushmore_faces VALUES ('program', 10, 105, 2028, NULL)",
       "choose a face to replace"},
      {"an automatic face", "rushmore_unpick", {{"playerId", 102}}, "", "that face wasn't picked"},
      {"not on the mountain",
       "rushmore_unpick",
       {{"playerId", 101}},
       "",
       "that face wasn't picked"},
  };
  for (const Case& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = test::open_mountain_save(context);
    if (*c.setup_sql) connection.exec(c.setup_sql);
    // Taken after the setup statement, so a difference can only come from the refused command.
    const std::string before = test::history_tables(connection);
    EXPECT_EQ(test::call_error(context, c.command, c.args), c.error) << c.name;
    EXPECT_EQ(test::history_tables(connection), before) << c.name;
  }
}

TEST(RushmoreEditing, APickTakesAFreePlaceOrReplacesAFace) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  EXPECT_TRUE(test::call(context, "rushmore_pick", {{"playerId", 107}}).is_null());
  // The pick fills the fourth place, is stamped with the year 2030 and holds the picking coach's
  // id, 1. The other faces keep their own years and coaches.
  EXPECT_EQ(faces_of_alder(connection), "102|2028|∅\n104|2029|1\n107|2030|1\n108|2029|2\n")
      << "a non-qualifying career may be picked";
  EXPECT_EQ(events_after(connection, 4), "2030|program|10|107|∅|1\n");
  EXPECT_EQ(test::call_error(context, "rushmore_pick", {{"playerId", 101}}),
            "choose a face to replace");

  // With four faces a replacement must be named. Face 102 goes, 101 takes the place, and the event
  // records 102 as the replaced player.
  test::call(context, "rushmore_pick", {{"playerId", 101}, {"replaceId", 102}});
  EXPECT_EQ(faces_of_alder(connection), "101|2030|1\n104|2029|1\n107|2030|1\n108|2029|2\n");
  EXPECT_EQ(events_after(connection, 5), "2030|program|10|101|102|1\n");
}

TEST(RushmoreEditing, APlayerReplacedByAPickIsNeverCarvedBack) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  test::call(context, "rushmore_pick", {{"playerId", 101}, {"replaceId", 102}});
  // The year-end carving of 2030: one free place; 102 and 103 are the best qualifying careers
  // off the mountain, but both were displaced by picks.
  {
    // Carving leaves the picks 101, 104 and 108 alone and has one place to fill. Both 102 and 103
    // rank ahead of 105 but are passed over, so 105 comes in with no coach. The carving works
    // inside the caller's transaction, which is why the commit is made here.
    db::Transaction transaction(connection);
    const engine::history::CandidatePool pool = build_rushmore_candidates(connection);
    carve_rushmore_scopes(
        transaction, 2030,
        engine::history::score_rushmore_candidates(pool.seasons, pool.careers, 2030));
    transaction.commit();
  }
  EXPECT_EQ(faces_of_alder(connection), "101|2030|1\n104|2029|1\n105|2030|∅\n108|2029|2\n");
  // He can still be picked back, which ends the bar.
  test::call(context, "rushmore_pick", {{"playerId", 102}, {"replaceId", 105}});
  // The new pick gives 102 a carving year of 2030, not his earlier 2028.
  EXPECT_EQ(faces_of_alder(connection), "101|2030|1\n102|2030|1\n104|2029|1\n108|2029|2\n");
}

TEST(RushmoreEditing, UnpickingAQualifyingFaceKeepsItWithItsYear) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  EXPECT_TRUE(test::call(context, "rushmore_unpick", {{"playerId", 104}}).is_null());
  // The re-carving keeps 104 (now automatic, still carved 2029) and fills the free place.
  EXPECT_EQ(faces_of_alder(connection), "101|2030|∅\n102|2028|∅\n104|2029|∅\n108|2029|2\n");
  // Only 101, the best qualifying career off the mountain, gets an event. Face 104 stayed where it
  // was, so losing the pick is not an arrival.
  EXPECT_EQ(events_after(connection, 4), "2030|program|10|101|∅|∅\n");
}

TEST(RushmoreEditing, UnpickingANonQualifierRemovesItAndTheArrivalNamesIt) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  test::call(context, "rushmore_unpick", {{"playerId", 108}});
  // Player 108 has 2.999 WAR, just under the 3.0 needed, so without the pick he has no claim. Two
  // places are then free: 101 ranks higher, comes first and names 108 as replaced, and 105 fills
  // the other with nobody named. Player 103 would rank ahead of 105 but was displaced by a pick.
  EXPECT_EQ(faces_of_alder(connection), "101|2030|∅\n102|2028|∅\n104|2029|1\n105|2030|∅\n");
  EXPECT_EQ(events_after(connection, 4), "2030|program|10|101|108|∅\n2030|program|10|105|∅|∅\n");
}

TEST(RushmoreEditing, AFailedWriteRollsBack) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  // A temporary trigger in SQLite is seen only by the connection that made it, so this works
  // because the commands run on the same connection. The unpick reaches the trigger too, since
  // removing 108 brings in 101 with an event. When the event insert aborts, any change to the
  // faces must go as well, which the comparison of the tables checks.
  connection.exec(
      "CREATE TEMP TRIGGER no_events BEFORE INSERT ON rushmore_events "
      "BEGIN SELECT RAISE(ABORT, 'events are closed'); END");
  const std::string before = test::history_tables(connection);
  EXPECT_EQ(test::call_error(context, "rushmore_pick", {{"playerId", 101}, {"replaceId", 102}}),
            "database error: events are closed");
  EXPECT_EQ(test::call_error(context, "rushmore_unpick", {{"playerId", 108}}),
            "database error: events are closed");
  EXPECT_EQ(test::history_tables(connection), before);
}

}  // namespace
}  // namespace app::history
