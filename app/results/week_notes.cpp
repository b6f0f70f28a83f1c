/*
 * Finds the headlines of a regular-season week. week_notes_for replays the season's games up to
 * the week's end to count winning streaks, and compares each conference's leader before the week
 * with the one after it. series_lines works apart from that: it takes ranks from its caller and
 * turns lost weekend series into upset notes. Weeks are seven days counted from day 0, so week 3
 * covers days 14 to 20. The JSON functions at the end only write finished notes.
 */
#include "app/results/week_notes.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/results/standing_order.hpp"
#include "app/results/standings_store.hpp"
#include "app/results/week_notes_store.hpp"

namespace app::results {
namespace {

// Running state of one program while its games are replayed. A later loss resets `streak` but
// leaves `won_this_week` set, so neither field alone shows a streak that grew this week.
struct NoteRecord {
  std::uint32_t streak = 0;
  bool won_this_week = false;
};

using Records = std::unordered_map<std::int64_t, NoteRecord>;
using Leaders = std::map<std::int64_t, std::int64_t>;  // conference -> leading program

// The first of each conference's standing order, once its conference play has begun: the
// leader the race table puts first.
Leaders standing_leaders(db::Connection& connection, const DayStandings& snapshot) {
  // A conference is left out until its play has begun. race_notes then finds no earlier leader for
  // it and stays silent.
  Leaders leaders;
  for (const auto& members : standing_orders(connection, snapshot))
    if (!members.programs.empty() && conference_play_begun(members.programs, snapshot))
      leaders.emplace(members.conference_id, members.programs.front());
  return leaders;
}

// Must be called in the order the games were played, since a loss wipes out the wins counted
// before it.
void count_side(NoteRecord& record, bool won, bool this_week) {
  if (won) {
    ++record.streak;
    record.won_this_week = record.won_this_week || this_week;
  } else {
    record.streak = 0;
  }
}

// An unknown program gives an empty name, not an error.
std::string school_of(const std::vector<NoteProgram>& programs, std::int64_t program) {
  const auto found = std::find_if(programs.begin(), programs.end(),
                                  [&](const NoteProgram& p) { return p.id == program; });
  return found == programs.end() ? std::string() : found->school;
}

std::vector<WeekNote> race_notes(const Leaders& before, const Leaders& after,
                                 const std::vector<NoteProgram>& programs,
                                 const std::map<std::int64_t, std::string>& abbrevs) {
  std::vector<WeekNote> notes;
  for (const auto& [conference, leader] : after) {
    const auto earlier = before.find(conference);
    // A conference's first leader of the season has taken the place from nobody, so it gives no
    // note, just like an unchanged leader.
    if (earlier == before.end() || earlier->second == leader) continue;
    const auto abbrev = abbrevs.find(conference);
    // The conditional yields a temporary string in both cases; binding it to a const reference
    // keeps it alive to the end of the loop body.
    const std::string& name = abbrev == abbrevs.end() ? std::string("conference") : abbrev->second;
    const std::string school = school_of(programs, leader);
    notes.push_back({leader, school, "Conference race", school + " takes first in the " + name});
  }
  // The notes arrive in conference id order, and the stable sort keeps that order between equal
  // school names.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const WeekNote& a, const WeekNote& b) { return a.school < b.school; });
  return notes;
}

std::vector<WeekNote> streak_notes(const Records& records,
                                   const std::vector<NoteProgram>& programs) {
  std::vector<std::pair<std::int64_t, std::uint32_t>> streaks;
  // A long streak without a win this week belongs to a program that did not play, so it is no
  // news.
  for (const auto& [program, record] : records)
    if (record.streak >= 7 && record.won_this_week) streaks.emplace_back(program, record.streak);
  // `records` is unordered, so the id tie-break is what makes the choice repeatable: streaks of 9,
  // 8, 8 and 7 give notes for the 9 and both 8s, the lower id first.
  std::sort(streaks.begin(), streaks.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<WeekNote> notes;
  for (std::size_t i = 0; i < std::min<std::size_t>(3, streaks.size()); ++i) {
    const auto [program, streak] = streaks[i];
    const std::string school = school_of(programs, program);
    notes.push_back({program, school, "Winning streak",
                     school + " has won " + std::to_string(streak) + " straight"});
  }
  return notes;
}

}  // namespace

std::vector<WeekNote> week_notes_for(db::Connection& connection, std::int64_t year,
                                     std::int32_t week) {
  if (week < 1 || week > 14) return {};
  const std::vector<NoteProgram> programs = load_note_programs(connection);
  std::map<std::int64_t, std::string> abbrevs;
  for (const ConferenceInfo& conference : load_standings_conferences(connection))
    abbrevs.emplace(conference.id, conference.abbrev);
  // The week's first day; the end day 7 * week is exclusive. Week 3 gives 14 and 21.
  const std::int32_t first = 7 * (week - 1);
  Records records;
  // Games from the whole season so far are replayed, not just this week's, because a streak may
  // have begun long before. `this_week` only marks the wins that made it grow now.
  for (const NoteGame& game : load_note_games(connection, year, std::int64_t{7} * week)) {
    const bool this_week = game.day >= first;
    count_side(records[game.home_id], game.home_runs > game.away_runs, this_week);
    count_side(records[game.away_id], game.away_runs > game.home_runs, this_week);
  }
  // The leaders in standing order before the week and at its end.
  const auto [before, after] = records_before_days(connection, year, first, std::int64_t{7} * week);
  std::vector<WeekNote> notes = race_notes(standing_leaders(connection, before),
                                           standing_leaders(connection, after), programs, abbrevs);
  // Appended after the race notes without sorting again, so each group keeps its own order.
  for (WeekNote& note : streak_notes(records, programs)) notes.push_back(std::move(note));
  return notes;
}

std::vector<WeekNote> series_lines(db::Connection& connection, std::int64_t year,
                                   std::int32_t first_day, const RankMap& ranks) {
  std::vector<std::pair<std::int64_t, std::uint32_t>> candidates;
  for (const auto& [program, rank] : ranks)
    if (rank <= 10) candidates.emplace_back(program, rank);
  // Best rank first; programs sharing a rank stay in the order `ranks` gave them.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<WeekNote> notes;
  for (const auto& [program, rank] : candidates) {
    const std::vector<SeriesGame> games = load_weekend_games(connection, year, first_day, program);
    // Fewer than two finished games make no series. This check also has to come before the uses of
    // games.front() below.
    if (games.size() < 2) continue;
    const bool one_opponent = std::all_of(games.begin(), games.end(), [&](const SeriesGame& g) {
      return g.opponent_id == games.front().opponent_id;
    });
    if (!one_opponent) continue;
    const auto wins = static_cast<std::size_t>(
        std::count_if(games.begin(), games.end(), [](const SeriesGame& g) { return g.won; }));
    const std::size_t losses = games.size() - wins;
    // An even split, such as 1-1, is not a lost series.
    if (losses <= wins) continue;
    // Losing to a better-ranked program is the expected result, not an upset.
    const auto opponent_rank = ranks.find(games.front().opponent_id);
    // A smaller number is a better rank: No. 8 losing to No. 3 gives no note, while losing to No.
    // 9 or to an unranked program does.
    if (opponent_rank != ranks.end() && opponent_rank->second < rank) continue;
    const std::string school = load_school(connection, program);
    // The place is taken from the first game and stands for the whole series.
    const char* where = games.front().home ? "vs" : "at";
    const std::string& opponent = games.front().opponent;
    const std::string head = "No. " + std::to_string(rank) + " " + school;
    // One win in three games reads "drops 2 of 3"; without a win the title says "swept" and leaves
    // the count out.
    std::string title = wins == 0 ? head + " swept " + where + " " + opponent
                                  : head + " drops " + std::to_string(losses) + " of " +
                                        std::to_string(games.size()) + " " + where + " " + opponent;
    notes.push_back({program, school, "Upset", std::move(title)});
  }
  return notes;
}

Json week_note_json(const WeekNote& note) {
  return Json{{"program_id", note.program_id},
              {"school", note.school},
              {"label", note.label},
              {"title", note.title}};
}

// Keeps the order of `notes`; an empty list gives an empty array, not null.
Json week_notes_json(const std::vector<WeekNote>& notes) {
  Json list = Json::array();
  for (const WeekNote& note : notes) list.push_back(week_note_json(note));
  return list;
}

}  // namespace app::results
