#pragma once
// The Season Review's comparison of the evaluated program's conference invitations with its
// current conference: sizes, strength, payouts, travel, exit fee and swap. Reads only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/promotion/conference_invites_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/finance/program_location.hpp"

namespace app::career {

struct InviteEntry {
  promotion::InviteListing invite;
  std::int64_t members = 0;
  double prestige = 0;  // the members' mean
  std::int64_t payout = 0;
  std::int64_t current_payout = 0;
  std::int64_t travel = 0;
  std::int64_t current_travel = 0;
};

struct InvitesView {
  bool on = false;
  std::optional<std::int64_t> next;  // the first season it can be invited again
  bool champion = false;
  std::string from;  // the current conference's abbreviation
  std::vector<InviteEntry> invites;
};

// The invitations in read order compared for `subject` (whose current conference is
// `current_conference`), with the memberships of `locations`; sorted by mean prestige, highest
// first, stable.
std::vector<InviteEntry> compare_invites(
    const std::vector<promotion::InviteListing>& invites,
    const std::vector<engine::finance::ProgramLocation>& locations,
    const engine::finance::ProgramLocation& subject, std::int64_t current_conference);

// The view for program `program_id` in the game row's year. The program missing from the
// locations is AppError::damaged("no such program").
InvitesView load_invites_view(db::Connection& connection, const save::GameRow& game,
                              std::int64_t program_id);

Json invites_view_json(const InvitesView& view);

}  // namespace app::career
