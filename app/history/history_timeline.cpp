/*
 * Builds the league timeline from the kept season rows and writes its entries as JSON.
 * build_timeline makes one pass over the rows to gather summaries, program names and a list per
 * year, then loads awards, record book stories and naming once for all years. Walking the years
 * backwards, it draws each entry from that year's list, with a further database call only for the
 * final series. The lists point into the kept rows, while the entries hold copies.
 */
#include "app/history/history_timeline.hpp"

#include <algorithm>
#include <map>

#include "app/history/record_book_stories_store.hpp"
#include "app/history/season_line.hpp"
#include "app/save/save_naming.hpp"
#include "app/stats/award_row_json.hpp"
#include "engine/history/history_facts.hpp"

namespace app::history {
namespace {

using engine::history::Finish;
using YearRows = std::vector<const HistorySeason*>;

// A season without an RPI rank sorts as 999: ranks 12, 40 and none come out in that order.
std::uint32_t rank_or_999(const HistorySeason& season) { return season.rpi_rank.value_or(999); }

// Rows come by program id within a year, so when several pass the test the lowest id wins; none
// passing gives no value.
template <class Test>
std::optional<HistorySeason> first_where(const YearRows& rows, Test test) {
  for (const HistorySeason* row : rows)
    if (test(*row)) return *row;
  return std::nullopt;
}

// Relies on Finish rising from Cws through Finals to Champion, so one comparison takes all three.
// A finalist ranked 30th comes before a Cws team ranked 2nd, and teams equal on both keep program
// id order.
std::vector<HistorySeason> omaha_of(const YearRows& rows) {
  YearRows omaha;
  for (const HistorySeason* row : rows)
    if (row->finish >= Finish::Cws) omaha.push_back(row);
  std::stable_sort(omaha.begin(), omaha.end(), [](const HistorySeason* a, const HistorySeason* b) {
    if (a->finish != b->finish) return a->finish > b->finish;
    return rank_or_999(*a) < rank_or_999(*b);
  });
  std::vector<HistorySeason> lines;
  for (const HistorySeason* row : omaha) lines.push_back(*row);
  return lines;
}

Json story_json(const engine::history::Story& story) {
  Json object = Json::object();
  object["label"] = story.label;
  object["title"] = story.title;
  object["detail"] = or_null(story.detail);
  object["program_id"] = or_null(story.program_id);
  object["player_id"] = or_null(story.player_id);
  return object;
}

Json optional_line(const std::optional<HistorySeason>& season) {
  return season ? write_history_season(*season) : Json(nullptr);
}

}  // namespace

std::vector<TimelineYear> build_timeline(db::Connection& connection) {
  const auto kept_rows = kept_history_seasons(connection);
  const std::vector<HistorySeason>& rows = *kept_rows;
  std::vector<engine::history::SeasonSummary> summaries;
  summaries.reserve(rows.size());
  engine::history::ProgramNames names;
  std::map<std::int32_t, YearRows> by_year;
  for (const HistorySeason& row : rows) {
    summaries.push_back(row.summary());
    // Rows run from the oldest year on, so the last write leaves the school and conference of the
    // program's latest season.
    names[row.program_id] = {row.school, row.conference};
    // The pointer stays valid because kept_rows holds the vector until the function returns.
    by_year[row.year].push_back(&row);
  }

  std::map<std::int64_t, std::vector<stats::AwardRow>> awards_by_year;
  for (stats::AwardRow& award :
       stats::load_awards(connection, stats::AwardTable::Awards,
                          {"a.conference_id IS NULL AND a.kind IN ('player_of_year', "
                           "'pitcher_of_year', 'freshman_of_year')",
                           {}}))
    awards_by_year[award.year].push_back(std::move(award));
  engine::history::RecordBookStories record_book = record_book_stories(connection);
  const engine::universe::Naming naming = save::load_save_naming(connection);
  const engine::history::SeasonIndex index = engine::history::index_seasons(summaries);

  std::vector<TimelineYear> timeline;
  for (auto it = by_year.rbegin(); it != by_year.rend(); ++it) {
    const auto& [year, year_rows] = *it;
    TimelineYear entry;
    entry.year = year;
    entry.omaha = omaha_of(year_rows);
    entry.champion =
        first_where(year_rows, [](const HistorySeason& s) { return s.finish == Finish::Champion; });
    // Without a champion the series is not looked up and final_series stays none.
    if (entry.champion) entry.final_series = final_series_record(connection, year);
    entry.stories = engine::history::year_stories(engine::history::summarize_history(index, year),
                                                  record_book, year, names, naming);
    entry.runner_up =
        first_where(year_rows, [](const HistorySeason& s) { return s.finish == Finish::Finals; });
    // An absent rank does not compare equal to 1, so a year with no top-ranked row gives none.
    entry.rpi_top = first_where(year_rows, [](const HistorySeason& s) { return s.rpi_rank == 1u; });
    entry.preseason_top =
        first_where(year_rows, [](const HistorySeason& s) { return s.preseason_rank == 1u; });
    // The awards can be moved out because each year is visited once; a year without awards keeps
    // an empty list.
    if (auto awards = awards_by_year.find(year); awards != awards_by_year.end())
      entry.awards = std::move(awards->second);
    timeline.push_back(std::move(entry));
  }
  return timeline;
}

Json timeline_year_json(const TimelineYear& year) {
  Json object = Json::object();
  object["year"] = year.year;
  object["champion"] = optional_line(year.champion);
  object["runner_up"] = optional_line(year.runner_up);
  object["final_series"] = or_null(year.final_series);
  Json omaha = Json::array();
  for (const HistorySeason& season : year.omaha) omaha.push_back(write_history_season(season));
  object["omaha"] = std::move(omaha);
  object["rpi_top"] = optional_line(year.rpi_top);
  object["preseason_top"] = optional_line(year.preseason_top);
  object["awards"] = stats::write_award_rows(year.awards);
  Json stories = Json::array();
  for (const engine::history::Story& story : year.stories) stories.push_back(story_json(story));
  object["stories"] = std::move(stories);
  return object;
}

}  // namespace app::history
