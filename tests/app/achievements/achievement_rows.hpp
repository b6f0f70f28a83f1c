#pragma once
// The rows achievement cases add to the achievement save (tests/support/fixture_saves.hpp), as
// SQL text for the case tables.
#include <string>

#include "tests/support/fixture_saves.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test {

inline constexpr int kYear = kAchievementYear;

// `count` finished regular-season games that `program` won at home against `opponent`.
inline std::string wins_sql(int program, int year, int count, int managed = 0, int opponent = 12) {
  std::string sql;
  for (int day = 1; day <= count; ++day)
    sql += league::sql(league::Game{.year = year,
                                    .day = day,
                                    .home_id = program,
                                    .away_id = opponent,
                                    .home_runs = 5,
                                    .away_runs = 3,
                                    .managed = managed != 0});
  return sql;
}

// One finished game with the given score ("NULL" for an unplayed side).
inline std::string game_sql(int year, int home, int away, const std::string& home_runs,
                            const std::string& away_runs, int managed = 0) {
  return league::sql(league::Game{.year = year,
                                  .day = 1,
                                  .home_id = home,
                                  .away_id = away,
                                  .home_runs = league::nullable(home_runs),
                                  .away_runs = league::nullable(away_runs),
                                  .managed = managed != 0});
}

// Evaluations of `coach` at `program` in `count` years from `first_year` on.
inline std::string evaluations_sql(int coach, int program, int first_year, int count,
                                   double grade = 0.0, int security = 50,
                                   const std::string& outcome = "kept") {
  std::string sql;
  for (int i = 0; i < count; ++i)
    sql += league::sql(league::Evaluation{.coach_id = coach,
                                          .year = first_year + i,
                                          .program_id = program,
                                          .grade = grade,
                                          .security = security,
                                          .outcome = outcome});
  return sql;
}

inline std::string season_sql(int program, int year, int conf_rank, int prestige_before,
                              int prestige_after) {
  return league::sql(league::Season{.program_id = program,
                                    .year = year,
                                    .conf_rank = conf_rank,
                                    .prestige_before = prestige_before,
                                    .prestige_after = prestige_after});
}

// A bracket of `stage` in `year` with `program` in its field, won by `champion` ("NULL" for none).
inline std::string bracket_sql(int id, const std::string& stage, int year, int program,
                               const std::string& champion) {
  return league::sql(league::Bracket{.id = id,
                                     .year = year,
                                     .stage = stage,
                                     .champion_id = league::nullable(champion),
                                     .field = {program}});
}

// A recruit (id from 100 up) with the given stars and national rank ("NULL" for none), committed to
// `program` in `year`.
inline std::string signing_sql(int id, int program, int year, const std::string& stars,
                               const std::string& national_rank) {
  return league::sql(league::Player{.id = id,
                                    .status = "recruit",
                                    .first_name = "R",
                                    .last_name = "R",
                                    .position = "SP",
                                    .bats = "L",
                                    .throws = "L",
                                    .hs_class = year,
                                    .hometown = "Eugene",
                                    .home_state = "OR",
                                    .home_lat = 44.1,
                                    .home_lon = -123.1,
                                    .stars = league::nullable(stars),
                                    .national_rank = league::nullable(national_rank)}) +
         league::sql(league::Commitment{.recruit_id = id, .program_id = program, .year = year});
}

}  // namespace app::test
