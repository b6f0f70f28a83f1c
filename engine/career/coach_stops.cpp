/*
 * Folds a coach's seasons into stops, working from the oldest season to the newest so that only
 * the last stop built can grow. Once the seasons are in, the current job reopens or adds the final
 * stop, the other unended stops are closed as left, and the list is reversed to newest first.
 */
#include "engine/career/coach_stops.hpp"

#include <algorithm>

namespace engine::career {
namespace {

using history::Finish;

// The counts overlap and rely on the declared order of Finish: a later finish also counts for the
// earlier stages.
void count_finish(CoachStop& stop, Finish finish) {
  if (finish == Finish::Champion) ++stop.titles;
  if (finish >= Finish::Cws) ++stop.omaha;
  if (finish >= Finish::Regional) ++stop.tournaments;
}

// A gap year or an ended stop breaks the run, so a coach fired and graded at the same program a
// year later gets a new stop.
bool continues(const CoachStop& stop, const CareerSeason& season) {
  return stop.program_id == season.program_id && !stop.ended && stop.last &&
         *stop.last + 1 == season.year;
}

// The first season of a stop the season opens: the year its grade counted his seasons from.
std::int64_t first_season(const CareerSeason& season, const std::vector<CoachStop>& before) {
  // A 2024 season graded as his third gives 2022; an unknown count of 0 is read as 1 and gives
  // 2024.
  const std::int64_t first = season.year - std::max<std::int64_t>(season.seasons, 1) + 1;
  if (before.empty() || !before.back().last) return first;
  // If the previous stop ended in 2022, this one can't start before 2023.
  return std::max(first, *before.back().last + 1);
}

}  // namespace

std::vector<CoachStop> build_stops(const std::vector<CareerSeason>& seasons_newest_first,
                                   const SeasonPrestigeMap& prestige,
                                   const std::optional<CurrentJob>& current) {
  std::vector<CoachStop> stops;  // oldest first while building
  for (auto it = seasons_newest_first.rbegin(); it != seasons_newest_first.rend(); ++it) {
    const CareerSeason& season = *it;
    const auto found = prestige.find({season.program_id, season.year});
    const SeasonPrestige figures = found == prestige.end() ? SeasonPrestige{} : found->second;
    if (!stops.empty() && continues(stops.back(), season)) {
      CoachStop& stop = stops.back();
      stop.last = season.year;
      stop.prestige_end = figures.after;
      stop.w += season.w;
      stop.l += season.l;
    } else {
      CoachStop stop;
      stop.program_id = season.program_id;
      stop.school = season.school;
      stop.first = first_season(season, stops);
      stop.last = season.year;
      stop.w = season.w;
      stop.l = season.l;
      stop.prestige_start = figures.before;
      stop.prestige_end = figures.after;
      stops.push_back(std::move(stop));
    }
    // Runs after both branches, when the season's stop is sure to be at the back.
    count_finish(stops.back(), season.finish);
    if (season.fired) stops.back().ended = Departure::Fired;
    if (season.retired) stops.back().ended = Departure::Retired;
  }

  if (current) {
    if (!stops.empty() && stops.back().program_id == current->program_id) {
      stops.back().last.reset();
      stops.back().ended.reset();
    } else {
      CoachStop stop;
      stop.program_id = current->program_id;
      stop.school = current->school;
      stop.first = current->first;
      stop.prestige_start = current->prestige;
      stop.prestige_end = current->prestige;
      stops.push_back(std::move(stop));
    }
  }
  // With a current job the last stop is the one he holds and is skipped; the block above ensures
  // it exists, so the subtraction can't wrap.
  const std::size_t open_stop = current ? stops.size() - 1 : stops.size();
  for (std::size_t i = 0; i < open_stop; ++i)
    if (!stops[i].ended) stops[i].ended = Departure::Left;

  std::reverse(stops.begin(), stops.end());
  return stops;
}

}  // namespace engine::career
