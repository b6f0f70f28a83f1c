/*
 * Compares each conference invitation of a program with staying where it is, from database rows to
 * the JSON reply. load_invites_view gathers the rules, the year's invitations and the program
 * locations, takes back an already accepted move in its own copy of the locations, and passes that
 * copy to compare_invites for the figures. invites_view_json then writes the finished view. The
 * move has to be taken back before the program is looked up and memberships are gathered, because
 * both read conference_id from that one vector.
 */
#include "app/career/invites_view.hpp"

#include <algorithm>
#include <compare>

#include "app/career/optional_json.hpp"
#include "app/error.hpp"
#include "app/promotion/program_locations_store.hpp"
#include "app/save/rules_store.hpp"
#include "engine/finance/yearly_books.hpp"

namespace app::career {
namespace {

using engine::finance::ProgramLocation;

std::vector<ProgramLocation> members_of(const std::vector<ProgramLocation>& locations,
                                        std::int64_t conference_id) {
  std::vector<ProgramLocation> members;
  for (const ProgramLocation& location : locations)
    if (location.conference_id == conference_id) members.push_back(location);
  return members;
}

double mean_prestige(const std::vector<ProgramLocation>& group) {
  double sum = 0;
  for (const ProgramLocation& member : group) sum += static_cast<double>(member.prestige);
  // The divisor is at least 1, so an empty group has mean 0 instead of 0/0, which would be NaN.
  return sum / static_cast<double>(std::max<std::size_t>(group.size(), 1));
}

// An accepted invitation's move is already made; undo it so every figure is the one the
// invitations were issued with.
void undo_accepted_move(std::vector<ProgramLocation>& locations,
                        const std::vector<promotion::InviteListing>& invites,
                        std::int64_t program_id) {
  const auto accepted = std::find_if(invites.begin(), invites.end(), [](const auto& invite) {
    return invite.status == "accepted";
  });
  if (accepted == invites.end()) return;
  for (ProgramLocation& location : locations) {
    // Both halves of the exchange are reversed: if the program went from conference 3 to 7 and
    // school 12 from 7 to 3, the program returns to 3 and 12 to 7. A swap_id that matches no
    // location leaves the other schools alone.
    if (location.id == program_id) location.conference_id = accepted->from_conference_id;
    if (location.id == accepted->swap_id) location.conference_id = accepted->conference_id;
  }
}

}  // namespace

std::vector<InviteEntry> compare_invites(const std::vector<promotion::InviteListing>& invites,
                                         const std::vector<ProgramLocation>& locations,
                                         const ProgramLocation& subject,
                                         std::int64_t current_conference) {
  const std::vector<ProgramLocation> current = members_of(locations, current_conference);
  const std::int64_t current_payout = engine::finance::conference_payout(mean_prestige(current));
  const std::int64_t current_travel = engine::finance::travel_cost(subject, current);
  std::vector<InviteEntry> entries;
  for (const promotion::InviteListing& invite : invites) {
    const std::vector<ProgramLocation> members = members_of(locations, invite.conference_id);
    // The conference as it would stand after the move: its members less the school swapped out,
    // plus the subject. Ten members stay ten with a swap and become eleven without one.
    std::vector<ProgramLocation> joined;
    for (const ProgramLocation& member : members)
      if (member.id != invite.swap_id) joined.push_back(member);
    joined.push_back(subject);
    // Size and prestige describe the conference before the move, payout and travel after it. With
    // members of prestige 60 and 40, and the 40 swapped out for a subject of 80, the entry shows
    // prestige 50 but a payout worked out from 70.
    entries.push_back({.invite = invite,
                       .members = static_cast<std::int64_t>(members.size()),
                       .prestige = mean_prestige(members),
                       .payout = engine::finance::conference_payout(mean_prestige(joined)),
                       .current_payout = current_payout,
                       .travel = engine::finance::travel_cost(subject, joined),
                       .current_travel = current_travel});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return std::strong_order(a.prestige, b.prestige) > 0;
  });
  return entries;
}

InvitesView load_invites_view(db::Connection& connection, const save::GameRow& game,
                              std::int64_t program_id) {
  const engine::Rules rules = save::load_rules(connection);
  InvitesView view;
  view.on = rules.promotion == 0 && rules.conference_invites;
  // Filled only within five seasons of a conference change: after a move in 2030, next is 2035
  // throughout 2030 to 2034 and empty from 2035 on.
  if (const auto moved = promotion::conference_change_info(connection, program_id, game.year);
      moved && game.year < *moved + 5)
    view.next = *moved + 5;

  const auto invites = promotion::load_year_invites(connection, game.year, program_id);
  std::vector<ProgramLocation> locations = promotion::load_program_locations(connection);
  undo_accepted_move(locations, invites, program_id);
  const auto subject = std::find_if(locations.begin(), locations.end(), [&](const auto& location) {
    return location.id == program_id;
  });
  if (subject == locations.end()) throw AppError::damaged("no such program");
  // Invitations carry the conference they were issued from, and the first one speaks for all;
  // without any, the program's own row decides.
  const std::int64_t current =
      invites.empty() ? subject->conference_id : invites.front().from_conference_id;
  view.from = promotion::conference_abbrev(connection, current);
  view.invites = compare_invites(invites, locations, *subject, current);
  view.champion = promotion::won_conference_title(connection, program_id, game.year);
  return view;
}

Json invites_view_json(const InvitesView& view) {
  Json json;
  json["on"] = view.on;
  json["next"] = optional_json(view.next);
  json["champion"] = view.champion;
  json["from"] = view.from;
  Json list = Json::array();
  for (const InviteEntry& entry : view.invites) {
    Json item;
    item["conference_id"] = entry.invite.conference_id;
    item["abbrev"] = entry.invite.abbrev;
    item["name"] = entry.invite.name;
    item["members"] = entry.members;
    item["prestige"] = entry.prestige;
    item["payout"] = entry.payout;
    item["current_payout"] = entry.current_payout;
    item["travel"] = entry.travel;
    item["current_travel"] = entry.current_travel;
    item["exit_fee"] = entry.invite.exit_fee;
    item["swap_id"] = entry.invite.swap_id;
    item["swap_school"] = entry.invite.swap_school;
    item["status"] = entry.invite.status;
    list.push_back(std::move(item));
  }
  json["invites"] = std::move(list);
  return json;
}

}  // namespace app::career
