#pragma once
// The panel the recruiting screens keep on display: the week and signing wave, each coach's
// pitches this week, the staff's scouting, and on signing day the open spots, the staff's
// recommended signings and the class standing. Only reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/recruiting/class_standing.hpp"

namespace app::recruiting {

struct StateCoach {
  std::int64_t coach_id = 0;
  std::string name;
  std::string role;
  std::uint8_t recruiting = 0;  // clamped to 0..100
  std::uint32_t used = 0;       // pitches recorded this week
  std::uint32_t max = 0;        // the weekly allowance, the head coach's with the money bonus
};

struct RecruitingState {
  std::int32_t week = 0;
  std::int32_t wave = 0;            // signing waves resolved
  std::vector<StateCoach> coaches;  // head coach first, then by id
  std::uint32_t scouts_used = 0;
  std::uint32_t scouts_max = 0;
  std::uint64_t coverage = 0;
  std::uint32_t open_slots = 0;
  std::vector<std::int64_t> recommended_signings;  // signing week only
  std::uint32_t signed_recruits = 0;
  std::uint32_t on_board = 0;  // recruits still unsigned nationally; signing week only
  std::optional<ClassStanding> class_standing;  // weeks 5 and 6 only
  bool staff_finished = false;  // the staff finished this pitching week for the player
};

// The program's coaches with their pitches of `week` in `year`. Every read failure is
// answered: a panel with a wrong allowance would look valid.
std::vector<StateCoach> load_state_coaches(db::Connection& connection, std::int64_t program_id,
                                           std::int64_t year, std::int64_t week);

// "choose a program first" without a program; answers in every phase. Failures: AppError::db
// (also a missing program row), damaged-save errors of the signing replay.
RecruitingState recruiting_state(db::Connection& connection);

// The key `class`: {"rank", "points"} or null.
void write_class_field(Json& object, const std::optional<ClassStanding>& standing);

Json recruiting_state_json(const RecruitingState& state);

}  // namespace app::recruiting
