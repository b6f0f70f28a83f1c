// season_week_report: what happened to the player's program over a span of regular-season
// weeks: its series and records, its players, its standing before and after, the league's notes
// and the coming week. Reads the save; an odds cache miss projects and stores the odds. The reply
// is kept for the span until the next write, so reopening the report reads nothing.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/career/mandate_view.hpp"
#include "app/db/kept_value.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/projection/projection_json.hpp"
#include "app/results/day_records_store.hpp"
#include "app/results/week_lines_store.hpp"
#include "app/results/week_notes.hpp"
#include "app/results/week_players.hpp"
#include "app/results/week_race.hpp"
#include "app/results/week_report_store.hpp"
#include "app/results/week_results.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"

namespace app::results {
namespace {

// The weeks as asked, unchecked; clamp_span turns them into a Span.
struct WeekSpan {
  std::int32_t from = 0;
  std::int32_t to = 0;
};

// Weeks are inclusive at both ends, but days are half-open: first_day belongs to the span and
// end_day doesn't.
struct Span {
  std::int32_t from = 0, to = 0;
  std::int32_t first_day = 0, end_day = 0;
};

WeekSpan read_span(const dispatch::Args& args) {
  return {args.get<std::int32_t>("fromWeek"), args.get<std::int32_t>("toWeek")};
}

// The asked weeks clamped to those played; the latest played day is known to exist.
Span clamp_span(const WeekSpan& asked, std::int64_t latest) {
  // Latest day 30 lies in week 30 / 7 + 1 = 5. Asking for weeks 3 to 9 then gives weeks 3 to 5,
  // first_day 14 and end_day 35.
  const auto current = engine::day_number(engine::floor_div<std::int64_t>(latest, 7) + 1);
  Span span;
  span.to = std::min(asked.to, current);
  // A `from` beyond `to` collapses to the single week `to`: with week 5 as the limit, 8 to 9
  // becomes 5 to 5.
  span.from =
      std::min(std::max(asked.from, 1), span.to);  // no clamp: `to` may be < 1 in a damaged save
  span.first_day = engine::day_number(std::int64_t{7} * span.from - 7);
  span.end_day = engine::day_number(std::int64_t{7} * span.to);
  return span;
}

// Both keys are written even when a side is missing, which then shows as null.
template <class T, class Write>
Json before_after(const BeforeAfter<T>& pair, Write write) {
  return Json{{"before", pair.before ? write(*pair.before) : Json(nullptr)},
              {"after", pair.after ? write(*pair.after) : Json(nullptr)}};
}

// Each side goes through write_pace, which gets the key as well as the value, so before_after
// doesn't fit here.
Json pace_json(const BeforeAfter<engine::career::Pace>& pace) {
  Json json = Json::object();
  career::write_pace(json, "before", pace.before);
  career::write_pace(json, "after", pace.after);
  return json;
}

// Keeps the order of the rows; no rows give an empty array, not null.
template <class T, class Write>
Json list_json(const std::vector<T>& rows, Write write) {
  Json list = Json::array();
  for (const T& row : rows) list.push_back(write(row));
  return list;
}

// For picks that may not exist: an empty one becomes null.
template <class T, class Write>
Json optional_json(const std::optional<T>& row, Write write) {
  return row ? write(*row) : Json(nullptr);
}

// Race notes about another conference are dropped; upsets of the last week are appended.
std::vector<WeekNote> report_notes(db::Connection& connection, std::int64_t year, const Span& span,
                                   const std::vector<RaceRow>& race, const DayStandings& before) {
  std::vector<WeekNote> notes;
  // Only the last week of the span supplies notes, however many weeks the report covers.
  for (WeekNote& note : week_notes_for(connection, year, span.to)) {
    // `race` holds the rows of the report's own race, so a program found there marks the note as
    // relevant.
    const bool ours = std::any_of(race.begin(), race.end(), [&](const RaceRow& row) {
      return row.program_id == note.program_id;
    });
    // The filter depends on this exact label text; notes with other labels pass whichever program
    // they concern.
    if (note.label != "Conference race" || ours) notes.push_back(std::move(note));
  }
  // In a one-week span the last week starts on first_day, so the ranks in `before` are reused. For
  // weeks 3 to 5 it starts on day 28 while `before` stops at day 14, so the ranks are read anew.
  const RankMap ranks =
      ranks_at_week_start(connection, year, span.to, before.ranks, span.first_day);
  for (WeekNote& note : series_lines(connection, year, 7 * span.to - 7, ranks))
    notes.push_back(std::move(note));
  return notes;
}

// The unplayed regular-season games of the first week with one at or after the end day.
std::vector<const season::ScheduleRow*> coming_week(
    const std::vector<season::ScheduleRow>& schedule, std::int32_t end_day) {
  // Two passes: the first finds the lowest week number that qualifies, the second collects that
  // week's games. The schedule's order therefore doesn't affect which week is chosen.
  std::optional<std::int32_t> week;
  for (const season::ScheduleRow& game : schedule)
    if (game.stage == "regular" && !game.runs_for && game.day >= end_day)
      week = week ? std::min(*week, game.week) : game.week;
  // The pointers refer into `schedule`, which must outlive the result.
  std::vector<const season::ScheduleRow*> next;
  if (!week) return next;
  for (const season::ScheduleRow& game : schedule)
    if (game.stage == "regular" && !game.runs_for && game.week == *week) next.push_back(&game);
  return next;
}

// Returns both lists in one object, which build_week_report then takes apart.
Json next_json(const std::vector<const season::ScheduleRow*>& next, const DayStandings& after) {
  Json games = Json::array(), records = Json::array();
  std::set<std::int64_t> listed;
  for (const season::ScheduleRow* game : next) {
    games.push_back(Json{{"week", game->week},
                         {"weekday", game->weekday},
                         {"opponent_id", game->opponent_id},
                         {"opponent", game->opponent},
                         {"home", game->home},
                         {"conference", game->conference}});
    // Games are listed one by one, opponents once: three games against one school give three
    // entries in `next` and one in `next_records`.
    if (!listed.insert(game->opponent_id).second) continue;
    const auto record = after.records.find(game->opponent_id);
    const auto rank = after.ranks.find(game->opponent_id);
    // An opponent without a counted game shows as 0-0 with a null rank.
    records.push_back(
        Json::array({game->opponent_id, record == after.records.end() ? 0u : record->second.w,
                     record == after.records.end() ? 0u : record->second.l,
                     rank == after.ranks.end() ? Json(nullptr) : Json(rank->second)}));
  }
  return Json{{"next", std::move(games)}, {"next_records", std::move(records)}};
}

// Checks that a report is possible, clamps the span, then gathers the parts. The two snapshots
// feed the race, the race feeds the notes, and the later snapshot supplies the records of coming
// opponents, so these steps can't be reordered freely.
Json build_week_report(db::Connection& connection, const WeekSpan& asked) {
  const save::GameRow game = save::load_game_row(connection);
  if (!game.user_program_id) throw AppError::fixed("choose a program first");
  if (game.phase != engine::Phase::RegularSeason)
    throw AppError::fixed("the week report is for the regular season");
  // Tested on the asked week, before the clamp, which only ever lowers `to`.
  if (asked.to < 1) throw AppError::fixed("the week report starts at week 1");
  const std::int64_t program = *game.user_program_id;
  const RegularSeasonDays days = load_regular_season_days(connection, game.year);
  if (!days.latest_played) throw AppError::fixed("no games played yet");
  const Span span = clamp_span(asked, *days.latest_played);
  const bool single_week = span.from == span.to;

  const ProgramConference conference = load_program_conference(connection, program);
  const auto schedule = season::load_team_schedule(connection, program, game.year);
  const WeekResults results = week_results(schedule, span.first_day, span.end_day, single_week);
  // `before` leaves out the span's own games, while `after` includes them.
  const auto [before, after] =
      records_before_days(connection, game.year, span.first_day, span.end_day);
  const WeekRace race = week_race(
      connection, game, {program, conference.id, span.first_day, span.end_day}, before, after);
  // Lines are loaded for the conference, with the program passed separately so that its own
  // players can be told apart.
  const WeekPlayers players = pick_week_players(
      load_week_batting(connection, game.year, conference.id, span.first_day, span.end_day),
      load_week_pitching(connection, game.year, conference.id, span.first_day, span.end_day),
      program, single_week);
  const auto notes = report_notes(connection, game.year, span, race.race, before);
  Json coming = next_json(coming_week(schedule, span.end_day), after);

  const auto count = [](std::uint32_t value) { return Json(value); };
  Json report = Json::object();
  report["from_week"] = span.from;
  report["to_week"] = span.to;
  report["title"] = results.title;
  report["series"] = list_json(results.series, week_series_json);
  report["w"] = results.w;
  report["l"] = results.l;
  report["conf_w"] = results.conf_w;
  report["conf_l"] = results.conf_l;
  report["record"] = results.record;
  report["conf_record"] = results.conf_record;
  report["streak"] = results.streak;
  report["conference"] = conference.abbrev;
  report["rpi"] = before_after(race.rpi, count);
  report["place"] = before_after(race.place, count);
  // JSON has no infinity or NaN, so a value that isn't finite goes out as null.
  report["games_back"] = std::isfinite(race.games_back) ? Json(race.games_back) : Json(nullptr);
  report["odds"] = before_after(race.odds, projection::standings_odds_json);
  report["pace"] = pace_json(race.pace);
  report["goal_rpi"] = or_null(race.goal_rpi);
  report["hitters"] = list_json(players.hitters, week_hitter_json);
  report["pitcher"] = optional_json(players.pitcher, week_pitcher_json);
  report["cold"] = optional_json(players.cold, week_hitter_json);
  report["honor_hitter"] = optional_json(players.honor_hitter, week_hitter_json);
  report["honor_pitcher"] = optional_json(players.honor_pitcher, week_pitcher_json);
  report["race"] = list_json(race.race, race_row_json);
  report["berths"] = race.berths;
  report["notes"] = week_notes_json(notes);
  report["next"] = std::move(coming["next"]);
  report["next_records"] = std::move(coming["next_records"]);
  // True only when a last day is known and falls inside or before the span: with end_day 98, day
  // 97 gives true and day 98 false.
  report["last"] = days.last && *days.last < span.end_day;
  return report;
}

// An empty tag type that marks this command's kept replies.
struct KeptWeekReport {};

// The key is the span as asked, not as clamped: with week 5 as the limit, 3 to 5 and 3 to 9 are
// kept apart though they cover the same weeks.
Json season_week_report(OpenSave& save, const WeekSpan& asked) {
  return *db::kept_value<KeptWeekReport, Json>(
      save.connection, std::pair{asked.from, asked.to},
      [&] { return build_week_report(save.connection, asked); });
}

const dispatch::Command<"season_week_report"> season_week_report_cmd(read_span, season_week_report);

}  // namespace
}  // namespace app::results
