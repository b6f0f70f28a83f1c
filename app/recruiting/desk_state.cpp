/*
 * Gathers the recruiting panel's figures and turns them into JSON. recruiting_state starts from
 * the game row, which must name a program, then fills what applies to the week: scouting in weeks
 * 1 to 4, signing advice in week 5, the class standing in weeks 5 and 6. Fields outside their
 * weeks keep their defaults, so the JSON has the same keys in every week. The advice rests on the
 * replayed signing lines, which is why it is worked out only when it is shown.
 */
#include "app/recruiting/desk_state.hpp"

#include <algorithm>
#include <limits>

#include "app/budget/staff_store.hpp"
#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/roster_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/recruiting/staff_capacity.hpp"
#include "app/recruiting/staff_finished_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/commitment.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

constexpr std::int64_t kSigningWeek = 5;
constexpr std::int64_t kSigningDone = 6;

// `on_board` is filled in every case; `recommended` stays empty when the program leads no recruit.
struct SigningAdvice {
  std::vector<std::int64_t> recommended;
  std::uint32_t on_board = 0;
};

// What the staff would sign for the program in the wave about to run: the computer programs'
// own choice for that wave, so the star floor of the first two waves holds here too.
SigningAdvice signing_advice(db::Connection& connection, std::int64_t program_id) {
  // Both shared pointers stay in locals until the return, because `snapshot` and `state` are
  // references into what they own.
  const auto kept = current_recruiting_snapshot(connection);
  const rec::RecruitingSnapshot& snapshot = *kept;
  // Passing the kept snapshot itself, not a copy, is what lets the kept state be reused instead of
  // replaying the waves.
  const auto kept_state = current_commitment_state(snapshot, connection);
  const rec::CommitmentState& state = *kept_state;
  // The program's signings so far, counted by position as an input to the choice.
  rec::PositionCounts64 counts{};
  for (const rec::SnapshotRecruit& recruit : snapshot.recruits)
    if (recruit.signed_program_id == program_id) ++counts[engine::position_index(recruit.position)];
  const auto leaders = rec::commitment_slots(state);
  const auto led = leaders.find(program_id);
  const auto open = state.open_slots.find(program_id);
  SigningAdvice advice;
  advice.on_board = static_cast<std::uint32_t>(state.lines.size());
  // A program that leads nobody has no entry in the map, so there is nothing to choose from.
  if (led == leaders.end()) return advice;
  // A missing entry counts as no open spot, and a negative one is raised to 0 before the cast: -2
  // would otherwise turn into 4294967294 spots.
  advice.recommended = rec::ai_signing_choices(
      snapshot, program_id, led->second, counts,
      static_cast<std::uint32_t>(open == state.open_slots.end() ? 0 : std::max(open->second, 0)),
      static_cast<std::uint32_t>(state.wave));
  return advice;
}

}  // namespace

std::vector<StateCoach> load_state_coaches(db::Connection& connection, std::int64_t program_id,
                                           std::int64_t year, std::int64_t week) {
  std::vector<StateCoach> coaches;
  for (const budget::StaffRow& row :
       budget::load_staff(connection, budget::StaffList::Staff, program_id)) {
    // Clamped before narrowing to 8 bits, where a stored 300 would wrap to 44. start_pitch clamps
    // the same way, so the allowance shown here is the one it enforces.
    const auto rating = static_cast<std::uint8_t>(std::clamp(row.recruiting, 0, 100));
    coaches.push_back({row.id, row.name, row.role, rating,
                       coach_pitches_used(connection, year, week, row.id),
                       coach_weekly_pitches(connection, program_id, rating, row.role)});
  }
  return coaches;
}

RecruitingState recruiting_state(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  // Throws when no program is chosen, before the reads below that need its id.
  const std::int64_t program_id = save::require_program(game);
  RecruitingState state;
  const std::int64_t week = save::load_recruiting_week(connection);
  state.week = static_cast<std::int32_t>(week);
  state.wave = static_cast<std::int32_t>(save::load_signing_wave(connection));
  state.coaches = load_state_coaches(connection, program_id, game.year, week);
  // The slots are summed into one pair of used and max for the whole staff. In other weeks both
  // stay 0 and `staff_finished` stays false.
  if (week >= 1 && week <= 4) {
    for (const rec::ScoutingSlot& slot :
         scouting_capacity(connection, program_id, game.year, week)) {
      state.scouts_used += slot.used;
      state.scouts_max += slot.max;
    }
    state.staff_finished = staff_finished(connection, game.year, week);
  }
  const RosterCounts roster = roster_counts(connection, program_id, game.year);
  const std::int64_t limit = program_roster_limit(connection, program_id);
  state.signed_recruits = roster.signed_recruits;
  if (week == kSigningWeek) {
    SigningAdvice advice = signing_advice(connection, program_id);
    state.recommended_signings = std::move(advice.recommended);
    state.on_board = advice.on_board;
  }
  if (week == kSigningWeek || week == kSigningDone) {
    // The largest 64-bit number serves as the wave bound, so no stored wave lies beyond it.
    state.class_standing = class_ranks_after_wave(connection, game.year, program_id,
                                                  std::numeric_limits<std::int64_t>::max());
  }
  state.coverage = scouting_coverage(connection, program_id);
  // Worked out in signed 64 bits, because the difference can fall below zero: a limit of 85 with
  // 70 returning and 20 signed gives -5, which is answered as 0.
  state.open_slots = static_cast<std::uint32_t>(std::max<std::int64_t>(
      limit - std::int64_t{roster.returning} - std::int64_t{roster.signed_recruits}, 0));
  return state;
}

void write_class_field(Json& object, const std::optional<ClassStanding>& standing) {
  object["class"] = standing ? write_rank_points(*standing) : Json(nullptr);
}

Json recruiting_state_json(const RecruitingState& state) {
  Json json = Json::object();
  json["week"] = state.week;
  json["wave"] = state.wave;
  json["coaches"] = Json::array();
  for (const StateCoach& coach : state.coaches) {
    Json entry = Json::object();
    entry["coach_id"] = coach.coach_id;
    entry["name"] = coach.name;
    entry["role"] = coach.role;
    entry["recruiting"] = coach.recruiting;
    entry["used"] = coach.used;
    entry["max"] = coach.max;
    json["coaches"].push_back(std::move(entry));
  }
  json["scouts_used"] = state.scouts_used;
  json["scouts_max"] = state.scouts_max;
  json["coverage"] = state.coverage;
  json["open_slots"] = state.open_slots;
  json["recommended_signings"] = state.recommended_signings;
  // `signed` is a reserved word in C++, so the field can't share the key's name.
  json["signed"] = state.signed_recruits;
  json["on_board"] = state.on_board;
  write_class_field(json, state.class_standing);
  json["staff_finished"] = state.staff_finished;
  return json;
}

}  // namespace app::recruiting
