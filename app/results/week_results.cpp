/*
 * Turns a program's schedule into the results section of the week report. One pass filters the
 * played regular games into two lists, the season up to the span's end and the span itself. The
 * span feeds the series, the counts and the title; the longer list feeds the season record and the
 * streak. Both lists hold pointers into the caller's schedule and keep its order, on which the
 * series grouping and the streak depend.
 */
#include "app/results/week_results.hpp"

namespace app::results {
namespace {

bool won(const WeekSeriesGame& game) { return game.runs_for > game.runs_against; }
// Both run counts must be present; week_results lets no game without them into its lists.
bool won(const season::ScheduleRow& game) { return *game.runs_for > *game.runs_against; }

std::size_t wins_of(const WeekSeries& series) {
  std::size_t wins = 0;
  for (const WeekSeriesGame& game : series.games) wins += won(game) ? 1 : 0;
  return wins;
}

// The score puts the program's wins first: two wins and a loss read "Won series 2-1". The sweep
// test comes before the comparisons, which would otherwise catch sweeps too.
std::string verdict(const WeekSeries& series) {
  const std::size_t wins = wins_of(series), losses = series.games.size() - wins;
  const std::string score = std::to_string(wins) + "-" + std::to_string(losses);
  if (losses == 0 || wins == 0) return "Swept " + score;
  if (wins > losses) return "Won series " + score;
  if (losses > wins) return "Lost series " + score;
  return "Split " + score;
}

// A change of week or opponent from the previous game opens a new series, so the games must arrive
// in schedule order. Meeting the same opponent again after another one in the same week makes a
// second series. Home, conference and rival are taken from the series' first game.
std::vector<WeekSeries> group_series(const std::vector<const season::ScheduleRow*>& games) {
  std::vector<WeekSeries> series;
  for (const season::ScheduleRow* game : games) {
    if (series.empty() || series.back().week != game->week ||
        series.back().opponent_id != game->opponent_id)
      series.push_back({game->week,
                        game->opponent_id,
                        game->opponent,
                        game->home,
                        game->conference,
                        game->rival,
                        {},
                        std::nullopt});
    series.back().games.push_back({game->id, game->weekday, *game->runs_for, *game->runs_against});
  }
  // Verdicts wait until the grouping is done, when the game counts are final. A lone game keeps
  // none.
  for (WeekSeries& one : series)
    if (one.games.size() >= 2) one.verdict = verdict(one);
  return series;
}

// Counts back from the latest game until the outcome changes: win, loss, win, win gives 2, and
// win, loss, loss gives -2. No games give 0.
std::int32_t streak_of(const std::vector<const season::ScheduleRow*>& games) {
  if (games.empty()) return 0;
  const bool last = won(*games.back());
  std::int32_t count = 0;
  for (auto it = games.rbegin(); it != games.rend() && won(**it) == last; ++it) ++count;
  return last ? count : -count;
}

}  // namespace

// The result points into the given vector, so it is valid only while that stays unchanged; null
// means no series has two games. The >= lets a later series replace an equal one.
const WeekSeries* main_series(const std::vector<WeekSeries>& series) {
  const WeekSeries* chosen = nullptr;
  for (const WeekSeries& one : series)
    if (one.games.size() >= 2 && (!chosen || one.games.size() >= chosen->games.size()))
      chosen = &one;
  return chosen;
}

// Written from the program's side: two wins in three home games read "Took 2 of 3 vs" and the
// opponent, on the road "at". Sweeps are settled first, and equal counts fall through to the
// split.
std::string series_headline(const WeekSeries& series) {
  const std::size_t n = series.games.size(), wins = wins_of(series), losses = n - wins;
  const std::string where = series.home ? "vs" : "at";
  if (losses == 0) return "Swept " + series.opponent;
  if (wins == 0) return "Swept by " + series.opponent;
  if (wins > losses)
    return "Took " + std::to_string(wins) + " of " + std::to_string(n) + " " + where + " " +
           series.opponent;
  if (losses > wins)
    return "Dropped " + std::to_string(losses) + " of " + std::to_string(n) + " " + where + " " +
           series.opponent;
  return "Split with " + series.opponent;
}

WeekResults week_results(const std::vector<season::ScheduleRow>& schedule, std::int32_t first_day,
                         std::int32_t end_day, bool single_week) {
  std::vector<const season::ScheduleRow*> to_date, span;
  for (const season::ScheduleRow& game : schedule) {
    // Testing both run counts here is what allows the later code to dereference them. The end day
    // itself is excluded.
    if (game.stage != "regular" || !game.runs_for || !game.runs_against || game.day >= end_day)
      continue;
    // No lower bound applies here, so the record and the streak reach back before the span.
    to_date.push_back(&game);
    if (game.day >= first_day) span.push_back(&game);
  }
  WeekResults results;
  results.series = group_series(span);
  for (const season::ScheduleRow* game : span) {
    (won(*game) ? results.w : results.l) += 1;
    if (game->conference) (won(*game) ? results.conf_w : results.conf_l) += 1;
  }
  for (const season::ScheduleRow* game : to_date) {
    // Index 0 holds wins and index 1 losses, in both record arrays.
    results.record[won(*game) ? 0 : 1] += 1;
    if (game->conference) results.conf_record[won(*game) ? 0 : 1] += 1;
  }
  results.streak = streak_of(to_date);
  // Stays null for longer spans and for weeks of single games, and the title then falls back to
  // the counts, such as "Went 2-1".
  const WeekSeries* headline = single_week ? main_series(results.series) : nullptr;
  if (span.empty())
    results.title = "Idle week";
  else if (headline)
    results.title = series_headline(*headline);
  else
    results.title = "Went " + std::to_string(results.w) + "-" + std::to_string(results.l);
  return results;
}

Json week_series_json(const WeekSeries& series) {
  Json games = Json::array();
  for (const WeekSeriesGame& game : series.games)
    games.push_back(Json{{"game_id", game.game_id},
                         {"weekday", game.weekday},
                         {"runs_for", game.runs_for},
                         {"runs_against", game.runs_against}});
  return Json{{"week", series.week},
              {"opponent_id", series.opponent_id},
              {"opponent", series.opponent},
              {"home", series.home},
              {"conference", series.conference},
              {"rival", series.rival},
              {"games", std::move(games)},
              {"verdict", or_null(series.verdict)}};
}

}  // namespace app::results
