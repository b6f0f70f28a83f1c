/*
 * Runs the AI's target planner for the player's program and stars what it adds. The checks come
 * first, then the snapshot, stars, board, open slots and expected gain are gathered for
 * plan_ai_targets. Its answer is filtered against the existing stars, and what remains is written.
 */
#include "app/recruiting/suggested_targets.hpp"

#include <algorithm>
#include <unordered_set>

#include "app/error.hpp"
#include "app/recruiting/gain_table.hpp"
#include "app/recruiting/kept_across_write.hpp"
#include "app/recruiting/pitching_week.hpp"
#include "app/recruiting/recruit_favorites_store.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "engine/recruiting/ai_board.hpp"
#include "engine/recruiting/pitch_gain.hpp"
#include "engine/recruiting/week_plan.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

// Less the current week this gives the weeks left, the current one included: 4 in week 1, 1 in
// week 4.
constexpr std::int64_t kWeeksPlusOne = 5;

// The starred recruits of this class, ascending by id.
std::vector<std::int64_t> favorites_in_class(const std::vector<rec::SnapshotRecruit>& recruits,
                                             const std::unordered_set<std::int64_t>& stars) {
  std::vector<std::int64_t> ids;
  // Walking the recruits instead of the set gives a stable order and drops stars on recruits
  // outside the class.
  for (const rec::SnapshotRecruit& recruit : recruits)
    if (stars.contains(recruit.id)) ids.push_back(recruit.id);
  return ids;
}

std::vector<std::int64_t> ids_not_in(const std::vector<std::int64_t>& ids,
                                     const std::unordered_set<std::int64_t>& set) {
  std::vector<std::int64_t> rest;
  // copy_if keeps the input order, so the planner's order reaches the caller.
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(rest),
               [&](std::int64_t id) { return !set.contains(id); });
  return rest;
}

}  // namespace

std::vector<std::int64_t> suggest_targets(db::Connection& connection) {
  const auto [game, week] = require_pitching_week(connection);
  save::require_program(game);
  const auto kept = current_recruiting_snapshot(connection);
  const rec::RecruitingSnapshot& snapshot = *kept;
  // No program chosen and a program absent from the snapshot both end as nullopt, so one check
  // covers them.
  const std::optional<std::size_t> program =
      snapshot.user_program_id ? snapshot.find_program(*snapshot.user_program_id) : std::nullopt;
  if (!program) throw AppError::fixed("choose a program first");

  const std::unordered_set<std::int64_t> stars = favorite_ids(connection);
  const std::vector<std::int64_t> pursued = favorites_in_class(snapshot.recruits, stars);
  const std::vector<rec::AiCandidate> board = rec::build_ai_board(snapshot, *program, true);
  const std::uint32_t open = rec::open_roster_slots(snapshot.programs[*program]);
  const double gain = kept_expected_gains(connection, game.seed)[rec::kExpectedGainRating];
  // The floor of 0 comes before the cast, where a negative number would wrap.
  const auto weeks_left =
      static_cast<std::uint32_t>(std::max<std::int64_t>(kWeeksPlusOne - week, 0));
  const std::vector<std::int64_t> fresh = ids_not_in(
      rec::plan_ai_targets(pursued, gain, board, open, weeks_left, rec::kAiParams), stars);

  if (!fresh.empty()) {
    // Set up before the transaction opens; keep_unchanged runs after the commit, so a failed write
    // never reaches it.
    const KeptAcrossWrite kept_across(connection);
    db::Transaction transaction(connection);
    for (std::int64_t id : fresh) add_favorite(transaction, id);
    transaction.commit();
    kept_across.keep_unchanged(connection);
  }
  return fresh;
}

}  // namespace app::recruiting
