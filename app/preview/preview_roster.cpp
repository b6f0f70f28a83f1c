/*
 * Fills the roster half of a SeasonPreview from the database. fill_roster_sections first builds
 * two maps keyed by player id, this year's roster and last season's lines, and most sections come
 * from comparing them: an id in the second but not the first is a departure, and the war of shared
 * ids is what returns. The lineup and staff start from the card in force and look up their text in
 * both maps. List sections are appended to, so the preview should arrive with those lists empty.
 */
#include "app/preview/preview_roster.hpp"

#include <algorithm>
#include <cstdio>

#include "app/lineup/lineup_view.hpp"
#include "app/preview/preview_roster_store.hpp"
#include "app/roster/roster_ratings_store.hpp"
#include "engine/numeric.hpp"
#include "engine/stats/award_stat_text.hpp"

namespace app::preview {
namespace {

constexpr const char* kDot = " \u00b7 ";
// The length of this table also caps the starters shown: a fifth entry in the card's rotation gets
// no row.
constexpr std::array<const char*, 4> kRotationSlots = {"Fri", "Sat", "Sun", "Tue"};

RosterMap roster_map(db::Connection& connection, std::int64_t program, std::int64_t year) {
  RosterMap roster;
  for (const roster::RosterPlayer& player :
       roster::load_roster_ratings(connection, program, year).players)
    roster[player.id] = {player.class_label, player.position,
                         player.first_name + " " + player.last_name};
  return roster;
}

// Appends one row per batting slot, then starters, then relievers. A player on the card who is not
// found among the card's hitters or pitchers still gets his row, with overall 0.
void fill_lineup_and_staff(db::Connection& connection, std::int64_t program,
                           const RosterMap& roster, const LastSeasonMap& last,
                           SeasonPreview& preview) {
  // The card and the ratings alone: what a game day changes (freshness, the year's lines) is
  // not shown here.
  const lineup::CardInForce in_force = lineup::card_in_force(connection, program);
  const engine::sim::LineupCard& card = in_force.card;
  const auto& hitters = in_force.roster.hitters;
  const auto& pitchers = in_force.roster.pitchers;
  // Returns an iterator, so callers must compare it with end() before reading through it.
  auto hitter = [&](std::int64_t id) {
    return std::find_if(hitters.begin(), hitters.end(), [&](const auto& h) { return h.id == id; });
  };
  auto pitcher = [&](std::int64_t id) {
    return std::find_if(pitchers.begin(), pitchers.end(),
                        [&](const auto& p) { return p.id == id; });
  };
  for (std::size_t i = 0; i < card.order.size(); ++i) {
    const auto& slot = card.order[i];
    const auto found = hitter(slot.player_id);
    // Positions whose index lies beyond DesignatedHitter are rated as DesignatedHitter. Only the
    // rating uses the capped position; the row below still shows the slot's own.
    const engine::Position at =
        engine::kAllPositions[std::min(engine::position_index(slot.position),
                                       engine::position_index(engine::Position::DesignatedHitter))];
    const std::int32_t ovr = found == hitters.end() ? 0 : lineup::hitter_value_at(*found, at);
    preview.lineup.push_back(
        {std::to_string(i + 1), player_line(slot.player_id, slot.position, ovr, roster, last)});
  }
  // Stops at the shorter of the two lists, so a rotation of two fills Fri and Sat only.
  for (std::size_t i = 0; i < card.rotation.size() && i < kRotationSlots.size(); ++i) {
    const std::int64_t id = card.rotation[i];
    const auto found = pitcher(id);
    const std::int32_t ovr =
        found == pitchers.end()
            ? 0
            : lineup::pitcher_role_value(*found, engine::Position::StartingPitcher);
    preview.staff.push_back(
        {kRotationSlots[i], player_line(id, engine::Position::StartingPitcher, ovr, roster, last)});
  }
  // Setup and closer are optional on the card. An empty one is skipped instead of leaving a blank
  // row, so the staff list varies in length and readers must go by the slot label, not the index.
  const std::pair<const char*, std::optional<std::int64_t>> relievers[] = {{"SU", card.setup},
                                                                           {"CL", card.closer}};
  for (const auto& [slot, id] : relievers) {
    if (!id) continue;
    const auto found = pitcher(*id);
    const std::int32_t ovr = found == pitchers.end() ? 0
                                                     : lineup::pitcher_role_value(
                                                           *found, engine::Position::ReliefPitcher);
    preview.staff.push_back(
        {slot, player_line(*id, engine::Position::ReliefPitcher, ovr, roster, last)});
  }
}

}  // namespace

std::string season_line_text(const projection::SeasonBattingLine& line) {
  const auto& c = line.counts;
  // Without at-bats the text is fixed here, which keeps a zero denominator away from rate_text.
  const std::string avg = c.ab == 0 ? ".000" : engine::stats::rate_text(c.h, c.ab);
  return avg + kDot + std::to_string(c.hr) + " HR" + kDot + std::to_string(c.rbi) + " RBI";
}

std::string season_line_text(const projection::SeasonPitchingLine& line) {
  const auto& c = line.counts;
  // Innings are counted in outs. With none recorded the ERA reads 0.00 whatever the earned runs,
  // since there is nothing to divide by.
  const std::string era = c.outs == 0 ? "0.00" : engine::stats::era_text(c.er, c.outs);
  const std::string last = c.sv >= 5 ? std::to_string(c.sv) + " SV" : std::to_string(c.so) + " SO";
  return era + " ERA" + kDot + engine::stats::innings_text(c.outs) + " IP" + kDot + last;
}

LastSeasonMap last_season_map(const projection::SeasonLines& lines) {
  LastSeasonMap map;
  // Batting must be loaded before pitching, because the second loop overwrites the whole entry. A
  // player with 1.2 war batting and 2.0 pitching ends with the pitching text and 2.0, not the sum
  // of 3.2.
  for (const auto& line : lines.batting) map[line.player_id] = {season_line_text(line), line.war};
  for (const auto& line : lines.pitching) map[line.player_id] = {season_line_text(line), line.war};
  return map;
}

// Sums the war of last season's players and the part of it whose ids are still on the roster. With
// wars 3.0, 1.5 and -0.5, losing only the second keeps 2.5 of 4.0, or 0.625.
std::optional<double> war_returning(const LastSeasonMap& last, const RosterMap& roster) {
  double total = 0;
  double kept = 0;
  for (const auto& [id, entry] : last) {
    total += entry.war;
    if (roster.contains(id)) kept += entry.war;
  }
  // The negated test also turns away a NaN total, which `total <= 0.5` would let through.
  if (!(total > 0.5)) return std::nullopt;
  // Negative wars can push the ratio out of range: keeping 3.0 while losing -1.0 gives 3.0 / 2.0 =
  // 1.5, shown as 1.
  return std::clamp(kept / total, 0.0, 1.0);
}

PlayerLine player_line(std::int64_t id, engine::Position position, std::int32_t ovr,
                       const RosterMap& roster, const LastSeasonMap& last) {
  PlayerLine row;
  row.id = id;
  row.position = position;
  row.ovr = ovr;
  const auto member = roster.find(id);
  row.class_label = member == roster.end() ? "--" : member->second.class_label;
  if (member != roster.end()) row.name = member->second.name;
  // Only a player with an entry gets a war. Otherwise the optional stays empty, which keeps "no
  // season" distinct from a war of 0.
  if (const auto entry = last.find(id); entry != last.end()) {
    row.line = entry->second.line;
    row.war = entry->second.war;
  } else {
    row.line = row.class_label == "FR" ? "Freshman" : "Did not play";
  }
  return row;
}

// The two maps must be built first, as the later steps read them. `year` is the previewed season,
// so last season's lines, gains and summary are all read with year - 1.
void fill_roster_sections(db::Connection& connection, std::int64_t program, std::int64_t year,
                          SeasonPreview& preview) {
  const RosterMap roster = roster_map(connection, program, year);
  const LastSeasonMap last =
      last_season_map(projection::load_season_lines(connection, program, year - 1));
  preview.war_returning = war_returning(last, roster);
  // Each departure costs its own query, and one whose player row is gone throws and ends the whole
  // fill.
  for (const auto& [id, entry] : last)
    if (!roster.contains(id))
      preview.departures.push_back(load_departure(connection, id, year, entry));
  // Highest war first. The id decides between equal wars, so the order is the same on each run.
  std::stable_sort(preview.departures.begin(), preview.departures.end(),
                   [](const PlayerLine& a, const PlayerLine& b) {
                     if (auto o = engine::total_order(a.war.value_or(0), b.war.value_or(0)); o != 0)
                       return o > 0;
                     return a.id < b.id;
                   });
  preview.newcomers = load_newcomers(connection, program, year);
  // Counts by class label alone: whoever is neither "IN" nor "FR" is returning, even if he has no
  // line from last season.
  preview.returning = static_cast<std::uint32_t>(
      std::count_if(roster.begin(), roster.end(), [](const auto& member) {
        return member.second.class_label != "IN" && member.second.class_label != "FR";
      }));
  fill_lineup_and_staff(connection, program, roster, last, preview);
  // The rows arrive already ordered and limited by the query. The roster only adds name and
  // position, with an empty name and DesignatedHitter if the id is not in it.
  for (const BreakoutRow& row : load_breakouts(connection, program, year - 1)) {
    const auto member = roster.find(row.player_id);
    preview.breakouts.push_back(
        {row.player_id, member == roster.end() ? "" : member->second.name,
         member == roster.end() ? engine::Position::DesignatedHitter : member->second.position,
         row.before, row.after});
  }
  // This `last` is the season summary and hides the map of the same name. The regular-season
  // record is read only when a summary exists, so last_regular is never set without last.
  if (auto last = history::load_program_season(connection, program, year - 1)) {
    preview.last = std::move(*last);
    preview.last_regular = load_regular_record(connection, program, year - 1);
  }
}

}  // namespace app::preview
