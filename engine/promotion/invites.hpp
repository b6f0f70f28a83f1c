#pragma once
// Conference invitations: which stronger conferences would take a program that has won its
// own, whom each would send back in its place, and what leaving costs. Pure.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/finance/program_location.hpp"

namespace engine::promotion {

struct Invite {
  std::int64_t conference_id = 0;  // the inviting conference
  std::int64_t swap_id = 0;        // its member that takes the program's place

  friend bool operator==(const Invite&, const Invite&) = default;
};

// Every conference whose mean prestige is above that of the program's own conference and at most
// the program's prestige, whose least prestigious member (ties: nearest on average to the
// program's conference, then the lower id) is the swap, and where the program would be no
// farther on average from the members that stay than the remotest of them. Strongest average
// first, equal averages by ascending conference id. Empty when the program is not listed.
// `locations` are every program's, in ascending id.
std::vector<Invite> rank_invites(std::span<const finance::ProgramLocation> locations,
                                 std::int64_t program_id);

// The mean prestige of the conference's programs (a count of 0 taken as 1).
double conference_mean_prestige(std::span<const finance::ProgramLocation> locations,
                                std::int64_t conference_id);

// The fee for leaving a conference of mean prestige `own_mean`: the conference payout
// (100,000 + 20,000 per point, to whole dollars) rounded to the nearest 5,000, halves away from
// zero and saturated.
std::int64_t exit_fee(double own_mean);

}  // namespace engine::promotion
