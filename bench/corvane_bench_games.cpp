// corvane-bench-games [games] [seed] [--sides average|template]: plays the games,
// single-threaded, and prints one JSON object of league totals, the seconds the games took and
// the games per second. The engine's speed and realism are read from it. "average" (the
// default) plays two sides of players rated 50 in everything; "template" plays sides of the
// embedded template rosters drawn from the seed, a different pairing each game.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bench/average_sides.hpp"
#include "bench/template_sides.hpp"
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

constexpr size_t kTemplateSides = 64;

[[noreturn]] void usage() {
  std::cerr << "usage: corvane-bench-games [games] [seed] [--sides average|template]\n";
  std::exit(2);
}

struct Options {
  uint64_t games = 10000;
  uint64_t seed = 1;
  bool template_sides = false;
};

uint64_t number(const char* text) {
  char* end = nullptr;
  const uint64_t value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') usage();
  return value;
}

Options read_options(int argc, char** argv) {
  Options options;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--sides") {
      if (i + 1 == argc) usage();
      const std::string_view kind = argv[++i];
      if (kind != "average" && kind != "template") usage();
      options.template_sides = kind == "template";
    } else if (positional == 0) {
      options.games = number(argv[i]);
      ++positional;
    } else if (positional == 1) {
      options.seed = number(argv[i]);
      ++positional;
    } else {
      usage();
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = read_options(argc, argv);
  const uint64_t games = options.games;
  const uint64_t seed = options.seed;

  Rng hands = rng_from_seed(seed);
  std::vector<Side> sides;
  if (options.template_sides) {
    sides = template_sides(hands, kTemplateSides);
  } else {
    sides.push_back(average_side(hands, 1));
    sides.push_back(average_side(hands, 101));
  }
  // The average sides always meet as away and home; among template sides game g has side
  // g mod n away and a home side that differs from it and shifts every round.
  const uint64_t n = sides.size();
  auto away_of = [&](uint64_t g) -> const Side& { return n == 2 ? sides[0] : sides[g % n]; };
  auto home_of = [&](uint64_t g) -> const Side& {
    return n == 2 ? sides[1] : sides[(g % n + 1 + (g / n) % (n - 1)) % n];
  };

  Totals totals;
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t g = 0; g < games; ++g) {
    Rng rng = derive_stream(seed, kTagGame, {g});
    // Regular-season games (the run rule applies) whose plays are not kept.
    totals.add(simulate_game(away_of(g), home_of(g), true, rng, false));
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
  out["games_per_second"] =
      seconds.count() > 0 ? static_cast<double>(games) / seconds.count() : 0.0;
  std::cout << out.dump() << "\n";
  return 0;
}
