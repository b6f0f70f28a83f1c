/*
 * Groups the programs by conference, tests each other conference against the subject program, and
 * prices a departure. rank_invites filters by mean prestige first, then lets swap_member pick who
 * leaves and fits check the distance to the rest, so the swapped member has no influence on the
 * distance limit. exit_fee stands apart and takes only a mean, which conference_mean_prestige can
 * supply.
 */
#include "engine/promotion/invites.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/finance/yearly_books.hpp"
#include "engine/numeric.hpp"

namespace engine::promotion {
namespace {

using finance::mean_miles;
using finance::ProgramLocation;
using Group = std::vector<ProgramLocation>;

double mean_prestige(std::span<const ProgramLocation> group) {
  return conference_mean_prestige(group, group.empty() ? 0 : group.front().conference_id);
}

// The least prestigious member; of equals the nearest on average to `home`, then the lower id.
const ProgramLocation& swap_member(const Group& group, const Group& home) {
  const ProgramLocation* best = &group.front();
  double best_miles = mean_miles(*best, home);
  for (const ProgramLocation& member : group) {
    const double miles = mean_miles(member, home);
    // A NaN distance is unequal to everything, itself included, so it goes to total_order_less and
    // not to the id comparison.
    const bool better =
        member.prestige != best->prestige
            ? member.prestige < best->prestige
            : (miles != best_miles ? total_order_less(miles, best_miles) : member.id < best->id);
    if (better) {
      best = &member;
      best_miles = miles;
    }
  }
  return *best;
}

// The program fits when it is no farther from the staying members than the remotest of them.
bool fits(const ProgramLocation& program, const Group& staying) {
  double spread = 0;
  for (const ProgramLocation& member : staying) {
    const double miles = mean_miles(member, staying);
    if (!std::isnan(miles)) spread = std::max(spread, miles);
  }
  // A NaN distance for the program makes this comparison false, so the program does not fit.
  return mean_miles(program, staying) <= spread;
}

}  // namespace

double conference_mean_prestige(std::span<const ProgramLocation> locations,
                                std::int64_t conference_id) {
  double sum = 0;
  std::int64_t count = 0;
  for (const ProgramLocation& location : locations) {
    if (location.conference_id != conference_id) continue;
    sum += static_cast<double>(location.prestige);
    ++count;
  }
  return sum / static_cast<double>(std::max<std::int64_t>(count, 1));
}

std::vector<Invite> rank_invites(std::span<const ProgramLocation> locations,
                                 std::int64_t program_id) {
  const auto subject = std::find_if(locations.begin(), locations.end(),
                                    [&](const ProgramLocation& l) { return l.id == program_id; });
  if (subject == locations.end()) return {};
  std::map<std::int64_t, Group> groups;
  for (const ProgramLocation& location : locations)
    groups[location.conference_id].push_back(location);
  // The subject was grouped with the rest, so at() finds its conference, and this group includes
  // the subject itself.
  const Group& home = groups.at(subject->conference_id);
  const double own = mean_prestige(home);

  struct Record {
    double average;
    Invite invite;
  };
  std::vector<Record> records;
  for (const auto& [conference, members] : groups) {
    if (conference == subject->conference_id) continue;
    const double average = mean_prestige(members);
    // With an own mean of 50 and a subject of prestige 64, a conference averaging 60 passes, while
    // 50 and 65 do not.
    if (!(own < average && average <= static_cast<double>(subject->prestige))) continue;
    const ProgramLocation& swap = swap_member(members, home);
    Group staying;
    for (const ProgramLocation& member : members)
      if (member.id != swap.id) staying.push_back(member);
    if (fits(*subject, staying)) records.push_back({average, {conference, swap.id}});
  }
  // The map hands over conferences in ascending id, and the stable sort keeps that order among
  // equal averages.
  std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
    return total_order_less(b.average, a.average);
  });
  std::vector<Invite> invites;
  for (const Record& record : records) invites.push_back(record.invite);
  return invites;
}

std::int64_t exit_fee(double own_mean) {
  const std::int64_t payout = finance::conference_payout(own_mean);
  const std::int64_t fives = round_i64(static_cast<double>(payout) / 5000.0);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / 5000;
  // Clamping before the multiplication keeps it from overflowing. A mean of 53.1 has a payout of
  // 1,162,000, or 232.4 steps of 5,000, which rounds to 232 and a fee of 1,160,000.
  return std::clamp(fives, -kMax, kMax) * 5000;
}

}  // namespace engine::promotion
