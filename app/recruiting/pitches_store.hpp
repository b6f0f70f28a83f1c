#pragma once
// The recruit_pitches table: what each program pitched in a week, the rows of the computer
// programs' and the player's pitches, and the player's pitch record per recruit.
// Failures are AppError::db.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {

// Program id -> the recruits it pitched in `week` of `year`, ascending (week 0: nobody).
std::map<std::int64_t, std::vector<std::int64_t>> load_week_pitches(db::Connection& connection,
                                                                    std::int64_t year,
                                                                    std::int64_t week);

// One row per pitch, inside the caller's transaction; computer pitches never bust.
void write_computer_pitches(db::Transaction& transaction, std::int64_t year, std::int64_t week,
                            std::span<const engine::recruiting::ComputerPitch> pitches);

// One pitch row of a week, whichever program made it.
struct WeekPitch {
  std::int64_t recruit_id = 0;
  std::int64_t program_id = 0;
  std::int32_t gain = 0;
  bool busted = false;
};

// Every pitch row of `week` in `year`, in no particular order.
std::vector<WeekPitch> load_week_pitch_rows(db::Connection& connection, std::int64_t year,
                                            std::int64_t week);

// Pitches the coach recorded in `week` of `year`, busted or not, for whichever program.
std::uint32_t coach_pitches_used(db::Connection& connection, std::int64_t year, std::int64_t week,
                                 std::int64_t coach_id);

// Whether the program has a pitch row for the recruit in `week` of `year`.
bool pitched_this_week(db::Connection& connection, std::int64_t year, std::int64_t week,
                       std::int64_t recruit_id, std::int64_t program_id);

// The recruits the program pitched in `week` of `year`.
std::unordered_set<std::int64_t> week_pitched_ids(db::Connection& connection, std::int64_t year,
                                                  std::int64_t week, std::int64_t program_id);

// One program's pitches at one recruit over a year.
struct PitchTally {
  std::uint32_t pitches = 0;
  std::int64_t gained = 0;  // busted pitches count 0
  std::uint32_t busts = 0;
  std::array<std::uint8_t, 4> weeks{};  // per pitching week: 0 none, 1 pitched, 2 busted
};

// Recruit id -> the program's tally of `year`; recruits it never pitched are absent.
std::unordered_map<std::int64_t, PitchTally> load_pitch_tallies(db::Connection& connection,
                                                                std::int64_t year,
                                                                std::int64_t program_id);

struct PitchRow {
  std::int64_t year = 0;
  std::int64_t week = 0;
  std::int64_t recruit_id = 0;
  std::int64_t program_id = 0;
  std::int64_t coach_id = 0;
  std::int32_t gain = 0;
  bool busted = false;
};

// One row, inside the caller's transaction; a second row for the same year, week, recruit
// and program fails through the table's key.
void insert_pitch(db::Transaction& transaction, const PitchRow& row);

struct PitchHistoryEntry {
  std::int64_t week = 0;
  std::string coach;  // first and last name
  std::int64_t gain = 0;
  bool busted = false;
};

// The program's pitches at the recruit in `year` by week; rows whose coach is gone are left out.
std::vector<PitchHistoryEntry> load_pitch_history(db::Connection& connection, std::int64_t year,
                                                  std::int64_t recruit_id, std::int64_t program_id);

}  // namespace app::recruiting
