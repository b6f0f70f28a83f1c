/*
 * Builds the standing section of the week report by comparing two standings snapshots, one before
 * the span and one after it. The conference order of each snapshot yields the places, the later
 * one also yields the leader and the race rows, and the rank maps yield the RPI pair. Odds are
 * looked up for the span's first and end day. The pace comes last because it is worked out from
 * the RPI pair already stored in the result.
 */
#include "app/results/week_race.hpp"

#include <algorithm>

#include "app/career/mandate_view.hpp"
#include "app/db/rows.hpp"
#include "app/projection/odds_at_day.hpp"
#include "app/results/standing_order.hpp"
#include "app/results/week_notes_store.hpp"
#include "app/save/rules_store.hpp"
#include "engine/career/formulas.hpp"

namespace app::results {
namespace {

using engine::season::TeamRecord;

// A conference missing from the snapshot gives an empty order, which later means no place, no
// games back and no race rows.
std::vector<std::int64_t> conference_order(db::Connection& connection, std::int64_t conference,
                                           const DayStandings& snapshot) {
  for (const auto& members : standing_orders(connection, snapshot))
    if (members.conference_id == conference) return members.programs;
  return {};
}

// Places count from 1, so the program at index 2 is third. Before conference play has begun the
// order still exists but gives no place.
std::optional<std::uint32_t> place_in(const std::vector<std::int64_t>& order, std::int64_t program,
                                      bool begun) {
  const auto found = std::find(order.begin(), order.end(), program);
  if (!begun || found == order.end()) return std::nullopt;
  return static_cast<std::uint32_t>(found - order.begin() + 1);
}

TeamRecord record_of(const DayStandings& snapshot, std::int64_t program) {
  const auto found = snapshot.records.find(program);
  return found == snapshot.records.end() ? TeamRecord{} : found->second;
}

std::optional<std::uint32_t> rank_of(const RankMap& ranks, std::int64_t program) {
  const auto found = ranks.find(program);
  return found == ranks.end() ? std::nullopt : std::optional(found->second);
}

std::optional<projection::StandingsOdds> odds_of(const projection::OddsMap& odds,
                                                 std::int64_t program) {
  const auto found = odds.find(program);
  return found == odds.end() ? std::nullopt : std::optional(found->second);
}

// COUNT(*) without grouping yields one row even for an empty table, so the step needs no check.
std::int64_t count_programs(db::Connection& connection) {
  auto statement = connection.cached("SELECT COUNT(*) FROM programs");
  statement->step();
  return db::strict_int(*statement, 0);
}

// Reads race.rpi, so it must run after that is filled. Without a mandate both the goal and the
// pace stay empty; with one, a missing rank leaves just its own side of the pace empty.
void add_pace(db::Connection& connection, const save::GameRow& game, const engine::Rules& rules,
              WeekRace& race) {
  const auto mandate = career::mandate_view(connection, game);
  if (!mandate) return;
  const auto n = static_cast<std::uint32_t>(count_programs(connection));
  const auto field = static_cast<std::uint32_t>(rules.field);
  race.goal_rpi = mandate->goal.rpi;
  const auto pace = [&](const std::optional<std::uint32_t>& rank) {
    return rank ? std::optional(
                      engine::career::mandate_pace(*rank, n, field, mandate->expectation).first)
                : std::nullopt;
  };
  race.pace = {pace(race.rpi.before), pace(race.rpi.after)};
}

}  // namespace

std::uint32_t conference_berths(engine::ConferenceTournaments rule, std::size_t programs) {
  if (rule == engine::ConferenceTournaments::None || programs < 4) return 0;
  return rule == engine::ConferenceTournaments::Standard && programs >= 10 ? 8 : 4;
}

WeekRace week_race(db::Connection& connection, const save::GameRow& game, const RaceSpan& span,
                   const DayStandings& before, const DayStandings& after) {
  WeekRace race;
  const auto before_order = conference_order(connection, span.conference, before);
  const auto after_order = conference_order(connection, span.conference, after);
  // Judged separately for each snapshot: when conference play starts within the span, the program
  // has a place after it but none before.
  const bool begun_before = conference_play_begun(before_order, before);
  const bool begun_after = conference_play_begun(after_order, after);
  race.place = {place_in(before_order, span.program, begun_before),
                place_in(after_order, span.program, begun_after)};
  // A program without a record in the later snapshot keeps games_back at 0 instead of being
  // measured with made-up zeros.
  if (!after_order.empty() && after.records.contains(span.program)) {
    const TeamRecord leader = record_of(after, after_order.front());
    const TeamRecord own = record_of(after, span.program);
    // Half the sum of the leads in wins and in losses: a leader at 10-2 and a program at 7-5 give
    // (3 + 3) / 2 = 3. Converting to double first lets one difference be negative and keeps half
    // games, as 9-3 against 10-5 gives (-1 + 2) / 2 = 0.5.
    race.games_back = ((static_cast<double>(leader.conf_w) - own.conf_w) +
                       (static_cast<double>(own.conf_l) - leader.conf_l)) /
                      2;
  }
  // Rows follow the later order, so the index gives the place, while the prior place is searched
  // in the earlier order and can be empty for a single row.
  for (std::size_t i = 0; i < after_order.size(); ++i) {
    const std::int64_t id = after_order[i];
    race.race.push_back({id, load_school(connection, id), record_of(after, id),
                         static_cast<std::uint32_t>(i + 1),
                         place_in(before_order, id, begun_before)});
  }
  const engine::Rules rules = save::load_rules(connection);
  // Needs the finished race, since its length serves as the number of programs in the conference.
  race.berths = conference_berths(rules.conference_tournaments, race.race.size());
  race.rpi = {rank_of(before.ranks, span.program), rank_of(after.ranks, span.program)};

  // The temporary odds maps live until the end of this statement, and odds_of copies the entry out
  // of them, so nothing refers to a map that is gone.
  race.odds = {odds_of(projection::odds_at_day(connection, game, span.first_day), span.program),
               odds_of(projection::odds_at_day(connection, game, span.end_day), span.program)};
  add_pace(connection, game, rules, race);
  return race;
}

Json race_row_json(const RaceRow& row) {
  return Json{
      {"program_id", row.program_id}, {"school", row.school},       {"conf_w", row.record.conf_w},
      {"conf_l", row.record.conf_l},  {"w", row.record.w},          {"l", row.record.l},
      {"place", row.place},           {"prior", or_null(row.prior)}};
}

}  // namespace app::results
