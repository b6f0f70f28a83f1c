// A game day's sides for a full league: every roster, the valid saved cards and the last
// week's pitch counts and batting usage of a 310-program save loaded once, then both sides of
// every game of the day built. The day simulation pays this before its first pitch.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/db/open_save_db.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/lineup/workload_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "bench/full_league.hpp"
#include "engine/rng.hpp"
#include "engine/sim/side_builder.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace {

using namespace corvane_bench;

constexpr std::int32_t kDay = 11;  // a Friday: the weekend's first starter
constexpr std::array<std::int32_t, 4> kPlayedDays = {4, 5, 6, 8};

struct Game {
  std::int64_t home = 0;
  std::int64_t away = 0;
};

// The day's pairings: the programs shuffled and paired in order.
std::vector<Game> pair_programs(engine::Rng& rng) {
  std::vector<std::int64_t> programs(kPrograms);
  std::iota(programs.begin(), programs.end(), std::int64_t{1});
  engine::rng_shuffle(rng, programs);
  std::vector<Game> games;
  for (size_t i = 0; i + 1 < programs.size(); i += 2)
    games.push_back({programs[i], programs[i + 1]});
  return games;
}

// Nine starters and a pinch hitter, and four pitchers, for one side of a played game. Written as
// plain inserts inside the league's one transaction; the day sums are refreshed once a day after.
void add_lines(app::db::Connection& connection, std::int64_t game, std::int64_t program,
               std::int32_t day) {
  for (std::int64_t slot = 0; slot < 9; ++slot)
    connection.exec(
        league::sql(league::BattingLine{.game_id = game,
                                        .player_id = player_id(program, slot * 2 + day % 2),
                                        .program_id = program,
                                        .slot = slot,
                                        .position = kHitterPositions[slot * 2]}));
  connection.exec(league::sql(league::BattingLine{.game_id = game,
                                                  .player_id = player_id(program, 18),
                                                  .program_id = program,
                                                  .slot = 8,
                                                  .position = "DH",
                                                  .entered = "pinch_hitter"}));
  const std::int64_t starter = kHitters + day % 6;
  const std::int64_t relievers[] = {kHitters + 6 + day % 8, kHitters + 6 + (day + 3) % 8,
                                    kHitters + 6 + (day + 5) % 8};
  connection.exec(
      league::sql(league::PitchingLine{game, player_id(program, starter), program, 0, 18, 95}));
  for (std::int64_t seq = 1; seq <= 3; ++seq)
    connection.exec(league::sql(
        league::PitchingLine{game, player_id(program, relievers[seq - 1]), program, seq, 3, 18}));
}

// The league, its played week and the day's unplayed games, in a save file of its own.
struct LeagueSave {
  app::db::testing::TempDir dir;
  app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));
  std::vector<Game> day_games;

  LeagueSave() {
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    builder.add(league::GameRow{.phase = "regular_season"});
    add_rosters(builder, rng);
    add_cards(builder);
    std::int64_t game_id = 0;
    for (std::int32_t day : kPlayedDays) {
      for (const Game& g : pair_programs(rng)) {
        builder.add(league::Game{.id = ++game_id,
                                 .day = day,
                                 .home_id = g.home,
                                 .away_id = g.away,
                                 .home_runs = 4,
                                 .away_runs = 3});
        add_lines(connection, game_id, g.home, day);
        add_lines(connection, game_id, g.away, day);
      }
    }
    day_games = pair_programs(rng);
    for (const Game& g : day_games)
      builder.add(league::Game{.id = ++game_id, .day = kDay, .home_id = g.home, .away_id = g.away});
    connection.exec("COMMIT");
    app::db::Transaction sums(connection);
    for (std::int32_t day : kPlayedDays) app::stats::refresh_day_totals(sums, 2027, day);
    sums.commit();
  }
};

LeagueSave& league_save() {
  static const std::unique_ptr<LeagueSave> save = std::make_unique<LeagueSave>();
  return *save;
}

struct DayData {
  app::lineup::RosterMap rosters;
  std::map<std::int64_t, engine::sim::ResolvedCard> cards;
  engine::sim::PitchCounts pitch_counts;
  engine::sim::BattingUsage batting_usage;
};

DayData load_day(app::db::Connection& connection) {
  DayData data;
  data.rosters = app::lineup::load_rostered_players(connection, std::nullopt);
  data.cards = app::lineup::load_valid_cards(connection, data.rosters);
  data.pitch_counts = app::lineup::load_recent_pitch_counts(connection, 2027, kDay - 6);
  data.batting_usage = app::lineup::load_recent_batting_usage(connection, 2027, kDay - 6);
  return data;
}

size_t build_day(const DayData& data, const std::vector<Game>& games) {
  const engine::sim::SideDay day{data.pitch_counts, data.batting_usage, kDay, true};
  size_t built = 0;
  for (const Game& game : games) {
    for (std::int64_t program : {game.away, game.home}) {
      const auto card = data.cards.find(program);
      auto side = engine::sim::build_side(data.rosters.at(program),
                                          card == data.cards.end() ? nullptr : &card->second, day);
      built += std::holds_alternative<engine::sim::Side>(side);
      benchmark::DoNotOptimize(side);
    }
  }
  return built;
}

// The whole preparation of a day: loads, then both sides of every game.
void BM_GameDaySides(benchmark::State& state) {
  LeagueSave& save = league_save();
  for (auto _ : state) {
    const DayData data = load_day(save.connection);
    if (build_day(data, save.day_games) != save.day_games.size() * 2)
      state.SkipWithError("a side was refused");
  }
  state.counters["sides"] = static_cast<double>(save.day_games.size() * 2);
}
BENCHMARK(BM_GameDaySides)->Unit(benchmark::kMillisecond);

// The loads alone.
void BM_LoadDay(benchmark::State& state) {
  LeagueSave& save = league_save();
  for (auto _ : state) {
    DayData data = load_day(save.connection);
    benchmark::DoNotOptimize(data);
  }
  const DayData data = load_day(save.connection);
  state.counters["rosters"] = static_cast<double>(data.rosters.size());
  state.counters["cards"] = static_cast<double>(data.cards.size());
  state.counters["pitchers_with_counts"] = static_cast<double>(data.pitch_counts.size());
  state.counters["hitters_with_usage"] = static_cast<double>(data.batting_usage.size());
}
BENCHMARK(BM_LoadDay)->Unit(benchmark::kMillisecond);

// Building the day's 310 sides from loaded data.
void BM_BuildDaySides(benchmark::State& state) {
  LeagueSave& save = league_save();
  const DayData data = load_day(save.connection);
  for (auto _ : state) benchmark::DoNotOptimize(build_day(data, save.day_games));
  state.counters["sides"] = static_cast<double>(save.day_games.size() * 2);
}
BENCHMARK(BM_BuildDaySides)->Unit(benchmark::kMillisecond);

}  // namespace
