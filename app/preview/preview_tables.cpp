/*
 * Builds the projected conference table and the series view of the schedule from maps the caller
 * has already loaded. Both read names, powers and poll ranks by program id from the same
 * LeagueMaps. A required entry that is missing throws through `checked`, while a missing poll rank
 * simply means unranked. The schedule is built in a single pass that extends the latest series or
 * opens a new one, so it depends on the rows arriving in game order.
 */
#include "app/preview/preview_tables.hpp"

#include <algorithm>

#include "app/error.hpp"
#include "engine/numeric.hpp"
#include "engine/projection/season_projection.hpp"

namespace app::preview {
namespace {

// Returns a reference into the map, so the map must outlive its use.
template <class Map>
const typename Map::mapped_type& checked(const Map& map, std::int64_t program) {
  const auto found = map.find(program);
  if (found == map.end()) throw AppError::fixed("no roster");
  return found->second;
}

// Projected wins are fractional. 18 wins and 12 losses give 0.6, and a program with no conference
// games gets 0 instead of 0/0, which would upset the sort.
double conference_share(const PreviewConferenceRow& row) {
  return row.conf_wins / std::max(row.conf_wins + row.conf_losses, 1.0);
}

}  // namespace

std::optional<std::uint32_t> ranked(const LeagueMaps& maps, std::int64_t program) {
  const auto found = maps.poll.find(program);
  if (found == maps.poll.end() || found->second >= 26) return std::nullopt;
  return found->second;
}

std::vector<PreviewConferenceRow> conference_table(const LeagueMaps& maps,
                                                   const std::string& conference,
                                                   const projection::ProjectionMap& projections) {
  std::vector<PreviewConferenceRow> rows;
  for (std::int64_t program : maps.programs) {
    const auto abbrev = maps.conferences.find(program);
    // A program without a conference entry is passed over, not an error. The checked lookups below
    // apply to members only.
    if (abbrev == maps.conferences.end() || abbrev->second != conference) continue;
    const auto& p = checked(projections, program);
    rows.push_back({program, checked(maps.schools, program), ranked(maps, program),
                    checked(maps.power, program), p.wins, p.losses, p.conf_wins, p.conf_losses,
                    p.conf_title, p.field});
  }
  // There is no id comparison: the stable sort keeps the incoming order for full ties, so
  // ascending ids rely on maps.programs being ascending.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (auto o = engine::total_order(conference_share(a), conference_share(b)); o != 0)
      return o > 0;
    return engine::total_order(a.power, b.power) > 0;
  });
  return rows;
}

PreviewSchedule preview_schedule(const std::vector<season::ScheduleRow>& rows, std::int64_t program,
                                 const LeagueMaps& maps) {
  PreviewSchedule schedule;
  const double own = checked(maps.power, program);
  std::uint32_t games = 0;
  for (const season::ScheduleRow& row : rows) {
    if (row.stage != "regular") continue;
    ++games;
    if (row.home) ++schedule.home_games;
    const double other = checked(maps.power, row.opponent_id);
    // The home side goes first in the chance function. On the road the program's chance is the
    // complement of the host's: a host at 0.6 leaves 0.4.
    const double p = row.home ? engine::projection::first_team_win_chance(own, other)
                              : 1.0 - engine::projection::first_team_win_chance(other, own);
    auto& list = schedule.series;
    // Only the latest series is compared. If the same opponent comes up again after another one, a
    // new series opens even within the same week.
    if (list.empty() || list.back().week != row.week ||
        list.back().opponent_id != row.opponent_id || list.back().home != row.home) {
      PreviewSeries series;
      series.week = row.week;
      series.opponent_id = row.opponent_id;
      series.opponent = row.opponent;
      series.home = row.home;
      series.conference = row.conference;
      series.poll_rank = ranked(maps, row.opponent_id);
      series.power = other;
      list.push_back(std::move(series));
    }
    PreviewSeries& series = list.back();
    series.days.push_back(row.weekday);
    series.expected_wins += p;
    // One day is pushed per game, so the day count is the number of games so far. Chances of 0.6,
    // 0.5 and 0.7 give 1.8 expected wins and a mean of 0.6.
    series.win_prob = series.expected_wins / static_cast<double>(series.days.size());
    if (row.runs_for && row.runs_against) {
      // Created at the first game with both scores, so an unplayed series keeps an empty record
      // instead of 0-0.
      if (!series.record) series.record = WonLost{0, 0};
      (*row.runs_for > *row.runs_against ? series.record->first : series.record->second)++;
    }
  }
  // Must follow the loop, since both counts are complete only then. Skipped stages are in neither.
  schedule.away_games = games - schedule.home_games;
  for (const PreviewSeries& series : schedule.series)
    if (series.poll_rank) ++schedule.ranked_series;
  return schedule;
}

}  // namespace app::preview
