#pragma once
// One conference's batting and pitching over a span of regular-season days, summed per player
// and program. Only reads; failures are AppError::db.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::results {

struct WeekHitter {
  std::int64_t player_id = 0;
  std::string name;  // first and last name
  std::string position;
  std::int64_t program_id = 0;
  std::string school;
  std::uint32_t pa = 0, ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, r = 0, bb = 0,
                sb = 0, so = 0;
  double ops = 0;
  double score = 0;  // total bases + rbi + (r + bb + sb) / 2; never written out
};

struct WeekPitcher {
  std::int64_t player_id = 0;
  std::string name;
  std::int64_t program_id = 0;
  std::string school;
  std::uint32_t games = 0, starts = 0, outs = 0, h = 0, er = 0, bb = 0, so = 0, w = 0, l = 0,
                sv = 0;
  double score = 0;  // so + outs - 2 er - h - bb; never written out
};

// The lines of "regular" games of `year` with first_day <= day < end_day played for programs
// of `conference` (their current one), by player id and then program id. A line's program is
// one of its game's two sides.
std::vector<WeekHitter> load_week_batting(db::Connection& connection, std::int64_t year,
                                          std::int64_t conference, std::int64_t first_day,
                                          std::int64_t end_day);
std::vector<WeekPitcher> load_week_pitching(db::Connection& connection, std::int64_t year,
                                            std::int64_t conference, std::int64_t first_day,
                                            std::int64_t end_day);

}  // namespace app::results
