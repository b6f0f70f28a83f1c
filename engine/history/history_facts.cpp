/*
 * Finds the noteworthy facts of a season in the programs' summaries. index_seasons groups the
 * summaries by program, newest first; summarize_history cuts that index down to a view of one year
 * and runs each fact finder over it, appending in a fixed order. The index points into the
 * caller's summaries and the view points into the index, so both sources must outlive their use.
 * record_breaks stands apart and works on a plain list of marks.
 */
#include "engine/history/history_facts.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/numeric.hpp"

namespace engine::history {
namespace {

using History = std::span<const SeasonSummary* const>;

// A program's history up to the year, newest first, whose first entry is that year's season.
struct Current {
  const SeasonSummary* season = nullptr;
  History history;
};

struct YearView {
  std::vector<Current> current;  // by program id
  // Counts from the earliest season of all programs, not of one program; top_droughts uses it as
  // the gap when no earlier success is found.
  std::uint32_t seasons_before = 0;
};

YearView view_year(const SeasonIndex& index, std::int32_t year) {
  YearView view;
  for (const auto& [program_id, list] : index.by_program) {
    // The list is newest first, so this skips later seasons and lands on the requested year or an
    // older one. A program without a season in that year is left out of the view.
    auto first = std::find_if(list.begin(), list.end(),
                              [&](const SeasonSummary* season) { return season->year <= year; });
    if (first != list.end() && (*first)->year == year)
      view.current.push_back(
          {*first, History(&*first, static_cast<std::size_t>(list.end() - first))});
  }
  // The finders rely on this order: where they stop at the first match or keep the first of
  // equals, the lower program id wins.
  std::sort(view.current.begin(), view.current.end(), [](const Current& a, const Current& b) {
    return a.season->program_id < b.season->program_id;
  });
  if (index.first_year && *index.first_year <= year)
    view.seasons_before = static_cast<std::uint32_t>(year - *index.first_year);
  return view;
}

// Entries right after the current one that are exactly one year apart each and pass `test`.
template <class Test>
std::uint32_t consecutive_before(History history, std::int32_t year, Test test) {
  std::uint32_t count = 0;
  for (std::size_t i = 1; i < history.size(); ++i) {
    // The entry at position i has to be from year - i, so a missing season ends the run: for 2030,
    // position 2 must hold 2028. The subtraction is done in 64 bits to avoid overflow.
    if (static_cast<std::int64_t>(history[i]->year) !=
            static_cast<std::int64_t>(year) - static_cast<std::int64_t>(i) ||
        !test(*history[i]))
      break;
    count += 1;
  }
  return count;
}

bool reached_cws(const SeasonSummary& season) { return season.finish >= Finish::Cws; }
bool made_tournament(const SeasonSummary& season) { return season.finish >= Finish::Regional; }

std::optional<NationalChampion> national_champion(const YearView& view, std::int32_t year) {
  for (const Current& current : view.current) {
    if (current.season->finish != Finish::Champion) continue;
    NationalChampion fact;
    fact.program_id = current.season->program_id;
    std::vector<std::int32_t> title_years;
    for (const SeasonSummary* season : current.history)
      if (season->finish == Finish::Champion) title_years.push_back(season->year);
    fact.titles = static_cast<std::uint32_t>(title_years.size());
    // The years are newest first and start with this year's title, so the second entry is the
    // previous one.
    if (title_years.size() >= 2) fact.previous_title_year = title_years[1];
    // The window includes the current year: for 2030 it counts titles from 2026 to 2030.
    for (std::int32_t title_year : title_years)
      fact.in_five += static_cast<std::int64_t>(title_year) > static_cast<std::int64_t>(year) - 5;
    fact.straight = 1 + consecutive_before(current.history, year, [](const SeasonSummary& s) {
                      return s.finish == Finish::Champion;
                    });
    return fact;
  }
  return std::nullopt;
}

void preseason_number_one(const YearView& view, std::vector<HistoryFact>& facts) {
  for (const Current& current : view.current) {
    const SeasonSummary& season = *current.season;
    // An absent rank compares unequal to 1 and is passed over as well.
    if (season.preseason_rank != 1u) continue;
    if (season.finish == Finish::Champion)
      facts.push_back(WireToWire{season.program_id});
    else if (season.finish <= Finish::Regional)
      facts.push_back(PreseasonNumberOne{season.program_id, season.finish});
    // Only the first program ranked number one is considered. A finish from Super to Finals adds
    // no fact, being neither a title nor an early exit.
    return;
  }
}

void long_shots(const YearView& view, std::vector<HistoryFact>& facts) {
  std::vector<LongShot> shots;
  for (const Current& current : view.current) {
    const SeasonSummary& season = *current.season;
    if (season.rpi_rank && *season.rpi_rank >= 26 && reached_cws(season))
      shots.push_back({season.program_id, *season.rpi_rank, season.finish});
  }
  // The worst rank comes first. Swapping only the rank between the two sides makes it descend
  // while program ids still ascend.
  std::sort(shots.begin(), shots.end(), [](const LongShot& a, const LongShot& b) {
    return std::tie(b.rpi_rank, a.program_id) < std::tie(a.rpi_rank, b.program_id);
  });
  facts.insert(facts.end(), shots.begin(), shots.end());
}

struct Drought {
  std::int64_t program_id = 0;
  std::uint32_t gap = 0;
};

// Up to three programs that passed `reached` this year after at least `minimum_gap` years
// without, longest first.
template <class Reached>
std::vector<Drought> top_droughts(const YearView& view, std::int32_t year, Reached reached,
                                  std::uint32_t minimum_gap) {
  std::vector<Drought> droughts;
  for (const Current& current : view.current) {
    if (!reached(*current.season)) continue;
    // Stands if the loop finds no earlier success, so the drought then spans all recorded seasons
    // before this year.
    std::uint32_t gap = view.seasons_before;
    for (std::size_t i = 1; i < current.history.size(); ++i)
      if (reached(*current.history[i])) {
        // Counts the seasons in between: a last success in 2021 and a new one in 2030 give 8.
        // Years the program has no summary for count too.
        gap = static_cast<std::uint32_t>(static_cast<std::int64_t>(year) -
                                         current.history[i]->year - 1);
        break;
      }
    if (gap >= minimum_gap) droughts.push_back({current.season->program_id, gap});
  }
  std::sort(droughts.begin(), droughts.end(), [](const Drought& a, const Drought& b) {
    return std::tie(b.gap, a.program_id) < std::tie(a.gap, b.program_id);
  });
  if (droughts.size() > 3) droughts.resize(3);
  return droughts;
}

struct Count {
  std::int64_t program_id = 0;
  std::uint32_t count = 0;
};

// The three highest counts of at least `minimum`, ties to the lower program id.
std::vector<Count> top_three(std::vector<Count> counts, std::uint32_t minimum) {
  // Short runs are dropped before the cut to three, so fewer than three entries, or none, may come
  // back.
  std::erase_if(counts, [&](const Count& c) { return c.count < minimum; });
  std::sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) {
    return std::tie(b.count, a.program_id) < std::tie(a.count, b.program_id);
  });
  if (counts.size() > 3) counts.resize(3);
  return counts;
}

std::vector<Count> conference_title_runs(const YearView& view, std::int32_t year) {
  std::vector<Count> runs;
  for (const Current& current : view.current)
    if (current.season->conf_rank == 1)
      runs.push_back({current.season->program_id,
                      1 + consecutive_before(current.history, year, [](const SeasonSummary& s) {
                        return s.conf_rank == 1;
                      })});
  return top_three(std::move(runs), 3);
}

// Takes programs that missed the tournament this year and counts the appearances in the years
// directly before; this year is not part of the streak.
std::vector<Count> ended_tournament_streaks(const YearView& view, std::int32_t year) {
  std::vector<Count> streaks;
  for (const Current& current : view.current)
    if (current.season->finish <= Finish::Conference)
      streaks.push_back(
          {current.season->program_id, consecutive_before(current.history, year, made_tournament)});
  return top_three(std::move(streaks), 8);
}

std::optional<BestRecord> best_record(const YearView& view) {
  const SeasonSummary* best = nullptr;
  double best_pct = 0.0;
  for (const Current& current : view.current) {
    const SeasonSummary& season = *current.season;
    // Widened to 64 bits before the addition so that the sum can't wrap.
    const std::uint64_t games = std::uint64_t{season.w} + season.l;
    if (games == 0) continue;
    const double pct = static_cast<double>(season.w) / static_cast<double>(games);
    // Current seasons come by program id, so a full tie keeps the earlier (lower) one.
    if (!best || total_order_less(best_pct, pct) ||
        (!total_order_less(pct, best_pct) && season.w > best->w)) {
      best = &season;
      best_pct = pct;
    }
  }
  if (!best) return std::nullopt;
  return BestRecord{best->program_id, best->w, best->l};
}

std::optional<OnTheRise> on_the_rise(const YearView& view) {
  const SeasonSummary* best = nullptr;
  for (const Current& current : view.current) {
    const SeasonSummary& season = *current.season;
    const std::int64_t rise = season.prestige_after - season.prestige_before;
    // A gain below 5 is no rise worth reporting; among equal gains the strict comparison below
    // keeps the lower program id.
    if (rise < 5) continue;
    if (!best || rise > best->prestige_after - best->prestige_before) best = &season;
  }
  if (!best) return std::nullopt;
  return OnTheRise{best->program_id, best->prestige_before, best->prestige_after};
}

}  // namespace

SeasonIndex index_seasons(std::span<const SeasonSummary> summaries) {
  SeasonIndex index;
  for (const SeasonSummary& season : summaries) {
    // Stores the address of the caller's element, not a copy.
    index.by_program[season.program_id].push_back(&season);
    if (!index.first_year || season.year < *index.first_year) index.first_year = season.year;
  }
  // view_year and consecutive_before depend on this newest-first order. Summaries of the same year
  // keep their input order.
  for (auto& [program_id, list] : index.by_program)
    std::stable_sort(list.begin(), list.end(), [](const SeasonSummary* a, const SeasonSummary* b) {
      return a->year > b->year;
    });
  return index;
}

std::vector<HistoryFact> summarize_history(const SeasonIndex& index, std::int32_t year) {
  const YearView view = view_year(index, year);
  std::vector<HistoryFact> facts;
  if (view.current.empty()) return facts;
  if (auto champion = national_champion(view, year)) facts.push_back(*champion);
  preseason_number_one(view, facts);
  long_shots(view, facts);
  // Kept for the next loop, which leaves out programs already reported here: reaching Cws also
  // counts as making the tournament, so one program could otherwise appear twice. That filter runs
  // after the cut to three, so fewer tournament droughts may remain.
  const std::vector<Drought> returns = top_droughts(view, year, reached_cws, 8);
  for (const Drought& d : returns) facts.push_back(ChampionshipReturn{d.program_id, d.gap});
  for (const Drought& d : top_droughts(view, year, made_tournament, 10))
    if (std::none_of(returns.begin(), returns.end(),
                     [&](const Drought& r) { return r.program_id == d.program_id; }))
      facts.push_back(DroughtOver{d.program_id, d.gap});
  for (const Count& run : conference_title_runs(view, year))
    facts.push_back(ConferenceRun{run.program_id, run.count});
  for (const Count& streak : ended_tournament_streaks(view, year))
    facts.push_back(StreakOver{streak.program_id, streak.count});
  if (auto record = best_record(view)) facts.push_back(*record);
  if (auto rise = on_the_rise(view)) facts.push_back(*rise);
  return facts;
}

// Sorts a copy by year and lets the three earliest marks set the first record; only later marks
// can break it. Values 10, 14, 12, 14, 15 give one break, 15 over the 14 of the second mark,
// because equalling a record is not enough.
std::vector<RecordBreak> record_breaks(std::span<const Mark> marks) {
  std::vector<Mark> sorted(marks.begin(), marks.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Mark& a, const Mark& b) { return a.year < b.year; });
  std::vector<RecordBreak> breaks;
  // Three marks only establish the record, so a break needs at least a fourth.
  if (sorted.size() < 4) return breaks;
  Mark record = sorted[0];
  for (std::size_t i = 1; i < 3; ++i)
    if (sorted[i].value > record.value) record = sorted[i];
  for (std::size_t i = 3; i < sorted.size(); ++i)
    if (sorted[i].value > record.value) {
      breaks.push_back({sorted[i].value, sorted[i].year, record.year, record.value});
      // Later marks are measured against this new record, so one list can yield several breaks in
      // year order.
      record = sorted[i];
    }
  return breaks;
}

}  // namespace engine::history
