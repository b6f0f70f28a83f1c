/*
 * Plans and plays one recruiting week for the player's program from a single snapshot of the race.
 * The snapshot yields an AI board with one entry per recruit, the board yields a target list, and
 * both scouting and pitching draw on these. Scouting goes first and spends the free reports
 * outside the pitch transaction; the pitches follow inside it, each raising interest in a private
 * copy of the snapshot. After the commit that copy is handed over to be kept, so later readers
 * need not derive it from the new rows. The report gathers what was done along the way and is
 * turned into JSON separately.
 */
#include "app/recruiting/auto_week.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/error.hpp"
#include "app/recruiting/desk_state.hpp"
#include "app/recruiting/gain_table.hpp"
#include "app/recruiting/kept_across_write.hpp"
#include "app/recruiting/pitch_desk.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/pitching_week.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/recruiting/scout_recruit.hpp"
#include "app/recruiting/scouting_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/recruiting/staff_capacity.hpp"
#include "app/recruiting/staff_finished_store.hpp"
#include "engine/recruiting/ai_board.hpp"
#include "engine/recruiting/leader_score.hpp"
#include "engine/recruiting/pitch.hpp"
#include "engine/recruiting/pitch_gain.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

// Weeks left are counted with the current week included: 5 - 1 gives 4 in week 1 and 5 - 4 gives 1
// in week 4.
constexpr std::int64_t kWeeksPlusOne = 5;

AutoScoutEntry entry_of(const rec::SnapshotRecruit& recruit) {
  return {recruit.id, recruit.first_name + " " + recruit.last_name, recruit.position,
          recruit.stars};
}

// The planner takes bare slots, so the name travels beside the slot for the report to use once a
// coach has been assigned.
struct StaffCoach {
  rec::CoachSlot slot;
  std::string name;
};

// The program's coaches with their free pitches this week.
std::vector<StaffCoach> load_pitch_staff(db::Connection& connection, std::int64_t program_id,
                                         std::int64_t year, std::int64_t week) {
  std::vector<StaffCoach> staff;
  for (const StateCoach& coach : load_state_coaches(connection, program_id, year, week)) {
    // A coach who has used up his pitches stays in the list with 0 free: max 3 and used 1 leaves
    // 2, max 2 and used 3 leaves 0 instead of a negative count.
    staff.push_back(
        {{coach.coach_id, coach.recruiting, coach.max > coach.used ? coach.max - coach.used : 0},
         coach.name});
  }
  return staff;
}

// Each slot is floored at 0 before it is added, so an overdrawn slot does not eat into another
// one. Slots of 5 with 2 used and 3 with 4 used give 3 + 0 = 3.
std::uint32_t free_scouting(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                            std::int64_t week) {
  std::uint32_t free = 0;
  for (const rec::ScoutingSlot& slot : scouting_capacity(connection, program_id, year, week))
    free += slot.max > slot.used ? slot.max - slot.used : 0;
  return free;
}

// Takes the candidates by value because it sorts them. The shorter of the list and the free count
// ends the loop, so no candidates or no free reports give an empty result.
std::vector<AutoScoutEntry> scout_best(db::Connection& connection,
                                       const rec::RecruitingSnapshot& snapshot,
                                       std::vector<ScoutCandidate> candidates,
                                       const rec::RecruitRankings& ranks, std::uint32_t free) {
  sort_scout_candidates(candidates, ranks);
  std::vector<AutoScoutEntry> scouted;
  for (std::size_t i = 0; i < candidates.size() && i < free; ++i) {
    // The candidate's index refers to the snapshot it was built from, so both must come from the
    // same one.
    const rec::SnapshotRecruit& recruit = snapshot.recruits[candidates[i].index];
    scout_recruit(connection, recruit.id);
    scouted.push_back(entry_of(recruit));
  }
  return scouted;
}

}  // namespace

std::vector<ScoutCandidate> scout_candidates(const rec::RecruitingSnapshot& snapshot,
                                             const std::vector<rec::AiCandidate>& board,
                                             const std::unordered_set<std::int64_t>& scouted,
                                             const std::unordered_set<std::int64_t>& targets,
                                             double expected_gain, std::uint32_t weeks_left) {
  std::vector<ScoutCandidate> candidates;
  for (std::size_t i = 0; i < snapshot.recruits.size(); ++i) {
    const std::int64_t id = snapshot.recruits[i].id;
    if (scouted.contains(id)) continue;
    const rec::AiCandidate& entry = board[i];
    // The three factors are multiplied, so a zero in one of them brings the score to 0, yet the
    // recruit stays in the list and can still be scouted when reports are left over.
    const double score = rec::win_chance(entry, expected_gain, weeks_left) *
                         rec::star_entry(rec::kAiParams.star_value, entry.stars) * entry.need;
    candidates.push_back({score, targets.contains(id), i});
  }
  return candidates;
}

void sort_scout_candidates(std::vector<ScoutCandidate>& candidates,
                           const rec::RecruitRankings& ranks) {
  std::sort(candidates.begin(), candidates.end(),
            [&](const ScoutCandidate& a, const ScoutCandidate& b) {
              // Being a target outweighs the score: a target scoring 0.2 comes before a recruit
              // scoring 0.9 who is not one. The score decides only within the same group, and a
              // lower rank number breaks a tie.
              if (a.in_targets != b.in_targets) return a.in_targets;
              if (a.score != b.score) return a.score > b.score;
              return ranks.national_rank[a.index] < ranks.national_rank[b.index];
            });
}

AutoWeekReport auto_recruit_week(db::Connection& connection) {
  const auto [game, week] = require_pitching_week(connection);
  const std::int64_t program_id = save::require_program(game);
  const auto start = current_recruiting_snapshot(connection);
  // The copy takes in the gains as pitches are played, while start stays unchanged as the state
  // from before the week's pitches, which keep_derived needs at the end.
  rec::RecruitingSnapshot snapshot = *start;
  const std::optional<std::size_t> program = snapshot.find_program(program_id);
  if (!program) throw AppError::fixed("choose a program first");

  const rec::ExpectedGainTable gains = kept_expected_gains(connection, game.seed);
  const double gain = gains[rec::kExpectedGainRating];
  // The floor at 0 comes before the cast, since a negative difference would turn into a huge
  // unsigned number of weeks.
  const auto weeks_left =
      static_cast<std::uint32_t>(std::max<std::int64_t>(kWeeksPlusOne - week, 0));
  const std::vector<rec::AiCandidate> board = rec::build_ai_board(snapshot, *program, false);
  // Recruits the snapshot already shows as pitched by the program go into the target plan as ids,
  // read before this run adds pitches of its own.
  std::vector<std::int64_t> pursued;
  for (std::size_t index : rec::pitched_recruits(snapshot, program_id))
    pursued.push_back(snapshot.recruits[index].id);
  const std::vector<std::int64_t> targets = rec::plan_ai_targets(
      pursued, gain, board, rec::open_roster_slots(snapshot.programs[*program]), weeks_left,
      rec::kAiParams);
  const rec::RecruitRankings ranks =
      rec::recruit_rankings(static_cast<std::uint64_t>(game.seed), snapshot.recruits);

  AutoWeekReport report;
  // The scouted ids and the free count are both read before scout_best spends a report. This step
  // stays ahead of the transaction below because every report commits by itself.
  report.scouted =
      scout_best(connection, snapshot,
                 scout_candidates(snapshot, board, scouted_recruit_ids(connection, program_id),
                                  {targets.begin(), targets.end()}, gain, weeks_left),
                 ranks, free_scouting(connection, program_id, game.year, week));

  const std::unordered_set<std::int64_t> pitched =
      week_pitched_ids(connection, game.year, week, program_id);
  const std::vector<StaffCoach> staff = load_pitch_staff(connection, program_id, game.year, week);
  std::vector<rec::CoachSlot> slots;
  for (const StaffCoach& coach : staff) slots.push_back(coach.slot);
  // Targets who already had a pitch from the program this week are dropped, so the plan does not
  // give them a second one. The order of the targets is kept.
  std::vector<std::int64_t> open;
  std::copy_if(targets.begin(), targets.end(), std::back_inserter(open),
               [&](std::int64_t id) { return !pitched.contains(id); });
  const std::vector<rec::PitchAssignment> plan =
      rec::plan_ai_board(open, board, slots, gain, weeks_left, rec::kAiParams);

  const std::int64_t prestige = snapshot.programs[*program].prestige;
  // Created before the transaction opens and used again only after its commit; keep that order
  // when moving code here.
  const KeptAcrossWrite kept(connection);
  db::Transaction transaction(connection);
  for (const rec::PitchAssignment& pair : plan) {
    const std::size_t r = snapshot.recruit_index(pair.recruit_id);
    const rec::SnapshotRecruit& recruit = snapshot.recruits[r];
    // The slots were copied from staff one for one, so a coach the plan picks from them is found
    // here together with his name.
    const auto coach = std::find_if(staff.begin(), staff.end(), [&](const StaffCoach& c) {
      return c.slot.coach_id == pair.coach_id;
    });
    // The stream depends on seed, year, week and recruit, not on the place in the plan, so
    // reordering the assignments leaves a recruit's random numbers alone. Dealing and playing
    // share the stream, so the deal has to come first.
    engine::Rng rng = pitch_stream(game.seed, game.year, week, recruit.id);
    rec::PitchParams params;
    params.prestige_multiplier = rec::star_prestige_multiplier(recruit.stars, prestige);
    rec::Pitch pitch = rec::deal_pitch(coach->slot.rating, params, rng);
    const std::int32_t pitch_gain = rec::auto_play_pitch(pitch, rng);
    insert_pitch(transaction,
                 {game.year, week, recruit.id, program_id, pair.coach_id, pitch_gain, false});
    add_favorite(transaction, recruit.id);
    // The place is the one the board and the recruit's pane show now, not after the week's
    // close: the computer programs answer only when the week ends.
    const std::uint32_t before = rec::interest_rank(snapshot, r, *program);
    // Has to stand between the two rank reads. A gain that lifts the program from fourth to second
    // is reported as before 4 and after 2.
    rec::add_pitch_gain(snapshot, recruit.id, program_id, pitch_gain);
    const std::uint32_t after = rec::interest_rank(snapshot, r, *program);
    report.pitches.push_back({entry_of(recruit), coach->name, pitch_gain, before, after});
  }
  // Also runs when the plan is empty, so the staff counts as finished even in a week without
  // pitches.
  mark_staff_finished(transaction, game.year, week);
  transaction.commit();
  // Comes after the commit so that a failed write does not leave a snapshot with gains the
  // database lacks. The snapshot is moved from here and must not be read afterwards.
  kept.keep_derived(connection, *start,
                    std::make_shared<const rec::RecruitingSnapshot>(std::move(snapshot)));
  return report;
}

// Both keys are set to arrays before the loops, so a week without reports or pitches gives empty
// arrays, not missing keys.
Json auto_week_report_json(const AutoWeekReport& report) {
  Json json = Json::object();
  json["scouted"] = Json::array();
  for (const AutoScoutEntry& entry : report.scouted)
    json["scouted"].push_back(
        recruit_json(entry.recruit_id, entry.name, entry.position, entry.stars));
  json["pitches"] = Json::array();
  for (const AutoPitchEntry& entry : report.pitches) {
    const AutoScoutEntry& recruit = entry.recruit;
    Json row = recruit_json(recruit.recruit_id, recruit.name, recruit.position, recruit.stars);
    row["coach"] = entry.coach;
    row["gain"] = entry.gain;
    row["before"] = entry.before;
    row["after"] = entry.after;
    json["pitches"].push_back(std::move(row));
  }
  return json;
}

}  // namespace app::recruiting
