/*
 * Builds the player's recruit board, one row per recruit of the current snapshot, and writes a row
 * as JSON. load_board finds the player's program, gather_lookups does the database reads and
 * rankings once for all rows, and build_board_row then works from memory. The fill_ helpers each
 * complete one part of the row: what is known of the ratings, the standing against other programs,
 * and the signing. Recruits, interest and rankings are matched by the recruit's index in the
 * snapshot, so their order must stay the same throughout.
 */
#include "app/recruiting/recruit_board.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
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

// The week after the four pitching weeks; gather_lookups loads the commitment state only when the
// current week equals it.
constexpr std::int64_t kSigningWeek = 5;
// One per append_field call in write_recruit_row, used to reserve room, so it should change when a
// field is added or removed.
constexpr std::size_t kRowKeys = 30;

// What the rows share: the player's program and the reads gathered once.
struct BoardLookups {
  // An index into snapshot.programs, not a program id.
  std::size_t program = 0;
  std::int64_t week = 0;
  std::unordered_set<std::int64_t> scouted;
  std::unordered_set<std::int64_t> pitched_this_week;
  std::unordered_map<std::int64_t, PitchTally> tallies;
  std::unordered_set<std::int64_t> targets;
  std::shared_ptr<const rec::CommitmentState> signing;  // signing week only
  rec::RecruitRankings rankings;
  // The result of covered_recruits: recruits whose overall shows as a rough range without being
  // scouted.
  std::unordered_set<std::int64_t> covered;
  // Recruits already signed with the player's program, counted by position index; position_need
  // takes them into account.
  rec::PositionCounts64 signees{};
};

// The distance is left unrounded here because covered_recruits sorts with it; only the row's miles
// are rounded.
double campus_miles(const rec::SnapshotRecruit& recruit, const rec::SnapshotProgram& program) {
  return engine::world::distance_miles(recruit.home_lat, recruit.home_lon, program.lat,
                                       program.lon);
}

// Knowledge comes in three levels. A scouted recruit gets the scouting range and his potential, a
// merely covered one gets only a range, and for any other recruit this leaves the row's fields
// untouched. Scouting is tested first, so it wins when both apply.
void fill_knowledge(RecruitRow& row, const rec::RecruitingSnapshot& snapshot,
                    const rec::SnapshotRecruit& recruit, const BoardLookups& lookups) {
  const auto seed = static_cast<std::uint64_t>(snapshot.seed);
  if (lookups.scouted.contains(recruit.id)) {
    row.scouted = true;
    row.ovr = rec::scouting_view(seed, recruit.id, recruit.overall, {}).ovr;
    row.potential = recruit.potential;
  } else if (lookups.covered.contains(recruit.id)) {
    const std::int32_t seen = rec::public_overall(seed, recruit.id, recruit.overall);
    // A public overall of 62 shows as 62 to 72.
    row.ovr = rec::RatingRange{seen, seen + 10};
  }
}

// The nearest interests to the own one among the other programs, and the best of them.
struct InterestBands {
  std::optional<std::int32_t> above;  // the lowest interest above the own
  std::optional<std::int32_t> below;  // the highest interest below the own
  std::optional<std::int32_t> best;
  std::uint32_t higher = 0;  // programs of a higher interest
};

// One pass over the other programs. With an own interest of 50 and others at 40, 50, 55 and 70,
// above is 55, below is 40, best is 70 and higher is 2. An equal interest can only affect best,
// and with no other program the three optionals stay empty.
InterestBands interest_bands(std::span<const std::int32_t> interest, std::size_t program) {
  InterestBands bands;
  const std::int32_t own = interest[program];
  for (std::size_t q = 0; q < interest.size(); ++q) {
    if (q == program) continue;
    const std::int32_t value = interest[q];
    if (!bands.best || value > *bands.best) bands.best = value;
    if (value > own) {
      ++bands.higher;
      if (!bands.above || value < *bands.above) bands.above = value;
    } else if (value < own && (!bands.below || value > *bands.below)) {
      bands.below = value;
    }
  }
  return bands;
}

// Rank, rival, margin and gap. A leader score orders by interest first (the pair's hash adds
// under one point), so only the programs at the own interest or the nearest one above or below
// can tie with the own score or sit next to it: the others need no hash.
void fill_standing(RecruitRow& row, const rec::RecruitingSnapshot& snapshot, std::size_t r,
                   std::size_t program) {
  // Interest is one flat array with a block of programs.size() values per recruit. With 300
  // programs, the block of recruit 2 starts at 600, and program q is at 600 + q.
  const std::span<const std::int32_t> interest(
      snapshot.interest.data() + r * snapshot.programs.size(), snapshot.programs.size());
  row.interest = interest[program];
  const InterestBands bands = interest_bands(interest, program);
  // Programs of a higher interest outrank the own one whatever their hash, so they are counted
  // without computing a score.
  row.rank += bands.higher;
  const std::int64_t own = rec::leader_score_at(snapshot, r, program);
  std::optional<std::size_t> ahead;   // the lowest score above own, first on ties
  std::optional<std::size_t> behind;  // the highest score not above own, last on ties
  std::int64_t ahead_score = 0;
  std::int64_t behind_score = 0;
  for (std::size_t q = 0; q < interest.size(); ++q) {
    if (q == program) continue;
    const std::int32_t value = interest[q];
    // An empty band never equals a value, so a missing neighbour above or below simply matches no
    // program.
    if (value != row.interest && value != bands.above && value != bands.below) continue;
    const std::int64_t score = rec::leader_score_at(snapshot, r, q);
    if (score > own) {
      // Only ties in interest are counted here, since bands.higher already covers the rest. In the
      // 40, 50, 55, 70 example the rank rises by 2, and by 1 more if the other program at 50 has
      // the higher score.
      if (value == row.interest) ++row.rank;
      if (!ahead || score < ahead_score) ahead = q, ahead_score = score;
    } else if (!behind || score >= behind_score) {
      behind = q, behind_score = score;
    }
  }
  // The rival is the program directly ahead; a leader is compared with the one directly behind.
  // There is none when the snapshot holds a single program.
  const std::optional<std::size_t> rival = ahead ? ahead : behind;
  if (rival) {
    const rec::SnapshotProgram& other = snapshot.programs[*rival];
    row.rival = BoardRival{other.school, other.primary_color, other.secondary_color};
    // Margin compares interest, not score: 50 against a rival at 55 gives -5, and a rival ahead
    // only by the hash gives 0.
    row.margin = std::int64_t{row.interest} - interest[*rival];
  }
  // The gap is measured against the best other program, which need not be the rival: 50 against a
  // best of 70 gives -20.
  if (bands.best) row.gap = std::int64_t{row.interest} - *bands.best;
}

// The school of a signed recruit is filled in whatever the week. The line and the leading flag
// also need the commitment state and a standing for this program in the recruit's queue.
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
  // A recruit the program never pitched has no tally, and his row keeps its default counts and
  // weeks.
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

// The order of the steps matters: the week selects the pitched ids and decides whether signing is
// loaded, and the rankings must exist before covered_recruits uses the national ranks.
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
  // A recruit who has not signed holds no program id, so the comparison fails for him and he is
  // not counted.
  for (const rec::SnapshotRecruit& recruit : snapshot.recruits) {
    if (recruit.signed_program_id == program_id)
      lookups.signees[engine::position_index(recruit.position)] += 1;
  }
  return lookups;
}

Json range_json(const rec::RatingRange& range) { return Json{{"lo", range.lo}, {"hi", range.hi}}; }

}  // namespace

// Takes the first n recruits in the order of sort_recruit_refs, where n is the program's scouting
// coverage. national_ranks needs one entry per recruit, in snapshot order.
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
  // These point into records, so records must not grow or move until the ids have been read at the
  // end.
  std::vector<const rec::DistanceRecord*> order;
  order.reserve(records.size());
  for (const rec::DistanceRecord& record : records) order.push_back(&record);
  rec::sort_recruit_refs(order);
  std::unordered_set<std::int64_t> covered;
  // Coverage can exceed the number of recruits: 40 with 25 recruits covers all 25, and 0 covers
  // nobody.
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(n, order.size()));
  for (std::size_t i = 0; i < count; ++i) covered.insert(order[i]->id);
  return covered;
}

// Without a player's program, or when its id is not in the snapshot, the board comes back with the
// snapshot and no rows. Callers cannot take empty rows to mean that there are no recruits.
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
  Json json(Json::value_t::object);
  // Works on the object's underlying storage so that room for the keys can be reserved before the
  // fields are added.
  auto& fields = json.get_ref<Json::object_t&>();
  fields.reserve(kRowKeys);
  append_field(fields, "id", row.id);
  append_field(fields, "first_name", row.first_name);
  append_field(fields, "last_name", row.last_name);
  append_field(fields, "position", position_code(row.position));
  append_field(fields, "hometown", row.hometown);
  append_field(fields, "home_state", row.home_state);
  append_field(fields, "stars", row.stars);
  append_field(fields, "ovr", row.ovr ? range_json(*row.ovr) : Json(nullptr));
  append_field(fields, "potential", or_null(row.potential));
  append_field(fields, "scouted", row.scouted);
  append_field(fields, "interest", row.interest);
  append_field(fields, "rank", row.rank);
  append_field(fields, "pitched_this_week", row.pitched_this_week);
  append_field(fields, "pitches", row.pitches);
  append_field(fields, "gained", row.gained);
  append_field(fields, "busts", row.busts);
  append_field(fields, "weeks", row.weeks);
  append_field(fields, "target", row.target);
  append_field(fields, "signed_with", or_null(row.signed_with));
  append_field(fields, "leading", row.leading);
  append_field(fields, "line", row.line ? write_place(*row.line) : Json(nullptr));
  append_field(fields, "national_rank", row.national_rank);
  append_field(fields, "position_rank", row.position_rank);
  append_field(fields, "miles", row.miles);
  append_field(fields, "depth", row.depth);
  append_field(fields, "need", row.need);
  // The rival is split over two keys, the school here and the colours below; both are null when
  // there is no rival.
  append_field(fields, "rival", row.rival ? Json(row.rival->school) : Json(nullptr));
  append_field(fields, "rival_colors",
               row.rival ? write_colors(row.rival->primary_color, row.rival->secondary_color)
                         : Json(nullptr));
  append_field(fields, "margin", row.margin);
  append_field(fields, "gap", row.gap);
  return json;
}

}  // namespace app::recruiting
