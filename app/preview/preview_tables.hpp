#pragma once
// The season preview's projected conference table and its schedule grouped into series. Pure:
// the callers hand in the maps and the program's schedule rows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/preview/season_preview.hpp"
#include "app/projection/project_standings.hpp"
#include "app/season/schedule_store.hpp"

namespace app::preview {

// The maps of the league that both sections read.
struct LeagueMaps {
  std::vector<std::int64_t> programs;               // ascending, every program with units
  std::map<std::int64_t, std::string> conferences;  // abbreviation
  std::map<std::int64_t, std::string> schools;
  std::map<std::int64_t, std::uint32_t> poll;  // this year's poll rank
  std::map<std::int64_t, double> power;
};

// The rank shown beside a program in these sections: its poll rank when 25th or better.
std::optional<std::uint32_t> ranked(const LeagueMaps& maps, std::int64_t program);

// The programs of `conference`, by projected conference share (conf wins over
// max(conf games, 1)), then power, then ascending id. A member without a school, a power or a
// projection is "no roster".
std::vector<PreviewConferenceRow> conference_table(const LeagueMaps& maps,
                                                   const std::string& conference,
                                                   const projection::ProjectionMap& projections);

struct PreviewSchedule {
  std::vector<PreviewSeries> series;
  std::uint32_t home_games = 0;
  std::uint32_t away_games = 0;
  std::uint32_t ranked_series = 0;
};

// The regular-season rows of P's schedule (other stages are left out) as series: consecutive
// games of the same week, opponent and site form one. An opponent without a power is
// "no roster".
PreviewSchedule preview_schedule(const std::vector<season::ScheduleRow>& rows, std::int64_t program,
                                 const LeagueMaps& maps);

}  // namespace app::preview
