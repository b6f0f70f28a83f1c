// corvane-bench-games [games] [seed]: plays the games between two sides of average
// players, single-threaded, and prints one JSON object of league totals and the seconds
// the games took. The engine's speed and realism are read from it.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/average_sides.hpp"
#include "engine/sim/game.hpp"

namespace {

using namespace corvane_bench;

struct Totals {
  uint64_t games = 0, pa = 0, ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0,
           k = 0, runs = 0, errors = 0, outs = 0;

  void add(const GameResult& result) {
    games += 1;
    for (const TeamResult& team : result.teams) {
      runs += team.runs;
      errors += team.errors;
      for (const BattingLine& b : team.batting) {
        pa += b.pa;
        ab += b.ab;
        h += b.h;
        doubles += b.doubles;
        triples += b.triples;
        hr += b.hr;
        bb += b.bb;
        hbp += b.hbp;
        k += b.so;
      }
      for (const StoredPitchingLine& p : team.pitching) outs += p.outs;
    }
  }
};

uint64_t argument(int argc, char** argv, int index, uint64_t fallback) {
  if (argc <= index) return fallback;
  char* end = nullptr;
  const uint64_t value = std::strtoull(argv[index], &end, 10);
  if (end == argv[index] || *end != '\0') {
    std::cerr << "usage: corvane-bench-games [games] [seed]\n";
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t games = argument(argc, argv, 1, 10000);
  const uint64_t seed = argument(argc, argv, 2, 1);

  Rng hands = rng_from_seed(seed);
  const Side away = average_side(hands, 1);
  const Side home = average_side(hands, 101);

  Totals totals;
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t g = 0; g < games; ++g) {
    Rng rng = derive_stream(seed, kTagGame, {g});
    // Regular-season games: the run rule applies.
    totals.add(simulate_game(away, home, true, rng));
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  nlohmann::ordered_json out;
  out["games"] = totals.games;
  out["pa"] = totals.pa;
  out["ab"] = totals.ab;
  out["h"] = totals.h;
  out["2b"] = totals.doubles;
  out["3b"] = totals.triples;
  out["hr"] = totals.hr;
  out["bb"] = totals.bb;
  out["hbp"] = totals.hbp;
  out["k"] = totals.k;
  out["runs"] = totals.runs;
  out["errors"] = totals.errors;
  out["innings"] = static_cast<double>(totals.outs) / 3;  // innings pitched by both teams
  out["seconds"] = seconds.count();
  std::cout << out.dump() << "\n";
  return 0;
}
