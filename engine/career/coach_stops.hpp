#pragma once
// A coach's graded seasons and the stops they make: one stop per unbroken run of seasons at a
// program, with its record, postseason counts, prestige and how it ended. Pure; the career
// stores read the rows.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/career/career_types.hpp"
#include "engine/history/finish.hpp"

namespace engine::career {

// One graded season of a coach.
struct CareerSeason {
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::string school;
  std::int32_t w = 0;
  std::int32_t l = 0;
  history::Finish finish = history::Finish::None;
  std::optional<std::int64_t> rpi;
  double expectation = 0;
  double score = 0;
  double grade = 0;
  std::int64_t security = 0;
  std::int64_t seasons = 0;  // his seasons at the program as graded, this one included; 0 unknown
  bool fired = false;
  bool retired = false;  // retired by this season's evaluation
};

// One tenure at a program; `last` and `ended` are none for the stop he holds now.
struct CoachStop {
  std::int64_t program_id = 0;
  std::string school = {};
  std::int64_t first = 0;
  std::optional<std::int64_t> last = std::nullopt;
  std::int32_t w = 0;
  std::int32_t l = 0;
  std::int32_t titles = 0;
  std::int32_t omaha = 0;
  std::int32_t tournaments = 0;
  std::int64_t prestige_start = 0;
  std::int64_t prestige_end = 0;
  std::optional<Departure> ended = std::nullopt;

  friend bool operator==(const CoachStop&, const CoachStop&) = default;
};

// A program-year's prestige before and after the season.
struct SeasonPrestige {
  std::int64_t before = 0;
  std::int64_t after = 0;
};
// Keyed by (program id, year).
using SeasonPrestigeMap = std::map<std::pair<std::int64_t, std::int64_t>, SeasonPrestige>;

// The program a coach holds now and where a stop there starts when no graded season opened it.
struct CurrentJob {
  std::int64_t program_id = 0;
  std::string school = {};
  std::int64_t prestige = 0;
  std::int64_t first = 0;
};

// The stops of the seasons (newest first, as loaded), newest stop first. A season continues the
// newest stop when it is at the same program in the year after its last; any other opens one
// that starts in his first season there as the grade counted it (a hire from before the league's
// first season starts then), never before the stop ahead of it ends; a fired season ends
// its stop "fired", a retiring one "retired". With a current job the newest stop at it stays open
// (even after a firing) or a fresh one is added; every other unended stop "left".
std::vector<CoachStop> build_stops(const std::vector<CareerSeason>& seasons_newest_first,
                                   const SeasonPrestigeMap& prestige,
                                   const std::optional<CurrentJob>& current);

}  // namespace engine::career
