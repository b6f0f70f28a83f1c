#pragma once
// A small migrated save for achievement tests, and SQL that adds the rows the conditions read.
//
// The league: 12 programs (1..12) in two conferences; the game row in 2030 with the player at
// program 1; coach 1 is its head coach, hired at prestige 60; coach 2 is program 2's head coach
// and coach 3 an assistant at program 1; player 1 is a rostered player for awards.
#include <string>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"

namespace app::test {

inline constexpr int kYear = 2030;

inline db::Connection make_achievement_save() {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  connection.exec(R"sql(
INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N'), (2, 'South', 'S');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit)
SELECT i, 1 + i % 2, 'School ' || i, 'Team ' || i, 'City', 'TX', 30.0, -97.0, 50, 35 FROM n;
INSERT INTO game (id, name, seed, created_at, year, phase, user_program_id)
VALUES (1, 'Career', 42, '2027-01-01 00:00:00', 2030, 'preseason', 1);
INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, hire_prestige)
VALUES (1, 1, 'Ann', 'Ash', 'head', 50, 60), (2, 2, 'Ben', 'Bay', 'head', 50, 40),
       (3, 1, 'Cy', 'Cole', 'assistant', 50, 10);
INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                     hs_class, hometown, home_state, home_lat, home_lon)
VALUES (1, 1, 'rostered', 'Dan', 'Dale', 'SS', 'R', 'R', 2028, 'Dallas', 'TX', 32.8, -96.8);
)sql");
  return connection;
}

// `count` finished regular-season games that `program` won at home against `opponent`.
inline std::string wins_sql(int program, int year, int count, int managed = 0, int opponent = 12) {
  return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(count) +
         ") INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs, managed) "
         "SELECT " +
         std::to_string(year) + ", i, 'regular', " + std::to_string(program) + ", " +
         std::to_string(opponent) + ", 5, 3, " + std::to_string(managed) + " FROM n;";
}

// One finished game with the given score.
inline std::string game_sql(int year, int home, int away, const std::string& home_runs,
                            const std::string& away_runs, int managed = 0) {
  return "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs, managed) "
         "VALUES (" +
         std::to_string(year) + ", 1, 'regular', " + std::to_string(home) + ", " +
         std::to_string(away) + ", " + home_runs + ", " + away_runs + ", " +
         std::to_string(managed) + ");";
}

// Evaluations of `coach` at `program` in `count` years from `first_year` on.
inline std::string evaluations_sql(int coach, int program, int first_year, int count,
                                   double grade = 0.0, int security = 50,
                                   const std::string& outcome = "kept") {
  return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(count - 1) +
         ") INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, "
         "security, seasons, "
         "outcome) SELECT " +
         std::to_string(coach) + ", " + std::to_string(first_year) + " + i, " +
         std::to_string(program) + ", 0.5, 0.5, " + std::to_string(grade) + ", " +
         std::to_string(security) + ", 1, '" + outcome + "' FROM n;";
}

inline std::string season_sql(int program, int year, int conf_rank, int prestige_before,
                              int prestige_after) {
  return "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, "
         "prestige_before, "
         "prestige_after) VALUES (" +
         std::to_string(program) + ", " + std::to_string(year) + ", 30, 20, 15, 10, " +
         std::to_string(conf_rank) + ", 'none', " + std::to_string(prestige_before) + ", " +
         std::to_string(prestige_after) + ");";
}

// A bracket of `stage` in `year` with `program` in its field, won by `champion` ("NULL" for none).
inline std::string bracket_sql(int id, const std::string& stage, int year, int program,
                               const std::string& champion) {
  return "INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) VALUES (" +
         std::to_string(id) + ", " + std::to_string(year) + ", '" + stage +
         "', 1, 'double_elim', 60, " + champion +
         "); INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (" +
         std::to_string(id) + ", 1, " + std::to_string(program) + ");";
}

// A recruit (id from 100 up) with the given stars and national rank ("NULL" for none), committed to
// `program` in `year`.
inline std::string signing_sql(int id, int program, int year, const std::string& stars,
                               const std::string& national_rank) {
  return "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, "
         "throws, hs_class, "
         "hometown, home_state, home_lat, home_lon, stars, national_rank) VALUES (" +
         std::to_string(id) + ", NULL, 'recruit', 'R', 'R', 'SP', 'L', 'L', " +
         std::to_string(year) + ", 'Eugene', 'OR', 44.1, -123.1, " + stars + ", " + national_rank +
         "); INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (" +
         std::to_string(id) + ", " + std::to_string(program) + ", " + std::to_string(year) +
         ", 1);";
}

}  // namespace app::test
