/*
 * Folds the closed seasons into one ledger row per program and sorts the rows. build_ledger counts
 * tournament titles by champion, groups season pointers by program and hands each group to
 * aggregate, which sums it over the years; ledger_row_json writes a finished row. The pointers
 * refer to the caller's vector, which must stay unchanged during the build.
 */
#include "app/history/program_ledger.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/history/finish_field.hpp"

namespace app::history {
namespace {

using engine::history::Finish;

// seasons must hold at least one entry, which the grouping in build_ledger ensures. A program no
// longer listed comes with a null now and gets prestige 0.
LedgerRow aggregate(std::vector<const HistorySeason*> seasons, const ProgramNow* now,
                    std::uint32_t conf_tourneys) {
  std::stable_sort(
      seasons.begin(), seasons.end(),
      [](const HistorySeason* a, const HistorySeason* b) { return a->year < b->year; });
  const HistorySeason& earliest = *seasons.front();
  LedgerRow row;
  row.program_id = earliest.program_id;
  row.school = earliest.school;
  row.conference = now ? now->conference : earliest.conference;
  row.prestige_start = earliest.prestige_before;
  row.seasons = static_cast<std::uint32_t>(seasons.size());
  const HistorySeason* best = &earliest;
  for (const HistorySeason* season : seasons) {
    row.w += season->w;
    row.l += season->l;
    // The counts nest: a champion's season adds one to titles, finals, omaha and tourneys alike.
    row.titles += season->finish == Finish::Champion;
    row.finals += season->finish >= Finish::Finals;
    row.omaha += season->finish >= Finish::Cws;
    row.tourneys += season->finish >= Finish::Regional;
    row.conf_titles += season->conf_rank == 1;
    // An equal finish replaces best, so Cws in 2027 and again in 2031 gives best_year 2031.
    if (!(best->finish > season->finish)) best = season;
    if (season->finish == Finish::Champion) row.last_title = season->year;
  }
  row.best = best->finish;
  row.best_year = best->year;
  row.conf_tourneys = conf_tourneys;
  row.prestige = now ? now->prestige : 0;
  return row;
}

}  // namespace

std::vector<LedgerRow> build_ledger(const std::vector<HistorySeason>& seasons,
                                    const std::unordered_map<std::int64_t, ProgramNow>& programs,
                                    const std::vector<ConferenceChampion>& champions) {
  std::unordered_map<std::int64_t, std::uint32_t> tournament_titles;
  for (const ConferenceChampion& champion : champions) tournament_titles[champion.champion_id] += 1;
  // An ordered map, so rows start out by program id and the stable sort can leave ties in that
  // order.
  std::map<std::int64_t, std::vector<const HistorySeason*>> by_program;
  for (const HistorySeason& season : seasons) by_program[season.program_id].push_back(&season);

  std::vector<LedgerRow> rows;
  for (const auto& [program_id, list] : by_program) {
    const auto found_program = programs.find(program_id);
    const auto found_titles = tournament_titles.find(program_id);
    rows.push_back(aggregate(list,
                             found_program == programs.end() ? nullptr : &found_program->second,
                             found_titles == tournament_titles.end() ? 0 : found_titles->second));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const LedgerRow& a, const LedgerRow& b) {
    // The counts are swapped between the sides to sort descending, while school is not and
    // ascends: with equal titles, 4 finals come before 3.
    return std::tie(b.titles, b.finals, b.omaha, b.tourneys, b.w, a.school) <
           std::tie(a.titles, a.finals, a.omaha, a.tourneys, a.w, b.school);
  });
  return rows;
}

Json ledger_row_json(const LedgerRow& row) {
  Json object = Json::object();
  object["program_id"] = row.program_id;
  object["school"] = row.school;
  object["conference"] = row.conference;
  object["seasons"] = row.seasons;
  object["w"] = row.w;
  object["l"] = row.l;
  object["titles"] = row.titles;
  object["finals"] = row.finals;
  object["omaha"] = row.omaha;
  object["tourneys"] = row.tourneys;
  object["conf_titles"] = row.conf_titles;
  object["conf_tourneys"] = row.conf_tourneys;
  write_finish_field(object, "best", row.best);
  object["best_year"] = row.best_year;
  object["last_title"] = or_null(row.last_title);
  object["prestige"] = row.prestige;
  object["prestige_start"] = row.prestige_start;
  return object;
}

}  // namespace app::history
