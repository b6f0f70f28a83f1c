#include "app/season/day_loop.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "app/db/foreign_keys_off.hpp"
#include "app/gameday/game_sides.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/lineup/workload_store.hpp"
#include "app/projection/played_strengths_step.hpp"
#include "app/projection/played_strengths_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/brackets_store.hpp"
#include "app/season/game_result_writer.hpp"
#include "app/season/progress_brackets.hpp"
#include "app/stats/in_play_sums.hpp"
#include "app/stats/league_days_store.hpp"
#include "engine/day_number.hpp"
#include "engine/rng.hpp"
#include "engine/sim/condition.hpp"
#include "engine/sim/day_fitness.hpp"
#include "engine/sim/game.hpp"
#include "engine/sim/side_builder.hpp"

namespace app::season {
namespace {

using Clock = std::chrono::steady_clock;

// Adds the time since `start` to `slot` when timing; returns the new start.
Clock::time_point lap(DayLoopTimes* times, std::chrono::nanoseconds DayLoopTimes::*slot,
                      Clock::time_point start) {
  if (times == nullptr) return start;
  const auto now = Clock::now();
  times->*slot += now - start;
  return now;
}

bool players_managed_game(const DayGame& game, std::optional<std::int64_t> program) {
  return program && game.managed && (game.home_id == *program || game.away_id == *program);
}

// The finished game's pitches and appearances, as a reload of the box score would give them.
void add_workloads(gameday::SideContext& context, const DayGame& game,
                   const engine::sim::GameResult& result, std::uint64_t seed) {
  for (const auto& team : result.teams) {
    for (const auto& line : team.pitching)
      context.pitch_counts[line.player_id].push_back({context.day, line.pitches});
    for (const auto& line : team.batting)
      context.batting_usage[line.player_id].push_back(engine::sim::appearance_fatigue(
          context.day, line.position, !line.entered, seed, game.id, line.player_id));
  }
}

// Each program's side is built with its valid saved card, else the staff's plan for its
// roster, worked out here once for every game of the call.
void add_staff_plans(gameday::SideContext& context) {
  for (const auto& [program, roster] : context.rosters)
    if (!roster.pitchers.empty() && roster.hitters.size() >= 9)
      context.cards.try_emplace(program, engine::sim::staff_plan(roster));
}

}  // namespace

void remove_managed_game(std::vector<DayGame>& games, std::optional<std::int64_t> program) {
  std::erase_if(games, [&](const DayGame& game) { return players_managed_game(game, program); });
}

void simulate_through_day(db::Connection& connection, std::int32_t last_day,
                          const std::optional<std::string>& stage, DayLoopTimes* times,
                          DayCache* cache) {
  auto start = Clock::now();
  const save::GameRow row = save::load_game_row(connection);
  const auto seed = static_cast<std::uint64_t>(row.seed);
  std::optional<gameday::SideContext> kept =
      cache ? cache->take(connection, row.year) : std::nullopt;
  gameday::SideContext context;
  if (kept) {
    context = std::move(*kept);
  } else {
    context.rosters = lineup::load_rostered_players(connection, std::nullopt);
    context.cards = lineup::load_valid_cards(connection, context.rosters);
    add_staff_plans(context);
  }
  const auto first = next_unplayed_day(connection, row.year);
  if (!first) return;
  if (!kept) {
    const std::int32_t since = engine::day_number(*first - 6);
    context.pitch_counts = lineup::load_recent_pitch_counts(connection, row.year, since);
    context.batting_usage = lineup::load_recent_batting_usage(connection, row.year, since);
  }
  start = lap(times, &DayLoopTimes::loads, start);

  // The teams the call plays with (no game day changes them), kept with its first day.
  const auto strengths = projection::strengths_played_with(connection, row);

  // Every row the loop writes names the day's games, their programs and the players of rosters
  // read from this save, so checking each box line's references again only costs time.
  const auto kept_sums_stamp = stats::in_play_sums_stamp(connection);
  db::ForeignKeysOff references_known(connection);
  db::Transaction transaction(connection);
  if (strengths && *first <= last_day)
    projection::keep_played_strengths(transaction, row.year, *first, *strengths);
  GameResultWriter writer(transaction);
  // The players' sums of every day of the call, added to their year rows once before the commit:
  // nothing in the loop reads those rows, and one upsert a player costs far less than one a day.
  stats::PlayerDaySums call_players;
  std::map<std::int64_t, std::int64_t> call_games;  // played, by program
  while (true) {
    const auto day = next_unplayed_day(connection, row.year);
    if (!day || *day > last_day) break;
    std::vector<DayGame> games = load_day_games(connection, row.year, *day);
    const bool managed_stop = std::any_of(games.begin(), games.end(), [&](const DayGame& game) {
      return players_managed_game(game, row.user_program_id);
    });
    remove_managed_game(games, row.user_program_id);
    context.day = engine::day_number(*day);
    engine::sim::drop_stale_workloads(context.pitch_counts, context.batting_usage, context.day);
    start = lap(times, &DayLoopTimes::loads, start);

    stats::DaySums day_sums;
    for (const DayGame& game : games) {
      context.regular = game.stage == "regular";
      const auto away = gameday::side_with_pick(context, game.away_id);
      const auto home = gameday::side_with_pick(context, game.home_id);
      start = lap(times, &DayLoopTimes::sides, start);
      const bool players_game = row.user_program_id && (game.home_id == *row.user_program_id ||
                                                        game.away_id == *row.user_program_id);
      engine::Rng rng =
          engine::derive_stream(seed, engine::kTagGame, {static_cast<std::uint64_t>(game.id)});
      // Only the player's own games keep their plays.
      const auto result =
          engine::sim::simulate_game(away, home, context.regular, rng, players_game);
      start = lap(times, &DayLoopTimes::games, start);
      writer.add(game, result, players_game);
      stats::add_game(day_sums, game, result);
      ++call_games[game.home_id];
      ++call_games[game.away_id];
      add_workloads(context, game, result, seed);
      start = lap(times, &DayLoopTimes::writes, start);
    }
    writer.flush();
    stats::add_player_sums(call_players, day_sums.players);
    day_sums.players = {};
    stats::add_day_totals(transaction, row.year, *day, day_sums);
    start = lap(times, &DayLoopTimes::writes, start);
    // The day's games are written: what follows may read them.

    progress_brackets(transaction, row);
    const bool stage_decided = stage && !open_bracket_exists(connection, row.year, *stage);
    start = lap(times, &DayLoopTimes::brackets, start);
    if (managed_stop || stage_decided) break;
  }
  stats::add_player_year_sums(transaction, row.year, call_players);
  transaction.commit();
  stats::add_committed_day_sums(connection, row.year, kept_sums_stamp, call_players, call_games);
  if (cache) cache->keep(connection, row.year, std::move(context));
  lap(times, &DayLoopTimes::writes, start);
}

}  // namespace app::season
