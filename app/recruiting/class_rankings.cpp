/*
 * Builds the table of signed classes in two stages. The signees are first grouped by the index of
 * their program, and each group is reduced to its points, star counts, average and best recruit.
 * Light rows with school, points and id are then sorted by the ordering that class standings
 * share, and the full entries are moved into that order and numbered. Indices tie the stages
 * together: ranks run parallel to the snapshot's recruits, while signee lists and unranked entries
 * run parallel to its programs.
 */
#include "app/recruiting/class_rankings.hpp"

#include "app/achievements/rank_classes.hpp"
#include "app/recruiting/class_standing.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/world/programs_store.hpp"
#include "engine/numeric.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

// Two lookups in a row, program to conference and conference to abbreviation; a miss in either
// gives an empty string.
std::string conference_abbrev(const ConferenceNames& names, std::int64_t program_id) {
  const auto conference = names.conference_of.find(program_id);
  if (conference == names.conference_of.end()) return "";
  const auto abbrev = names.abbrev.find(conference->second);
  return abbrev == names.abbrev.end() ? "" : abbrev->second;
}

}  // namespace

std::vector<ClassRanking> class_ranking_points(const rec::RecruitingSnapshot& snapshot,
                                               const std::vector<std::vector<std::size_t>>& signees,
                                               const rec::RecruitRankings& ranks,
                                               const ConferenceNames& conferences) {
  std::vector<ClassRanking> table;
  for (std::size_t p = 0; p < snapshot.programs.size(); ++p) {
    const rec::SnapshotProgram& program = snapshot.programs[p];
    ClassRanking entry;
    entry.program_id = program.id;
    entry.school = program.school;
    entry.conference = conference_abbrev(conferences, program.id);
    std::uint64_t star_sum = 0;
    std::optional<std::size_t> best;
    for (std::size_t index : signees[p]) {
      const rec::SnapshotRecruit& recruit = snapshot.recruits[index];
      entry.exact_points += achievements::class_points(ranks.national_rank[index]);
      // Five stars count in slot 4 and one star in slot 0. A star count outside 1 to 5 has no
      // slot, but still enters the star sum and the number of signees.
      if (recruit.stars >= 1 && recruit.stars <= 5) ++entry.by_stars[recruit.stars - 1];
      star_sum += recruit.stars;
      // The lowest national rank wins, and the strict comparison lets the earlier signee keep the
      // place on a tie.
      if (!best || ranks.national_rank[index] < ranks.national_rank[*best]) best = index;
    }
    entry.signees = signees[p].size();
    // best is set exactly when there is a signee, so this also keeps the division from running
    // with 0. Signees of 5, 3 and 3 stars average 11 / 3, about 3.67; an empty class keeps 0.0 and
    // no best.
    if (best) {
      entry.avg_stars = static_cast<double>(star_sum) / static_cast<double>(entry.signees);
      const rec::SnapshotRecruit& recruit = snapshot.recruits[*best];
      entry.best = recruit.first_name + " " + recruit.last_name;
      entry.best_id = recruit.id;
    }
    table.push_back(std::move(entry));
  }
  return table;
}

std::vector<ClassRanking> class_rankings(db::Connection& connection) {
  const auto kept = current_recruiting_snapshot(connection);
  const rec::RecruitingSnapshot& snapshot = *kept;
  const rec::RecruitRankings ranks =
      rec::recruit_rankings(static_cast<std::uint64_t>(snapshot.seed), snapshot.recruits);
  // Sized for all programs up front, so one without signees still has an empty list and a row in
  // the table.
  std::vector<std::vector<std::size_t>> signees(snapshot.programs.size());
  for (std::size_t r = 0; r < snapshot.recruits.size(); ++r) {
    const auto& signed_to = snapshot.recruits[r].signed_program_id;
    if (!signed_to) continue;
    // A recruit whose program is not in the snapshot is left out of every class.
    if (const auto program = snapshot.find_program(*signed_to)) signees[*program].push_back(r);
  }
  ConferenceNames conferences;
  conferences.conference_of = world::load_program_conferences(connection);
  conferences.abbrev = world::load_conference_abbrevs(connection);
  std::vector<ClassRanking> unranked = class_ranking_points(snapshot, signees, ranks, conferences);

  std::vector<ClassRankRow> order;
  for (const ClassRanking& entry : unranked)
    order.push_back({entry.school, entry.exact_points, entry.program_id});
  sort_class_rows(order);
  std::vector<ClassRanking> table;
  for (const ClassRankRow& row : order) {
    // Works because unranked is in program order, so the program's index finds its entry. Each
    // entry is moved out once and must not be read from unranked again.
    table.push_back(std::move(unranked[snapshot.program_index(row.program_id)]));
    // The rank is the size after the push, so the first row gets 1. Classes with equal points
    // still get different ranks.
    table.back().rank = table.size();
  }
  return table;
}

Json class_rankings_json(const std::vector<ClassRanking>& table) {
  Json json = Json::array();
  for (const ClassRanking& entry : table) {
    Json row = Json::object();
    row["program_id"] = entry.program_id;
    row["school"] = entry.school;
    row["conference"] = entry.conference;
    row["rank"] = entry.rank;
    // Rounded only for display. Classes with 250.6 and 251.2 points both show 251, while their
    // order comes from the exact values.
    row["points"] = engine::round_i32(entry.exact_points);
    row["signees"] = entry.signees;
    row["five"] = entry.by_stars[4];
    row["four"] = entry.by_stars[3];
    row["three"] = entry.by_stars[2];
    row["two"] = entry.by_stars[1];
    row["one"] = entry.by_stars[0];
    row["avg_stars"] = entry.avg_stars;
    row["best"] = or_null(entry.best);
    row["best_id"] = or_null(entry.best_id);
    json.push_back(std::move(row));
  }
  return json;
}

}  // namespace app::recruiting
