#include "app/recruiting/recruit_board.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/pitches_store.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/recruiting/scouting_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/recruiting/staff_capacity.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/numeric.hpp"
#include "engine/recruiting/ai.hpp"
#include "engine/recruiting/leader_score.hpp"
#include "engine/world/data.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

constexpr std::int64_t kSigningWeek = 5;

// What the rows share: the player's program and the reads gathered once.
struct BoardLookups {
  std::size_t program = 0;
  std::int64_t week = 0;
  std::unordered_set<std::int64_t> scouted;
  std::unordered_set<std::int64_t> pitched_this_week;
  std::unordered_map<std::int64_t, PitchTally> tallies;
  std::unordered_set<std::int64_t> targets;
  std::shared_ptr<const rec::CommitmentState> signing;  // signing week only
  rec::RecruitRankings rankings;
  std::unordered_set<std::int64_t> covered;
  rec::PositionCounts64 signees{};
};

double campus_miles(const rec::SnapshotRecruit& recruit, const rec::SnapshotProgram& program) {
  return engine::world::distance_miles(recruit.home_lat, recruit.home_lon, program.lat,
                                       program.lon);
}

void fill_knowledge(RecruitRow& row, const rec::RecruitingSnapshot& snapshot,
                    const rec::SnapshotRecruit& recruit, const BoardLookups& lookups) {
  const auto seed = static_cast<std::uint64_t>(snapshot.seed);
  if (lookups.scouted.contains(recruit.id)) {
    row.scouted = true;
    row.ovr = rec::scouting_view(seed, recruit.id, recruit.overall, {}).ovr;
    row.potential = recruit.potential;
  } else if (lookups.covered.contains(recruit.id)) {
    const std::int32_t seen = rec::public_overall(seed, recruit.id, recruit.overall);
    row.ovr = rec::RatingRange{seen, seen + 10};
  }
}

// Rank, rival, margin and gap from one pass over the programs.
void fill_standing(RecruitRow& row, const rec::RecruitingSnapshot& snapshot, std::size_t r,
                   std::size_t program) {
  row.interest = snapshot.interest_of(r, program);
  const std::int64_t own = rec::leader_score_at(snapshot, r, program);
  std::optional<std::size_t> ahead;   // the lowest score above own, first on ties
  std::optional<std::size_t> behind;  // the highest score not above own, last on ties
  std::int64_t ahead_score = 0;
  std::int64_t behind_score = 0;
  std::optional<std::int32_t> best_other;
  for (std::size_t q = 0; q < snapshot.programs.size(); ++q) {
    if (q == program) continue;
    const std::int64_t score = rec::leader_score_at(snapshot, r, q);
    if (score > own) {
      ++row.rank;
      if (!ahead || score < ahead_score) ahead = q, ahead_score = score;
    } else if (!behind || score >= behind_score) {
      behind = q, behind_score = score;
    }
    const std::int32_t interest = snapshot.interest_of(r, q);
    if (!best_other || interest > *best_other) best_other = interest;
  }
  const std::optional<std::size_t> rival = ahead ? ahead : behind;
  if (rival) {
    const rec::SnapshotProgram& other = snapshot.programs[*rival];
    row.rival = BoardRival{other.school, other.primary_color, other.secondary_color};
    row.margin = std::int64_t{row.interest} - snapshot.interest_of(r, *rival);
  }
  if (best_other) row.gap = std::int64_t{row.interest} - *best_other;
}

void fill_signing(RecruitRow& row, const rec::RecruitingSnapshot& snapshot,
                  const rec::SnapshotRecruit& recruit, const BoardLookups& lookups) {
  if (recruit.signed_program_id)
    row.signed_with = snapshot.programs[snapshot.program_index(*recruit.signed_program_id)].school;
  if (!lookups.signing) return;
  const auto standing =
      rec::commitment_queue(*lookups.signing, recruit.id, snapshot.programs[lookups.program].id);
  if (!standing) return;
  row.line = top_rivals(snapshot, lookups.signing->open_slots, *standing);
  row.leading = standing->ahead.empty();
}

RecruitRow build_board_row(const rec::RecruitingSnapshot& snapshot, std::size_t r,
                           const BoardLookups& lookups) {
  const rec::SnapshotRecruit& recruit = snapshot.recruits[r];
  const rec::SnapshotProgram& program = snapshot.programs[lookups.program];
  RecruitRow row;
  row.id = recruit.id;
  row.first_name = recruit.first_name;
  row.last_name = recruit.last_name;
  row.position = recruit.position;
  row.hometown = recruit.hometown;
  row.home_state = recruit.home_state;
  row.stars = recruit.stars;
  fill_knowledge(row, snapshot, recruit, lookups);
  fill_standing(row, snapshot, r, lookups.program);
  row.pitched_this_week = lookups.pitched_this_week.contains(recruit.id);
  if (auto tally = lookups.tallies.find(recruit.id); tally != lookups.tallies.end()) {
    row.pitches = tally->second.pitches;
    row.gained = tally->second.gained;
    row.busts = tally->second.busts;
    row.weeks = tally->second.weeks;
  }
  row.target = lookups.targets.contains(recruit.id);
  fill_signing(row, snapshot, recruit, lookups);
  row.national_rank = lookups.rankings.national_rank[r];
  row.position_rank = lookups.rankings.position_rank[r];
  row.miles = engine::round_i32(campus_miles(recruit, program));
  const std::size_t at = engine::position_index(recruit.position);
  row.depth = static_cast<std::uint32_t>(program.roster_overalls[at].size());
  row.need =
      rec::position_need(snapshot.programs, lookups.program, recruit.position, lookups.signees);
  return row;
}

BoardLookups gather_lookups(db::Connection& connection, const rec::RecruitingSnapshot& snapshot,
                            std::size_t program) {
  const std::int64_t program_id = snapshot.programs[program].id;
  BoardLookups lookups;
  lookups.program = program;
  lookups.week = save::load_recruiting_week(connection);
  lookups.scouted = scouted_recruit_ids(connection, program_id);
  lookups.pitched_this_week = week_pitched_ids(connection, snapshot.year, lookups.week, program_id);
  lookups.tallies = load_pitch_tallies(connection, snapshot.year, program_id);
  lookups.targets = favorite_ids(connection);
  if (lookups.week == kSigningWeek)
    lookups.signing = current_commitment_state(snapshot, connection);
  lookups.rankings =
      rec::recruit_rankings(static_cast<std::uint64_t>(snapshot.seed), snapshot.recruits);
  lookups.covered = covered_recruits(connection, snapshot, program, lookups.rankings.national_rank);
  for (const rec::SnapshotRecruit& recruit : snapshot.recruits) {
    if (recruit.signed_program_id == program_id)
      lookups.signees[engine::position_index(recruit.position)] += 1;
  }
  return lookups;
}

Json range_json(const rec::RatingRange& range) { return Json{{"lo", range.lo}, {"hi", range.hi}}; }

}  // namespace

std::unordered_set<std::int64_t> covered_recruits(
    db::Connection& connection, const rec::RecruitingSnapshot& snapshot, std::size_t program,
    const std::vector<std::uint32_t>& national_ranks) {
  const std::uint64_t n = scouting_coverage(connection, snapshot.programs[program].id);
  std::vector<rec::DistanceRecord> records;
  records.reserve(snapshot.recruits.size());
  for (std::size_t r = 0; r < snapshot.recruits.size(); ++r) {
    records.push_back({snapshot.recruits[r].id,
                       campus_miles(snapshot.recruits[r], snapshot.programs[program]),
                       national_ranks[r]});
  }
  std::vector<const rec::DistanceRecord*> order;
  order.reserve(records.size());
  for (const rec::DistanceRecord& record : records) order.push_back(&record);
  rec::sort_recruit_refs(order);
  std::unordered_set<std::int64_t> covered;
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(n, order.size()));
  for (std::size_t i = 0; i < count; ++i) covered.insert(order[i]->id);
  return covered;
}

RecruitBoard load_board(db::Connection& connection) {
  RecruitBoard board{current_recruiting_snapshot(connection), {}};
  const rec::RecruitingSnapshot& snapshot = *board.snapshot;
  if (!snapshot.user_program_id) return board;
  const std::optional<std::size_t> program = snapshot.find_program(*snapshot.user_program_id);
  if (!program) return board;
  const BoardLookups lookups = gather_lookups(connection, snapshot, *program);
  board.rows.reserve(snapshot.recruits.size());
  for (std::size_t r = 0; r < snapshot.recruits.size(); ++r)
    board.rows.push_back(build_board_row(snapshot, r, lookups));
  return board;
}

std::vector<RecruitRow> load_recruit_board(db::Connection& connection) {
  return std::move(load_board(connection).rows);
}

Json write_recruit_row(const RecruitRow& row) {
  Json json = Json::object();
  json["id"] = row.id;
  json["first_name"] = row.first_name;
  json["last_name"] = row.last_name;
  write_position_field(json, "position", row.position);
  json["hometown"] = row.hometown;
  json["home_state"] = row.home_state;
  json["stars"] = row.stars;
  json["ovr"] = row.ovr ? range_json(*row.ovr) : Json(nullptr);
  json["potential"] = row.potential ? Json(*row.potential) : Json(nullptr);
  json["scouted"] = row.scouted;
  json["interest"] = row.interest;
  json["rank"] = row.rank;
  json["pitched_this_week"] = row.pitched_this_week;
  json["pitches"] = row.pitches;
  json["gained"] = row.gained;
  json["busts"] = row.busts;
  json["weeks"] = row.weeks;
  json["target"] = row.target;
  json["signed_with"] = row.signed_with ? Json(*row.signed_with) : Json(nullptr);
  json["leading"] = row.leading;
  json["line"] = row.line ? write_place(*row.line) : Json(nullptr);
  json["national_rank"] = row.national_rank;
  json["position_rank"] = row.position_rank;
  json["miles"] = row.miles;
  json["depth"] = row.depth;
  json["need"] = row.need;
  json["rival"] = row.rival ? Json(row.rival->school) : Json(nullptr);
  json["rival_colors"] = row.rival
                             ? write_colors(row.rival->primary_color, row.rival->secondary_color)
                             : Json(nullptr);
  json["margin"] = row.margin;
  json["gap"] = row.gap;
  return json;
}

}  // namespace app::recruiting
