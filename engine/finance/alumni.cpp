/*
 * Composes one sentence or two about a former player from his position, years and awards.
 * alumni_background has group_by_title merge awards whose award_title texts are equal, keeps the
 * best group and lets times_prefix word its count. The finished title is the grouping key, so a
 * change in award_title's wording can also change which awards are counted together.
 */
#include "engine/finance/alumni.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/numeric.hpp"

namespace engine::finance {
namespace {

using stats::AwardKind;

constexpr std::array<std::string_view, kPositionCount> kPositionLabels = {
    "Catcher",           "First baseman",    "Second baseman", "Shortstop",
    "Third baseman",     "Left fielder",     "Center fielder", "Right fielder",
    "Designated hitter", "Starting pitcher", "Reliever"};

constexpr std::string_view kEnDash = "\u2013";

// The short form is used only when both years share a century. From 2007 to 2009 the remainder 9
// gets its zero back and reads "09"; 1998 and 2001 fall in different centuries, so the last year
// is written in full.
std::string years_text(std::int64_t first, std::int64_t last) {
  if (first == last) return std::to_string(first);
  std::string text = std::to_string(first) + std::string(kEnDash);
  if (floor_div<std::int64_t>(first, 100) != floor_div<std::int64_t>(last, 100))
    return text + std::to_string(last);
  const std::int64_t two_digits = floor_mod<std::int64_t>(last, 100);
  return text + (two_digits < 10 ? "0" : "") + std::to_string(two_digits);
}

// The year matters only for a count of 1; groups start at 1, so 0 does not reach the default case
// from here.
std::string times_prefix(std::size_t count, std::int64_t single_year) {
  switch (count) {
    case 1:
      return std::to_string(single_year);
    case 2:
      return "Two-time";
    case 3:
      return "Three-time";
    case 4:
      return "Four-time";
    default:
      return std::to_string(count) + "-time";
  }
}

struct TitleGroup {
  std::string title;
  std::int32_t weight = 0;
  std::size_t count = 0;
  std::int64_t first_year = 0;  // the earliest year, first in stored order among equals
};

// Groups stay in the order in which their titles first appear, which the final tie-break in
// alumni_background relies on.
std::vector<TitleGroup> group_by_title(std::span<const AlumniAward> awards) {
  std::vector<TitleGroup> groups;
  for (const auto& award : awards) {
    std::string title = award_title(award);
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const TitleGroup& g) { return g.title == title; });
    if (group == groups.end()) {
      groups.push_back({std::move(title), honour_weight(award), 1, award.year});
      continue;
    }
    // Equal titles can differ in weight, since an All-American title leaves out the team number
    // that goes into the weight. The group takes its heaviest award, not the sum.
    group->weight = std::max(group->weight, honour_weight(award));
    group->count += 1;
    group->first_year = std::min(group->first_year, award.year);
  }
  return groups;
}

}  // namespace

std::string award_title(const AlumniAward& award) {
  const std::string conference = award.conference;
  switch (award.kind) {
    case AwardKind::PlayerOfYear:
      return (award.national ? "National" : conference) + " Player of the Year";
    case AwardKind::PitcherOfYear:
      return (award.national ? "National" : conference) + " Pitcher of the Year";
    case AwardKind::FreshmanOfYear:
      return (award.national ? "National" : conference) + " Freshman of the Year";
    case AwardKind::AllAmerican:
      return "All-American";
    case AwardKind::AllConference:
      return "All-" + conference;
    case AwardKind::GoldGlove:
      return award.national ? "Gold Glove" : conference + " Gold Glove";
    case AwardKind::SilverSlugger:
      return award.national ? "Silver Slugger" : conference + " Silver Slugger";
  }
  // Reached only by a kind outside the enumerators, which gets an empty title.
  return {};
}

std::int32_t honour_weight(const AlumniAward& award) {
  return stats::award_honor_points(award.kind, award.national, award.team);
}

std::string alumni_background(Position position, std::int64_t first_year, std::int64_t last_year,
                              std::span<const AlumniAward> awards) {
  std::string text = std::string(kPositionLabels[position_index(position)]) + ", " +
                     years_text(first_year, last_year) + ".";
  const std::vector<TitleGroup> groups = group_by_title(awards);
  if (groups.empty()) return text;
  const TitleGroup* kept = &groups.front();
  // Strict comparisons leave the earlier group in place on a full tie. With weight and count of 5
  // and 1, 5 and 2, then 3 and 4, the second group is kept: the third is larger but lighter.
  for (const auto& group : groups)
    if (group.weight > kept->weight || (group.weight == kept->weight && group.count > kept->count))
      kept = &group;
  return text + " " + times_prefix(kept->count, kept->first_year) + " " + kept->title + ".";
}

}  // namespace engine::finance
