#pragma once
// Reading the season's games as lists: one program's schedule with its results, and the
// regular-season games of one week across the league. Read-only; failures are AppError::db, and
// a stored run, hit or error count that is no count is a damaged save.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::season {

// One game of a program, from the program's side.
struct ScheduleRow {
  std::int64_t id = 0;
  std::int32_t day = 0;
  std::int32_t week = 0;  // floor(day / 7) + 1
  std::string weekday;    // "Mon" .. "Sun"
  std::string stage;
  bool home = false;
  bool conference = false;
  std::int64_t opponent_id = 0;
  std::string opponent;                                 // the opponent's school
  std::optional<std::uint32_t> runs_for, runs_against;  // none while unplayed
  bool managed = false;
  bool rival = false;
};

// The program's games of the year, every stage, by day and then id.
std::vector<ScheduleRow> load_team_schedule(db::Connection& connection, std::int64_t program,
                                            std::int64_t year);

// One regular-season game as the league's week list shows it.
struct NationalGame {
  std::int64_t id = 0;
  std::int32_t day = 0;
  std::int64_t home_id = 0;
  std::string home;
  std::int64_t away_id = 0;
  std::string away;
  std::optional<std::uint32_t> home_runs, away_runs, home_hits, away_hits, home_errors,
      away_errors;  // none while unplayed
  bool conference = false;
  bool rival = false;
};

// The year's regular-season games of days 7 x week - 7 to 7 x week - 1, by day and then id.
std::vector<NationalGame> load_national_games(db::Connection& connection, std::int64_t year,
                                              std::int32_t week);

}  // namespace app::season
