/*
 * Opens a new save file, fills it with a small valid league and runs a table of SQL writes against
 * it to pin which ones the schema refuses. Each case carries its SQL and either a fragment of the
 * expected error or a null pointer for a write that must pass. The cases share one database, so
 * each runs inside a savepoint that is rolled back before the next. They refer to the league's
 * rows by fixed ids, so changing those rows can alter what a case proves.
 */
#include <gtest/gtest.h>

#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace app::db {
namespace {

namespace league = test::league;

// A small valid league the cases write against: two conferences, three programs,
// a head coach at each of the first two, a rostered hitter, a recruit, a game and a bracket.
void add_league(Connection& connection) {
  // Rows go in with parents before children, because the save enforces foreign keys: the case with
  // a player of program 99 depends on that.
  test::LeagueBuilder builder(connection);
  builder.add({league::Conference{1, "North", "N"}, league::Conference{2, "South", "S"}});
  // Three programs let the invitation case repeat year, program and conference while the swap
  // program differs, 3 and then 2. The clash therefore cannot come from identical rows.
  builder.add({league::Program{1, 1, "Alder", "Ants", "Austin", "TX", 30.2, -97.7, 50, 35},
               league::Program{2, 2, "Birch", "Bees", "Boise", "ID", 43.6, -116.2, 40, 35},
               league::Program{3, 2, "Cedar", "Cats", "Cary", "NC", 35.8, -78.8, 30, 35}});
  builder.add(league::GameRow{.name = "Career", .user_program_id = 1});
  // With two coaches at two programs, the national award case can differ in coach and program and
  // still clash on year and rank.
  builder.add({league::Coach{1, 1, "Ann", "Ash", "head", 50},
               league::Coach{2, 2, "Ben", "Bay", "head", 60}});
  builder.add(league::Player{.id = 1, .program_id = 1, .contact = 500});
  // The recruit has id 2, which the pitch, scouting report and commitment cases name. He is also
  // the pitcher in the pitching line cases.
  builder.add(league::Player{.id = 2,
                             .status = "recruit",
                             .first_name = "Dan",
                             .last_name = "Dale",
                             .position = "SP",
                             .bats = "L",
                             .throws = "L",
                             .hs_class = 2027,
                             .hometown = "Eugene",
                             .home_state = "OR",
                             .home_lat = 44.1,
                             .home_lon = -123.1});
  // The batting, pitching and live game cases need game 1 to exist, or a foreign key could refuse
  // them instead of the rule under test.
  builder.add(league::Game{.id = 1, .home_id = 1, .away_id = 2});
  // The bracket cases are updates without a WHERE clause. On an empty table they would touch no
  // row, so no CHECK would run and the bad stage or format would seem allowed.
  builder.add(league::Bracket{.id = 1});
}

// The SQL may hold several statements. In the "second ..." cases the first row is valid and the
// second must be refused.
struct ConstraintCase {
  const char* name;
  std::string sql;
  const char* refusal;  // a fragment of SQLite's message, or nullptr when the write is allowed
};

std::vector<ConstraintCase> cases() {
  // The two pitches of week 2 differ in gain and busted, 3 and 0 against 0 and 1, so the
  // uniqueness must rest on the other columns.
  const std::string pitch =
      "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) ";
  // This is a complete statement ending in a semicolon, so joining it to itself inserts the same
  // line twice.
  const std::string batting =
      "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, "
      "doubles, triples, "
      "hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (1, 1, 1, 1, 'SS', 4, 4, 0, 1, 0, 0, 0, 0, 0, 1, "
      "0, 0, 0, 0);";
  // The text stops before the decision, which each case appends with the closing bracket. The
  // second line of a pair has NULL where the first has 'W', so a different decision does not make
  // it a new line.
  const std::string pitching =
      "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, "
      "er, bb, so, hbp, "
      "hr, decision) VALUES (1, 2, 1, 0, 27, 30, 100, 5, 1, 1, 2, 9, 0, 0, ";
  // A NULL conference marks a national award. SQLite's plain UNIQUE treats NULLs as distinct and
  // would accept two such rows, so the schema has to make them clash in another way, and the
  // national case guards that.
  const std::string coach_award =
      "INSERT INTO coach_awards (year, conference_id, rank, coach_id, program_id) ";
  // The outcome is left open at the end, so 'promoted' is the part the case varies.
  const std::string evaluation =
      "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, "
      "seasons, outcome) "
      "VALUES (1, 2027, 1, 0.5, 0.6, 3.0, 60, 1, ";
  // Range cases sit right at the edges: ratings 199 and 801 are refused while 200 and 800 pass,
  // and weeks 0 and 5 are both out. The allowed cases keep the schema from growing too strict, for
  // instance by limiting positions or requiring a backup on a depth chart. The refusal of 'high'
  // as a prestige depends on the table being STRICT; an ordinary SQLite table would store the text
  // in the integer column.
  return {
      // The game row.
      {"second game row", league::sql(league::GameRow{.id = 2, .name = "Other", .seed = 7}),
       "CHECK constraint failed"},
      {"game row without its year", "UPDATE game SET year = NULL",
       "NOT NULL constraint failed: game.year"},
      // People.
      {"rating 801", "UPDATE players SET contact = 801 WHERE id = 1", "CHECK constraint failed"},
      {"rating 199", "UPDATE players SET iq = 199 WHERE id = 2", "CHECK constraint failed"},
      {"ratings 200 and 800 are in range",
       "UPDATE players SET contact = 200, power = 800 WHERE id = 1", nullptr},
      {"unknown player status", "UPDATE players SET status = 'injured' WHERE id = 1",
       "CHECK constraint failed"},
      {"unknown batting side", "UPDATE players SET bats = 'B' WHERE id = 1",
       "CHECK constraint failed"},
      {"switch throwing", "UPDATE players SET throws = 'S' WHERE id = 1",
       "CHECK constraint failed"},
      {"position and potential are free text",
       "UPDATE players SET position = 'UT', potential = 'Z' WHERE id = 1", nullptr},
      {"unknown coach role", "UPDATE coaches SET role = 'coordinator' WHERE id = 1",
       "CHECK constraint failed"},
      {"text in an integer column", "UPDATE programs SET prestige = 'high' WHERE id = 1",
       "cannot store TEXT value in INTEGER column programs.prestige"},
      {"player of a program that does not exist",
       league::sql(league::Player{.program_id = 99,
                                  .first_name = "E",
                                  .last_name = "F",
                                  .position = "C",
                                  .hometown = "Gary",
                                  .home_state = "IN",
                                  .home_lat = 41.6,
                                  .home_lon = -87.3}),
       "FOREIGN KEY constraint failed"},
      // Recruiting.
      {"pitch in week 0", pitch + "VALUES (2027, 0, 2, 1, 1, 3, 0)", "CHECK constraint failed"},
      {"pitch in week 5", pitch + "VALUES (2027, 5, 2, 1, 1, 3, 0)", "CHECK constraint failed"},
      {"second pitch of a week",
       pitch + "VALUES (2027, 2, 2, 1, 1, 3, 0);" + pitch + "VALUES (2027, 2, 2, 1, 1, 0, 1)",
       "UNIQUE constraint failed"},
      {"scouting report in week 5",
       "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (2, 1, "
       "1, 2027, 5)",
       "CHECK constraint failed"},
      {"second scouting report in another year",
       "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (2, 1, "
       "1, 2027, 1);"
       "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (2, 1, "
       "1, 2028, 2)",
       "UNIQUE constraint failed"},
      {"second commitment",
       "INSERT INTO commitments VALUES (2, 1, 2027, 1); INSERT INTO commitments VALUES (2, 2, "
       "2027, 2)",
       "UNIQUE constraint failed"},
      // Games, brackets and cards.
      {"regular is no bracket stage", "UPDATE brackets SET stage = 'regular'",
       "CHECK constraint failed"},
      {"unknown bracket format", "UPDATE brackets SET format = 'round_robin'",
       "CHECK constraint failed"},
      {"unknown game stage", "UPDATE games SET stage = 'exhibition'", "CHECK constraint failed"},
      {"second batting line", batting + batting, "UNIQUE constraint failed"},
      {"unknown decision", pitching + "'H')", "CHECK constraint failed"},
      {"second pitching line", pitching + "'W');" + pitching + "NULL)", "UNIQUE constraint failed"},
      {"live game side 2", "INSERT INTO live_games VALUES (1, 2, '[]', '[]')",
       "CHECK constraint failed"},
      {"unknown lineup card kind", "INSERT INTO lineup_cards VALUES (1, 'bench', 1, 1, NULL)",
       "CHECK constraint failed"},
      {"setup man on the card", "INSERT INTO lineup_cards VALUES (1, 'setup', 1, 2, NULL)",
       nullptr},
      {"depth chart rest_below 101", "INSERT INTO depth_charts VALUES (1, 'SS', 1, 101)",
       "CHECK constraint failed"},
      {"depth chart for a pitcher", "INSERT INTO depth_charts VALUES (1, 'SP', 1, 50)",
       "CHECK constraint failed"},
      {"depth chart without a backup", "INSERT INTO depth_charts VALUES (1, 'C', NULL, 0)",
       nullptr},
      // Money and records.
      {"second facility of a kind",
       "INSERT INTO facilities (program_id, kind, level) VALUES (1, 'stadium', 1), (1, 'stadium', "
       "2)",
       "UNIQUE constraint failed"},
      {"second budget of a year",
       "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, "
       "camps, university, "
       "salaries, scholarships, upkeep, travel) VALUES (1, 2027, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), "
       "(1, 2027, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2)",
       "UNIQUE constraint failed"},
      {"second training pick of a rating",
       "INSERT INTO training VALUES (1, 2027, 'contact', 10), (1, 2027, 'contact', 5)",
       "UNIQUE constraint failed"},
      // Careers, awards and history.
      {"unknown evaluation outcome", evaluation + "'promoted')", "CHECK constraint failed"},
      {"unknown offer status", "INSERT INTO job_offers VALUES (2027, 2, 'maybe')",
       "CHECK constraint failed"},
      {"second offer from a program",
       "INSERT INTO job_offers (year, program_id) VALUES (2027, 2), (2027, 2)",
       "UNIQUE constraint failed"},
      {"second invitation from a conference",
       "INSERT INTO conference_invites (year, program_id, conference_id, from_conference_id, "
       "swap_id, exit_fee) "
       "VALUES (2027, 1, 2, 1, 3, 100), (2027, 1, 2, 1, 2, 200)",
       "UNIQUE constraint failed"},
      {"unknown invitation status",
       "INSERT INTO conference_invites VALUES (2027, 1, 2, 1, 3, 100, 'pending')",
       "CHECK constraint failed"},
      {"two national coach awards of one rank",
       coach_award + "VALUES (2027, NULL, 1, 1, 1);" + coach_award + "VALUES (2027, NULL, 1, 2, 2)",
       "UNIQUE constraint failed"},
      {"conference coach awards of one rank in two conferences",
       coach_award + "VALUES (2027, 1, 1, 1, 1);" + coach_award + "VALUES (2027, 2, 1, 2, 2)",
       nullptr},
      {"rivalry with the higher id first", "INSERT INTO rivalries VALUES (2, 1, 2027, 1.5)",
       "CHECK constraint failed"},
      {"rivalry of a program with itself", "INSERT INTO rivalries VALUES (1, 1, 2027, 1.5)",
       "CHECK constraint failed"},
      {"rivalry heat with the higher id first", "INSERT INTO rivalry_heat VALUES (3, 2, 0.5, 1, 0)",
       "CHECK constraint failed"},
      {"unknown mountain", "INSERT INTO rushmore_faces VALUES ('state', 0, 1, 2027, NULL)",
       "CHECK constraint failed"},
      {"mountain events keep any scope",
       "INSERT INTO rushmore_events VALUES (2027, 'state', 0, 1, NULL, NULL)", nullptr},
  };
}

TEST(SaveConstraints, RefuseWhatTheSchemaForbids) {
  // Declared before the connection so that it is destroyed after it: the database closes before
  // its directory goes away.
  testing::TempDir dir;
  Connection connection = open_save_db(dir.file("constraints.sqlite"));
  add_league(connection);
  for (const ConstraintCase& c : cases()) {
    // The checks below print only the error text, so the trace is what names the failing case.
    SCOPED_TRACE(c.name);
    // Outside a transaction a savepoint opens one, so the statements of a case that succeeded
    // before the refusal can be undone too.
    connection.exec("SAVEPOINT constraint_case");
    try {
      // A refusal arrives as an AppError. Getting past this call means that every statement of the
      // case went through, which is right only when no refusal is expected.
      connection.exec(c.sql);
      EXPECT_EQ(c.refusal, nullptr) << "was allowed";
    } catch (const AppError& error) {
      // Only a fragment is matched, so the rest of SQLite's message may vary. A refused write that
      // should pass is recorded as a failure without leaving the loop, so the rollback still runs.
      if (c.refusal)
        EXPECT_NE(error.message().find(c.refusal), std::string::npos) << error.message();
      else
        ADD_FAILURE() << "was refused: " << error.message();
    }
    // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE then removes it and
    // ends the transaction it began. Without this, the first commitment or the changed ratings of
    // one case would still be there for the next.
    connection.exec("ROLLBACK TO constraint_case; RELEASE constraint_case");
  }
}

}  // namespace
}  // namespace app::db
