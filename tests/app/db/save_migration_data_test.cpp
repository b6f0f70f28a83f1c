/*
 * Checks that the data in an old save file comes through the schema migrations with the right
 * values. Each test builds a file at an old schema version in a temporary folder, fills it with
 * raw SQL, reopens it with open_save_db and compares rows or store totals with sums worked out by
 * hand. The script of version 42 also feeds the tests of versions 43, 44 and 45, so a changed
 * number there moves the expectations of four tests. Its rows mix a closed year with the year in
 * play, to show which of the two a migration sums.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/db/open_save_db.hpp"
#include "app/results/team_totals_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::db {
namespace {

using testing::TempDir;

// Writes a save file at schema version `version` holding `rows`, as an older build left it.
void make_old_save(const std::string& path, int version, const char* rows) {
  // This connection is local, so it is gone before the caller opens the same file again. A failed
  // assertion returns from this function only: the calling test goes on, with a save that lacks
  // its rows.
  Connection old = open_save_connection(path);
  apply_migrations(old, version);
  ASSERT_EQ(schema_version(old), version);
  old.exec(rows);
}

using test::rows_of;

using Int = std::int64_t;
using Text = std::string;
using MaybeInt = std::optional<std::int64_t>;
using MaybeText = std::optional<std::string>;

// Version 12: a save in 2030 with one closed season (2029), box lines of 2029 and of
// the open 2030 season, facilities and a lineup card of the first layout.
constexpr const char* kVersion12Rows = R"sql(
INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N'), (2, 'South', 'S');
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit)
VALUES (1, 1, 'Alder', 'Ants', 'Austin', 'TX', 30.2, -97.7, 50, 35),
       (2, 2, 'Birch', 'Bees', 'Boise', 'ID', 43.6, -116.2, 40, 35);
INSERT INTO game (id, name, seed, created_at, year, phase, user_program_id)
VALUES (1, 'Old career', 9, '2027-03-01 10:00:00', 2030, 'regular_season', 1);
INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting)
VALUES (1, 1, 'Ann', 'Ash', 'head', 50), (2, NULL, 'Ben', 'Bay', 'assistant', 40);
INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                     hs_class, hometown, home_state, home_lat, home_lon)
VALUES (1, 1, 'rostered', 'Cal', 'Cole', 'SS', 'R', 'R', 2027, 'Dallas', 'TX', 32.8, -96.8),
       (2, 1, 'rostered', 'Dan', 'Dale', 'SP', 'L', 'L', 2027, 'Eugene', 'OR', 44.1, -123.1),
       (3, 2, 'rostered', 'Eli', 'Esk', '2B', 'S', 'R', 2028, 'Fresno', 'CA', 36.7, -119.8),
       (4, 2, 'rostered', 'Fay', 'Fir', 'RP', 'R', 'R', 2028, 'Gary', 'IN', 41.6, -87.3);
INSERT INTO facilities (program_id, kind, level)
VALUES (1, 'stadium', 2), (1, 'clubhouse', 1), (1, 'indoor', 0), (1, 'dev_center', 3), (1, 'field', 1),
       (2, 'stadium', 1);
INSERT INTO lineup_cards VALUES (1, 'order', 1, 1, 'SS'), (1, 'rotation', 1, 2, NULL), (1, 'closer', 1, 2, NULL);
INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs)
VALUES (1, 2029, 0, 'regular', 1, 2, 3, 2), (2, 2029, 1, 'regular', 2, 1, 1, 4), (3, 2030, 0, 'regular', 1, 2, 5, 0);
INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, hr,
                           rbi, bb, so, hbp, sb, cs, sf)
VALUES (1, 1, 1, 1, 'SS', 4, 4, 1, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0),
       (2, 1, 1, 1, 'SS', 5, 4, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0),
       (3, 1, 1, 1, 'SS', 3, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0),
       (1, 2, 1, 9, '', 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
       (1, 3, 2, 2, '2B', 4, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0),
       (2, 3, 2, 2, 'LF', 3, 3, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr, decision)
VALUES (1, 2, 1, 0, 18, 24, 90, 5, 2, 2, 1, 6, 1, 0, 'W'),
       (2, 2, 1, 0, 21, 27, 95, 4, 1, 1, 2, 7, 2, 0, 'W'),
       (3, 2, 1, 0, 27, 30, 110, 3, 0, 0, 0, 9, 5, 0, 'W');
INSERT INTO player_seasons (player_id, year, program_id, g, pa, p_g, p_outs)
VALUES (1, 2029, 1, 2, 9, 0, 0), (2, 2029, 1, 1, 1, 2, 39), (3, 2029, 2, 2, 7, 0, 0), (4, 2029, 2, 0, 0, 3, 9);
INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, prestige_after)
VALUES (1, 2029, 30, 20, 15, 9, 2, 'regional', 48, 50), (2, 2029, 22, 28, 10, 14, 5, 'none', 41, 40);
)sql";

// The expected facility ages fit (7 * program + character code of the kind's first letter) mod 18.
// For the stadium of program 1 that is 7 + 115 = 122, which leaves 14, so it opened in 2030 - 14 =
// 2016. For program 2 it is 14 + 115 = 129, which leaves 3, so 2027.
TEST(SaveMigrationData, Version12SaveGainsFacilityAgesFieldingAndTheLaterFills) {
  // Declared before the connection, so it is destroyed after it: the folder goes only once the
  // save is no longer in use.
  TempDir dir;
  const std::string path = dir.file("v12.sqlite");
  // Game 3 is the only one of 2030, and its numbers must stay out of the 2029 sums. Player 1 has 4
  // + 5 = 9 plate appearances at shortstop, without the 3 of game 3. Pitcher 2 hit 1 + 2 = 3
  // batters, without the 5 of game 3. Player 4 has a season row with three pitching games but no
  // pitching lines, so his count is 0.
  make_old_save(path, 12, kVersion12Rows);
  Connection save = open_save_db(path);
  // Stops the test here if the file is not at the current version, since the queries below read
  // tables and columns that the later migrations bring.
  ASSERT_EQ(schema_version(save), kSaveSchemaVersion);

  // Ages 0 to 17 spread by program and the first letter of the kind, from the 2030 game year.
  EXPECT_EQ((rows_of<Int, Text, Int>(
                save, "SELECT program_id, kind, opened_year FROM facilities ORDER BY 1, 2")),
            (std::vector<std::tuple<Int, Text, Int>>{{1, "clubhouse", 2014},
                                                     {1, "dev_center", 2013},
                                                     {1, "field", 2029},
                                                     {1, "indoor", 2026},
                                                     {1, "stadium", 2016},
                                                     {2, "stadium", 2027}}));

  // The card survives its rebuild unchanged and now takes a setup man.
  EXPECT_EQ(
      (rows_of<Int, Text, Int, Int, MaybeText>(save, "SELECT * FROM lineup_cards ORDER BY kind")),
      (std::vector<std::tuple<Int, Text, Int, Int, MaybeText>>{
          {1, "closer", 1, 2, std::nullopt},
          {1, "order", 1, 1, "SS"},
          {1, "rotation", 1, 2, std::nullopt}}));
  // Has to follow the query above, which expects exactly three cards; run earlier, this row would
  // be a fourth.
  save.exec("INSERT INTO lineup_cards VALUES (1, 'setup', 1, 2, NULL)");

  // Fielding of the closed season only, per position, leaving out the line without one.
  EXPECT_EQ(
      (rows_of<Int, Int, Int, Text, Int, Int, Int>(
          save,
          "SELECT player_id, year, program_id, position, g, pa, outs + po + a + e + oaa + fld + "
          "rng + arm + frm "
          "FROM player_fielding ORDER BY 1, 4")),
      (std::vector<std::tuple<Int, Int, Int, Text, Int, Int, Int>>{
          {1, 2029, 1, "SS", 2, 9, 0}, {3, 2029, 2, "2B", 1, 4, 0}, {3, 2029, 2, "LF", 1, 3, 0}}));

  // Batters hit in that season's surviving lines, for pitchers only.
  EXPECT_EQ((rows_of<Int, Int>(save, "SELECT player_id, p_hbp FROM player_seasons ORDER BY 1")),
            (std::vector<std::tuple<Int, Int>>{{1, 0}, {2, 3}, {3, 0}, {4, 0}}));

  // The optional type tells a null from an empty string: rules and naming must be null, while
  // universe gets a text.
  EXPECT_EQ(
      (rows_of<MaybeText, MaybeText, MaybeText>(save, "SELECT universe, rules, naming FROM game")),
      (std::vector<std::tuple<MaybeText, MaybeText, MaybeText>>{
          {"Real World 2027", std::nullopt, std::nullopt}}));
  // The season rows were inserted without a conference. The expected ids are the ones their
  // programs hold, and the two differ, so one fixed value for both rows would fail.
  EXPECT_EQ(
      (rows_of<Int, MaybeInt>(save, "SELECT program_id, conference_id FROM seasons ORDER BY 1")),
      (std::vector<std::tuple<Int, MaybeInt>>{{1, 1}, {2, 2}}));
  // Both coaches get the game year as debut, including coach 2, who has no program.
  EXPECT_EQ(
      (rows_of<Int, Int, MaybeInt>(save, "SELECT id, original, debut FROM coaches ORDER BY 1")),
      (std::vector<std::tuple<Int, Int, MaybeInt>>{{1, 1, 2030}, {2, 1, 2030}}));
}

// Version 25: booster money still held per facility and as each budget's held share.
constexpr const char* kVersion25Rows = R"sql(
INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N');
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit, reserves)
VALUES (1, 1, 'Alder', 'Ants', 'Austin', 'TX', 30.2, -97.7, 50, 35, 1000),
       (2, 1, 'Birch', 'Bees', 'Boise', 'ID', 43.6, -116.2, 40, 35, 500),
       (3, 1, 'Cedar', 'Cats', 'Cary', 'NC', 35.8, -78.8, 30, 35, 0);
INSERT INTO game (id, name, seed, created_at, year, phase) VALUES (1, 'Old', 9, '2027-03-01 10:00:00', 2030, 'preseason');
INSERT INTO restricted_funds VALUES (1, 'stadium', 300), (1, 'field', 200), (3, 'indoor', 50);
INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, university,
                     salaries, scholarships, upkeep, travel, projects, restricted)
VALUES (1, 2028, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 30),
       (1, 2029, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 40, 120),
       (2, 2029, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 0);
)sql";

// Program 1 holds two funds, program 2 none, and program 3 one fund but no budget row, so the
// reserves are checked with several, zero and one row to add.
TEST(SaveMigrationData, Version25SaveMovesHeldBoosterMoneyIntoReservesAndProjects) {
  TempDir dir;
  const std::string path = dir.file("v25.sqlite");
  make_old_save(path, 25, kVersion25Rows);
  Connection save = open_save_db(path);

  // Program 1 ends at 1000 + 300 + 200 = 1500 and program 3 at 0 + 50 = 50. Program 2 must keep
  // its 500 and not turn null for want of a fund.
  EXPECT_EQ((rows_of<Int, Int>(save, "SELECT id, reserves FROM programs ORDER BY 1")),
            (std::vector<std::tuple<Int, Int>>{{1, 1500}, {2, 500}, {3, 50}}));
  // Each budget's held share is added to its own projects: 0 + 30 = 30, 40 + 120 = 160 and 10 + 0
  // = 10.
  EXPECT_EQ((rows_of<Int, Int, Int>(
                save, "SELECT program_id, year, projects FROM budgets ORDER BY 1, 2")),
            (std::vector<std::tuple<Int, Int, Int>>{{1, 2028, 30}, {1, 2029, 160}, {2, 2029, 10}}));
  // Looks in the catalog, because a query on the dropped table itself would be an error and not a
  // count of 0.
  EXPECT_EQ(save.query_int("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'restricted_funds'"),
            0);
  EXPECT_EQ(
      save.query_int("SELECT COUNT(*) FROM pragma_table_info('budgets') WHERE name = 'restricted'"),
      0);
}

// Version 34: a ranked recruit class, one recruit unranked.
constexpr const char* kVersion34Rows = R"sql(
INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                     hs_class, hometown, home_state, home_lat, home_lon, national_rank, position_rank)
VALUES (1, NULL, 'recruit', 'Cal', 'Cole', 'SS', 'R', 'R', 2030, 'Dallas', 'TX', 32.8, -96.8, 7, 2),
       (2, NULL, 'recruit', 'Dan', 'Dale', 'C', 'R', 'R', 2030, 'Eugene', 'OR', 44.1, -123.1, NULL, NULL),
       (3, NULL, 'recruit', 'Eli', 'Esk', 'SP', 'L', 'L', 2030, 'Fresno', 'CA', 36.7, -119.8, 1, 1);
)sql";

TEST(SaveMigrationData, Version34SaveFreezesTheRankedPositionOfRecruits) {
  TempDir dir;
  const std::string path = dir.file("v34.sqlite");
  make_old_save(path, 34, kVersion34Rows);
  Connection save = open_save_db(path);
  // Player 2 plays catcher but has no rank, so his frozen position stays null. In these rows both
  // ranks are set or both are null, so the test does not tell which of them decides.
  EXPECT_EQ((rows_of<Int, MaybeText>(save, "SELECT id, recruit_position FROM players ORDER BY 1")),
            (std::vector<std::tuple<Int, MaybeText>>{{1, "SS"}, {2, std::nullopt}, {3, "SP"}}));
}

// Version 42: box lines of the closed 2029 and of 2030, the year in play, over two days.
constexpr const char* kVersion42Rows = R"sql(
INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N');
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit)
VALUES (1, 1, 'Alder', 'Ants', 'Austin', 'TX', 30.2, -97.7, 50, 35),
       (2, 1, 'Birch', 'Bees', 'Boise', 'ID', 43.6, -116.2, 40, 35);
INSERT INTO game (id, name, seed, created_at, year, phase, user_program_id)
VALUES (1, 'Old career', 9, '2027-03-01 10:00:00', 2030, 'regular_season', 1);
INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                     hs_class, hometown, home_state, home_lat, home_lon)
VALUES (1, 1, 'rostered', 'Cal', 'Cole', 'SS', 'R', 'R', 2027, 'Dallas', 'TX', 32.8, -96.8),
       (2, 2, 'rostered', 'Dan', 'Dale', 'SP', 'L', 'L', 2027, 'Eugene', 'OR', 44.1, -123.1);
INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs)
VALUES (1, 2029, 3, 'regular', 1, 2, 3, 2), (2, 2030, 3, 'regular', 1, 2, 5, 0),
       (3, 2030, 5, 'conference', 2, 1, 1, 4);
INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles,
                           triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, fld, arm)
VALUES (1, 1, 1, 1, 'SS', 4, 4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 27, 500, 0),
       (2, 1, 1, 1, 'SS', 5, 4, 1, 2, 1, 0, 1, 2, 1, 0, 0, 1, 0, 0, 27, 1250, 250),
       (3, 1, 1, 1, 'DH', 4, 3, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so,
                            hbp, hr, decision, def)
VALUES (1, 2, 2, 0, 24, 30, 100, 6, 3, 3, 1, 5, 0, 1, 'L', 0),
       (2, 2, 2, 0, 24, 30, 100, 6, 5, 4, 1, 5, 0, 1, 'L', -750),
       (3, 2, 2, 0, 27, 31, 105, 3, 1, 1, 2, 9, 1, 0, 'W', 1500);
INSERT INTO player_seasons (player_id, year, program_id, g, pa) VALUES (1, 2029, 1, 1, 4);
)sql";

// Game 1 of 2029 and game 2 of 2030 share day number 3. A sum grouped by day without regard to the
// year would mix them and show up in the totals.
TEST(SaveMigrationData, Version42SaveSumsTheDaysOfTheYearInPlayOnce) {
  TempDir dir;
  const std::string path = dir.file("v42.sqlite");
  make_old_save(path, 42, kVersion42Rows);
  Connection save = open_save_db(path);

  // The closed year's days are not summed: its totals come from its season rows.
  EXPECT_EQ((rows_of<Int, Int>(save, "SELECT year, day FROM league_days ORDER BY 1, 2")),
            (std::vector<std::tuple<Int, Int>>{{2030, 3}, {2030, 5}}));
  // Only games 2 and 3 belong to 2030, so each total below is the sum of two box lines.
  const engine::stats::LeagueTotals totals = stats::in_play_totals(save, 2030);
  // Plate appearances are 5 + 4 = 9, at bats 4 + 3 = 7 and hits 2 + 1 = 3.
  EXPECT_EQ(totals.batting, (engine::stats::Batting{9, 7, 3, 1, 0, 1, 1, 1, 1, 0}));
  // Outs are 24 + 27 = 51, runs 5 + 1 = 6, earned runs 4 + 1 = 5 and strikeouts 5 + 9 = 14. The
  // lines store def in thousandths: -750 + 1500 = 750 is read back as 0.75.
  EXPECT_EQ(totals.pitching, (engine::stats::Pitching{2, 2, 51, 6, 5, 1, 3, 1, 14, 0.75}));
  // One player's two positions stay apart, and the vector comparison also fixes their order. The
  // shortstop's stored 1250 and 250 come back as 1.25 and 0.25.
  EXPECT_EQ(totals.fielding,
            (std::vector<engine::stats::Fielding>{
                {engine::Position::DesignatedHitter, 4, 0, 0.0, 0.0, 0.0, 0.0, 0.0},
                {engine::Position::Shortstop, 5, 27, 0.0, 1.25, 0.0, 0.25, 0.0}}));
  // Each program's batting sums of the year in play, every stage; none of the closed year.
  EXPECT_EQ(stats::program_batting_totals(save, 2030),
            (std::unordered_map<std::int64_t, stats::ProgramBatting>{{1, {3, 1, 1}}}));
  // Game 1 does have a batting line in 2029, so an empty result means the closed year was left
  // out, not that there was nothing to sum.
  EXPECT_TRUE(stats::program_batting_totals(save, 2029).empty());
}

// Runs the same box lines as the version 42 test, with 2030 closed as well.
TEST(SaveMigrationData, Version43SaveSumsTheProgramDaysOfTheShownYearEvenWhenClosed) {
  // The game row's year is closed (the offseason after its close) and still shown.
  TempDir dir;
  const std::string path = dir.file("v43.sqlite");
  // The added season row is what closes 2030 here, as the game row still says 2030 and regular
  // season. Its 2 games and 9 plate appearances match the box lines of games 2 and 3.
  const std::string rows = std::string(kVersion42Rows) +
                           "INSERT INTO player_seasons (player_id, year, program_id, g, pa) "
                           "VALUES (1, 2030, 1, 2, 9);";
  // Each insert in the shared script names its columns, so it still runs on tables that have
  // gained columns with defaults since version 42.
  make_old_save(path, 43, rows.c_str());
  Connection save = open_save_db(path);
  // Hits are 2 + 1 = 3, with one home run and one stolen base, the same as for a year still open.
  // Program 2 has no batting line and so no entry.
  EXPECT_EQ(stats::program_batting_totals(save, 2030),
            (std::unordered_map<std::int64_t, stats::ProgramBatting>{{1, {3, 1, 1}}}));
  EXPECT_TRUE(stats::program_batting_totals(save, 2029).empty());
}

TEST(SaveMigrationData, Version44SaveSumsItsProgramDaysAgainWithTheTeamColumns) {
  // Version 44 kept hits, home runs and stolen bases only, for the year in play.
  TempDir dir;
  const std::string path = dir.file("v44.sqlite");
  // These rows agree with the box lines but lack program 2 and the other columns. If the migration
  // added its new sums to them, day 3 would show 4 hits and not 2.
  const std::string rows = std::string(kVersion42Rows) +
                           "INSERT INTO program_days (year, program_id, day, h, hr, sb) "
                           "VALUES (2030, 1, 3, 2, 1, 1), (2030, 1, 5, 1, 0, 0);";
  make_old_save(path, 44, rows.c_str());
  Connection save = open_save_db(path);

  // Program 2 only pitched: its rows bat in no game.
  EXPECT_EQ(
      (rows_of<Int, Int, Int, Int, Int, Int, Int>(
          save,
          "SELECT year, program_id, day, games, ab, h, p_outs FROM program_days "
          "ORDER BY 1, 2, 3")),
      (std::vector<std::tuple<Int, Int, Int, Int, Int, Int, Int>>{{2030, 1, 3, 1, 4, 2, 0},
                                                                  {2030, 1, 5, 1, 3, 1, 0},
                                                                  {2030, 2, 3, 0, 0, 0, 24},
                                                                  {2030, 2, 5, 0, 0, 0, 27}}));
  // Compares the loaded totals with a fresh sum over the box lines, so a column that the migration
  // filled wrongly shows up as a difference.
  EXPECT_EQ(results::load_team_totals(save, 2030), results::team_totals_from_lines(save, 2030));
  // A fixed number, 24 + 27, so that two results that are wrong in the same way do not pass. at()
  // throws if program 2 is missing.
  EXPECT_EQ(results::load_team_totals(save, 2030).at(2).outs, 51);
  // The closed year was never summed by day: its team totals come from its box lines.
  EXPECT_EQ(results::load_team_totals(save, 2029).size(), 2u);
  EXPECT_EQ(results::load_team_totals(save, 2029), results::team_totals_from_lines(save, 2029));
  // The older reader of these rows must still give the same sums after they were rebuilt.
  EXPECT_EQ(stats::program_batting_totals(save, 2030),
            (std::unordered_map<std::int64_t, stats::ProgramBatting>{{1, {3, 1, 1}}}));
}

TEST(SaveMigrationData, Version45SaveSumsThePlayersOfTheYearInPlayOnce) {
  TempDir dir;
  const std::string path = dir.file("v45.sqlite");
  make_old_save(path, 45, kVersion42Rows);
  Connection save = open_save_db(path);

  // Batting by the position of each line; none of the closed year.
  EXPECT_EQ((rows_of<Int, Int, Text, Int, Int, Int, Int, Int>(
                save,
                "SELECT year, player_id, position, g, pa, h, fo, fld FROM player_year_batting "
                "ORDER BY 1, 2, 3")),
            (std::vector<std::tuple<Int, Int, Text, Int, Int, Int, Int, Int>>{
                {2030, 1, "DH", 1, 4, 1, 0, 0}, {2030, 1, "SS", 1, 5, 2, 27, 1250}}));
  // The table keeps a row for each position, while the loader gives one line for each player: the
  // DH and SS rows of player 1 become 1 + 1 = 2 games and 4 + 5 = 9 plate appearances.
  const std::vector<engine::stats::SeasonStatLine> lines =
      stats::load_player_year_lines(save, 2030);
  // An assertion that ends the test, because the checks below index both elements.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].batting.g, 2u);
  EXPECT_EQ(lines[0].batting.pa, 9u);
  EXPECT_EQ(lines[1].player_id, 2);
  // Player 2 lost game 2 and won game 3, hence one of each and 24 + 27 = 51 outs.
  EXPECT_EQ(lines[1].pitching.g, 2u);
  EXPECT_EQ(lines[1].pitching.w, 1u);
  EXPECT_EQ(lines[1].pitching.l, 1u);
  EXPECT_EQ(lines[1].pitching.outs, 51u);
  // Again -750 + 1500 thousandths, compared with a small tolerance for rounding.
  EXPECT_DOUBLE_EQ(lines[1].pitching.def, 0.75);
  // Player 1 has a season row for 2029 as well as a box line, yet neither may appear here.
  EXPECT_TRUE(stats::load_player_year_lines(save, 2029).empty());
}

}  // namespace
}  // namespace app::db
