// A managed game late in a regular season on the shipped universe (310 programs): one
// `game_action` in the bottom of the 9th (about 75 stored actions) and in the 15th inning
// (about 130), through the dispatcher and split into loading the row, the replay, the game view
// and the write; then a whole game managed one decision at a time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/gameday/action_records.hpp"
#include "app/gameday/game_view.hpp"
#include "app/gameday/live_game_store.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/gameday/todays_game.hpp"
#include "app/save/new_save.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/games_store.hpp"
#include "engine/rules.hpp"
#include "engine/universe/shipped.hpp"

namespace {

using engine::sim::Action;
using engine::sim::ReplayOutcome;
using engine::sim::Until;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20270101;
constexpr std::int64_t kYear = 2027;

std::string save_path() {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-gameday-" + std::to_string(getpid()) + ".sqlite"))
      .string();
}

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// The save with the season played but for its last seven days, program 1's next game marked
// and started with the staff's choices.
struct LateGame {
  std::string path = save_path();
  app::AppContext context;
  app::save::GameRow row;
  app::gameday::TodaysGame today;
  app::gameday::LiveGame live;

  LateGame() {
    remove_save(path);
    auto connection = app::db::open_save_db(path);
    app::save::build_new_save(
        connection, "Bench", kSeed,
        engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]),
        engine::Rules{});
    connection.exec("UPDATE game SET phase = 'regular_season', user_program_id = 1");
    const std::int64_t last = app::season::last_scheduled_day(connection, kYear);
    app::season::simulate_through_day(connection, static_cast<std::int32_t>(last - 7), std::nullopt,
                                      nullptr);
    context.session.open.emplace("bench", std::move(connection));
    check(app::dispatch::invoke(context, "play_next_game", app::Json::object()));
    check(app::dispatch::invoke(
        context, "start_game",
        app::Json{{"pick", app::Json{{"starter", nullptr}, {"order", nullptr}}}}));
    row = app::save::load_game_row(db());
    today = app::gameday::todays_game(db(), row);
    live = app::gameday::load_live_game(db(), today.game.id);
  }
  ~LateGame() {
    context.session.open.reset();
    remove_save(path);
  }

  static void check(const app::dispatch::Reply& reply) {
    if (!reply.ok) throw std::runtime_error(reply.error);
  }
  app::db::Connection& db() { return context.session.open->connection; }

  ReplayOutcome replay(const std::vector<Action>& actions, Until until) {
    return app::gameday::replay_game(row, today.game, live.sides, live.user_side, actions, until);
  }
};

LateGame& late_game() {
  static LateGame game;
  return game;
}

// A stored list that pauses at the first decision point of `inning` (the bottom half when
// `bottom`), with the staff deciding until then; none when the game never gets there.
std::optional<std::vector<Action>> actions_to(LateGame& game, std::uint32_t inning, bool bottom) {
  const ReplayOutcome whole = game.replay({}, Until::End);
  for (std::size_t n = 0; n <= whole.actions.size(); ++n) {
    const std::vector<Action> prefix(whole.actions.begin(), whole.actions.begin() + n);
    const ReplayOutcome paused = game.replay(prefix, Until::Pause);
    if (paused.result) return std::nullopt;
    if (paused.snapshot.inning == inning && paused.snapshot.top != bottom) return prefix;
  }
  return std::nullopt;
}

// A save seed (the replay's stream) under which the stored game reaches `inning`, with the
// actions that pause there. The seed is written to the game row.
std::vector<Action> late_state(LateGame& game, std::uint32_t inning, bool bottom) {
  for (std::int64_t seed = static_cast<std::int64_t>(kSeed);; ++seed) {
    game.row.seed = seed;
    if (auto actions = actions_to(game, inning, bottom)) {
      game.db().exec("UPDATE game SET seed = " + std::to_string(seed));
      return *actions;
    }
  }
}

// A move that keeps the decision point open (so the game never ends and the step can be
// repeated): a pinch hitter when the player bats, else a pitching change.
Action open_move(LateGame& game, const engine::sim::PauseSnapshot& at) {
  const auto& team = at.teams[game.live.user_side];
  const bool batting = at.top == (game.live.user_side == engine::sim::kAway);
  if (batting && !team.bench.empty()) return engine::sim::action::PinchHit{team.bench.front()};
  if (!batting && !team.bullpen.empty()) return engine::sim::action::Pitcher{team.bullpen.front()};
  throw std::runtime_error("no substitute left for the benchmark's move");
}

void BM_GameActionLate(benchmark::State& state) {
  LateGame& game = late_game();
  const bool extra = state.range(0) == 1;
  const std::vector<Action> stored =
      extra ? late_state(game, 15, false) : late_state(game, 9, true);
  const std::string stored_text = app::gameday::write_actions(stored);
  const Action move = open_move(game, game.replay(stored, Until::Pause).snapshot);
  const app::Json args{{"action", app::gameday::write_action(move)}};

  std::chrono::nanoseconds load{}, replay{}, view{}, write{};
  for (auto _ : state) {
    state.PauseTiming();
    app::gameday::store_live_actions(game.db(), game.today.game.id, stored_text);
    state.ResumeTiming();
    const app::dispatch::Reply reply = app::dispatch::invoke(game.context, "game_action", args);
    if (!reply.ok) state.SkipWithError(reply.error.c_str());
    benchmark::DoNotOptimize(reply.value);

    // The same step in its parts, untimed by the framework.
    state.PauseTiming();
    app::gameday::store_live_actions(game.db(), game.today.game.id, stored_text);
    auto start = Clock::now();
    app::gameday::LiveGame live = app::gameday::load_live_game(game.db(), game.today.game.id);
    live.actions.push_back(move);
    auto now = Clock::now();
    load += now - start;
    start = now;
    const ReplayOutcome outcome = game.replay(live.actions, Until::Pause);
    now = Clock::now();
    replay += now - start;
    start = now;
    const std::string text = app::gameday::write_actions(outcome.actions);
    app::gameday::store_live_actions(game.db(), game.today.game.id, text);
    now = Clock::now();
    write += now - start;
    start = now;
    benchmark::DoNotOptimize(app::gameday::build_game_view(game.db(), game.row, game.today.game,
                                                           live.sides, outcome.snapshot, true));
    view += Clock::now() - start;
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  const auto ms = [&](std::chrono::nanoseconds part) {
    return std::chrono::duration<double, std::milli>(part).count() / runs;
  };
  state.counters["stored_actions"] = static_cast<double>(stored.size());
  state.counters["load_ms"] = ms(load);
  state.counters["replay_ms"] = ms(replay);
  state.counters["view_ms"] = ms(view);
  state.counters["write_ms"] = ms(write);
  app::gameday::store_live_actions(game.db(), game.today.game.id, "[]");
  game.row.seed = static_cast<std::int64_t>(kSeed);
  game.db().exec("UPDATE game SET seed = " + std::to_string(kSeed));
}
BENCHMARK(BM_GameActionLate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The whole game, the staff answering every pause through game_action: the square of its
// length in replays. Runs once: the game's end writes its result.
void BM_WholeGameByDecision(benchmark::State& state) {
  LateGame& game = late_game();
  const app::Json staff{{"action", app::Json{{"kind", "staff"}}}};
  std::size_t decisions = 0;
  for (auto _ : state) {
    for (;;) {
      const app::dispatch::Reply reply = app::dispatch::invoke(game.context, "game_action", staff);
      if (!reply.ok) {
        state.SkipWithError(reply.error.c_str());
        break;
      }
      ++decisions;
      if (reply.value["state"]["over"].get<bool>()) break;
    }
  }
  state.counters["decisions"] = static_cast<double>(decisions);
  state.counters["s_per_decision"] = benchmark::Counter(
      static_cast<double>(decisions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeGameByDecision)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
