/*
 * Decides whether a program earns invitations at the season's close and writes them. The checks
 * run from the rules to the title to the last move, and each one that fails ends the step with
 * nothing written. The ranking and the fee both work from one loaded list of program locations.
 */
#include "app/promotion/conference_invites_step.hpp"

#include <algorithm>

#include "app/promotion/conference_invites_store.hpp"
#include "app/promotion/program_locations_store.hpp"
#include "app/save/rules_store.hpp"
#include "engine/promotion/invites.hpp"
#include "engine/saturating.hpp"

namespace app::promotion {
void make_conference_invites(db::Transaction& transaction, const save::GameRow& game,
                             std::int64_t program_id) {
  db::Connection& connection = transaction.connection();
  const engine::Rules rules = save::load_rules(connection);
  if (rules.promotion != 0 || !rules.conference_invites) return;
  if (!won_conference_title(connection, program_id, game.year)) return;
  // In 2030 a move made in 2026 gives 4 and stops here, while one made in 2025 gives 5 and passes.
  // A program with no recorded move passes too. The saturating sum keeps extreme stored years from
  // overflowing.
  if (const auto moved = conference_change_info(connection, program_id, game.year);
      moved && engine::saturating_sum({game.year}, {*moved}) < 5)
    return;
  const auto locations = load_program_locations(connection);
  const auto subject = std::find_if(locations.begin(), locations.end(), [&](const auto& location) {
    return location.id == program_id;
  });
  if (subject == locations.end()) return;
  // Worked out once, from the mean prestige of the conference being left, so it does not depend on
  // who invites.
  const std::int64_t fee = engine::promotion::exit_fee(
      engine::promotion::conference_mean_prestige(locations, subject->conference_id));
  for (const engine::promotion::Invite& invite :
       engine::promotion::rank_invites(locations, program_id))
    insert_invite(transaction, {game.year, program_id, invite.conference_id, subject->conference_id,
                                invite.swap_id, fee});
}

}  // namespace app::promotion
