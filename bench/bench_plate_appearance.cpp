// Plate appearances per second of the model alone (rates, framing, outcome and pitch
// draws), and the cost of the weekly-starts table on its first and later calls.
#include <benchmark/benchmark.h>

#include "engine/rng.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/plate_appearance.hpp"
#include "engine/sim/position_value.hpp"
#include "engine/sim/weekly_starts.hpp"

namespace {

using namespace engine;
using namespace engine::sim;

Side bench_side(int64_t first_id) {
  Side side;
  for (size_t i = 0; i < kFillOrder.size(); ++i) {
    Hitter h;
    h.id = first_id + static_cast<int64_t>(i);
    h.listed = kFillOrder[i];
    h.bats = i % 3 == 0 ? Hand::L : i % 3 == 1 ? Hand::R : Hand::S;
    for (size_t r = 0; r < h.ratings.size(); ++r)
      h.ratings[r] = 40.0 + static_cast<double>((i * 7 + r * 3) % 25);
    side.lineup.push_back(LineupEntry{h, kFillOrder[i]});
  }
  side.starter.id = first_id + 100;
  side.starter.ratings = {55, 58, 52, 49, 51};
  return side;
}

void BM_PlateAppearanceModel(benchmark::State& bench) {
  Rng rng = rng_from_seed(20270214);
  GameState state = new_game_state(bench_side(1), bench_side(201), true, rng);
  state.teams[kAway].innings.push_back(0);
  size_t up = 0;
  for (auto _ : bench) {
    const Hitter& batter = state.teams[kAway].lineup[up].hitter;
    up = (up + 1) % 9;
    const PaDraw draw = draw_plate_appearance(state, batter);
    benchmark::DoNotOptimize(throw_pitches(state, static_cast<PitchedPlay>(draw.outcome)));
    // Keep the pitcher in the range a game sees, so fatigue is worked out as in play.
    if (state.teams[kHome].pitcher().pitches > 150) state.teams[kHome].pitcher().pitches = 0;
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PlateAppearanceModel);

void BM_ExpectedOutcomes(benchmark::State& bench) {
  const Side side = bench_side(1);
  size_t i = 0;
  for (auto _ : bench) {
    const Rates rates = matchup_rates(side.lineup[i % 9].hitter, side.starter, true, 3.0);
    benchmark::DoNotOptimize(expected_outcomes(rates));
    ++i;
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_ExpectedOutcomes);

// What the first call of the process pays.
void BM_WeeklyStartsFirstCall(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(build_weekly_starts_table());
}
BENCHMARK(BM_WeeklyStartsFirstCall)->Unit(benchmark::kMillisecond);

// Every later call only reads the shared table.
void BM_WeeklyStartsLaterCalls(benchmark::State& bench) {
  benchmark::DoNotOptimize(weekly_starts_table());
  for (auto _ : bench) benchmark::DoNotOptimize(weekly_starts_table()[0][85]);
}
BENCHMARK(BM_WeeklyStartsLaterCalls);

}  // namespace
