#pragma once
// The league timeline, newest year first: champion and runner-up, the final series, the
// programs at the final site, the top of the RPI and of the preseason poll, the national
// player awards and the year's stories. Only years with season rows are shown.
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/history/history_seasons_store.hpp"
#include "app/json.hpp"
#include "app/stats/award_rows_store.hpp"
#include "engine/history/timeline_stories.hpp"

namespace app::history {

struct TimelineYear {
  std::int64_t year = 0;
  std::optional<HistorySeason> champion;
  std::optional<HistorySeason> runner_up;
  std::optional<std::string> final_series;  // the champion's "W-L" in the final series
  std::vector<HistorySeason> omaha;         // champion, finals, then cws by RPI (absent last)
  std::optional<HistorySeason> rpi_top;
  std::optional<HistorySeason> preseason_top;
  std::vector<stats::AwardRow> awards;  // national player awards, as stored
  std::vector<engine::history::Story> stories;
};

std::vector<TimelineYear> build_timeline(db::Connection& connection);

Json timeline_year_json(const TimelineYear& year);

}  // namespace app::history
