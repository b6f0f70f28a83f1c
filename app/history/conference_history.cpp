/*
 * Condenses a flat list of program seasons into one summary per year for a single conference.
 * Seasons are grouped by year, each group is reduced by build_year, and the years come out newest
 * first. The summaries hold pointers into the caller's season list, which must outlive them and
 * stay unchanged.
 */
#include "app/history/conference_history.hpp"

#include <map>

#include "app/history/season_line.hpp"

namespace app::history {
namespace {

using engine::history::Finish;

// A season without an RPI rank counts as 999, so it loses a tie to one ranked better than that.
std::uint32_t rank_or_999(const HistorySeason& season) { return season.rpi_rank.value_or(999); }

ConferenceYear build_year(std::int64_t year, const std::vector<const HistorySeason*>& list,
                          const std::map<std::int64_t, std::int64_t>& tournament_champions) {
  ConferenceYear result{.year = year};
  const auto champion = tournament_champions.find(year);
  for (const HistorySeason* season : list) {
    // The first row with conference rank 1 is kept, so a shared first place goes to the earlier
    // row in the list.
    if (!result.regular && season->conf_rank == 1) result.regular = season;
    if (!result.tournament && champion != tournament_champions.end() &&
        season->program_id == champion->second)
      result.tournament = season;
    if (season->finish < Finish::Regional) continue;
    result.bids += 1;
    const HistorySeason* deepest = result.deepest;
    // A deeper finish wins, then the lower RPI rank: at equal finishes, 12 beats 30. With equal
    // ranks too, the <= lets the later row take over.
    if (!deepest || season->finish > deepest->finish ||
        (season->finish == deepest->finish && rank_or_999(*season) <= rank_or_999(*deepest)))
      result.deepest = season;
  }
  return result;
}

}  // namespace

std::vector<ConferenceYear> build_conference_history(
    const std::vector<HistorySeason>& seasons, const std::vector<ConferenceChampion>& champions,
    std::int64_t conference_id) {
  std::map<std::int64_t, std::int64_t> tournament_champions;
  for (const ConferenceChampion& champion : champions)
    if (champion.conference_id == conference_id)
      tournament_champions[champion.year] = champion.champion_id;
  std::map<std::int64_t, std::vector<const HistorySeason*>> by_year;
  // The loop variable has to stay a reference, since its address is kept in the result.
  for (const HistorySeason& season : seasons)
    if (season.conference_id == conference_id) by_year[season.year].push_back(&season);

  std::vector<ConferenceYear> years;
  // The map is sorted by year, so walking it backwards gives the newest first. A year with a
  // champion but no season row yields no entry.
  for (auto it = by_year.rbegin(); it != by_year.rend(); ++it)
    years.push_back(build_year(it->first, it->second, tournament_champions));
  return years;
}

Json conference_year_json(const ConferenceYear& year) {
  Json object = Json::object();
  object["year"] = year.year;
  write_history_season_field(object, "regular", year.regular);
  write_history_season_field(object, "tournament", year.tournament);
  object["bids"] = year.bids;
  write_history_season_field(object, "deepest", year.deepest);
  return object;
}

}  // namespace app::history
