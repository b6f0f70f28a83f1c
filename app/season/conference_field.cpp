/*
 * Groups programs by conference, sorts each group into standings order and picks one qualifier
 * from each. The qualifiers rest on the regular-season order, whose leader stands in where no
 * tournament was played, and on the brackets the caller passes in, which should be of the same
 * year. A single undecided conference leaves the whole result empty.
 */
#include "app/season/conference_field.hpp"

#include <algorithm>
#include <map>

#include "app/db/rows.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/regular_season_rpi.hpp"
#include "engine/season/standings_order.hpp"

namespace app::season {
namespace {

// The conference's qualifier: the champion of its deciding bracket (its only pod, else the
// final of its two pods), or `leader` when it played no tournament; none while undecided.
std::optional<std::int64_t> qualifier(std::span<const Bracket> brackets, std::int64_t conference,
                                      std::int64_t leader) {
  std::vector<const Bracket*> own;
  // Dividing the number by 10 gives the conference and the remainder gives the pod, so 31 is pod 1
  // of conference 3.
  for (const Bracket& bracket : brackets)
    if (bracket.stage == "conference" && bracket.number / 10 == conference) own.push_back(&bracket);
  // No conference bracket at all means no tournament, so the leader qualifies at once.
  if (own.empty()) return leader;
  const auto pods = std::count_if(own.begin(), own.end(),
                                  [](const Bracket* bracket) { return bracket->number % 10 != 0; });
  // With only 31 stored there is one pod, and 31 decides. With 31 and 32 there are two, and only
  // 30 decides.
  const std::int64_t digit = pods == 1 ? 1 : 0;
  for (const Bracket* bracket : own)
    if (bracket->number % 10 == digit) return bracket->champion_id;
  // Two pods exist but their final has not been stored yet, so the title is still open.
  return std::nullopt;
}

}  // namespace

std::vector<ConferenceMembers> conference_members(db::Connection& connection,
                                                  const SeasonResults& results,
                                                  const engine::season::ValueMap& rpi) {
  std::vector<ConferenceMembers> conferences;
  {
    auto statement =
        connection.cached("SELECT conference_id, id FROM programs ORDER BY conference_id, id");
    while (statement->step()) {
      const std::int64_t conference = db::strict_int(*statement, 0);
      // Rows arrive ordered by conference, so a changed id starts a new group. A group is made
      // only when a program is about to join it, so none is ever empty.
      if (conferences.empty() || conferences.back().conference_id != conference)
        conferences.push_back({conference, {}});
      conferences.back().programs.push_back(db::strict_int(*statement, 1));
    }
  }
  const engine::Rules rules = save::load_rules(connection);
  const std::map<std::int64_t, engine::season::TeamRecord> records(results.records.begin(),
                                                                   results.records.end());
  // The last key lets overall percentage count only when the rules have promotion set to 0.
  const engine::season::StandingKeys keys{records, rpi, rules.promotion == 0};
  for (auto& conference : conferences)
    engine::season::sort_conference_standings(conference.programs, keys);
  return conferences;
}

std::vector<ConferenceMembers> regular_season_order(db::Connection& connection, std::int64_t year) {
  const RegularSeason regular = load_regular_season(connection, year);
  return conference_members(connection, regular.results, regular.rpi);
}

std::optional<std::vector<std::int64_t>> conference_qualifiers(db::Connection& connection,
                                                               std::int64_t year,
                                                               std::span<const Bracket> brackets) {
  std::vector<std::int64_t> qualifiers;
  for (const auto& conference : regular_season_order(connection, year)) {
    // Taking the front is sound because every group has at least one program.
    const auto program = qualifier(brackets, conference.conference_id, conference.programs.front());
    if (!program) return std::nullopt;
    qualifiers.push_back(*program);
  }
  // The programs were gathered in conference order, which says nothing about their own ids, so
  // they are sorted here.
  std::sort(qualifiers.begin(), qualifiers.end());
  return qualifiers;
}

}  // namespace app::season
