#pragma once
// A full league for the benchmarks that read a save: 310 programs in 31 conferences, each with
// 20 hitters and 14 pitchers of drawn ratings, and every fifth program with a saved card.
#include <cstdint>
#include <string>

#include "engine/rng.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/numbered_conference.hpp"

namespace corvane_bench {

namespace league = app::test::league;

constexpr std::int64_t kPrograms = 310;
constexpr std::int64_t kHitters = 20;
constexpr std::int64_t kPitchers = 14;  // six starters, eight relievers
constexpr const char* kHitterPositions[] = {"C",  "C",  "1B", "1B", "2B", "2B", "SS",
                                            "SS", "3B", "3B", "LF", "LF", "CF", "CF",
                                            "RF", "RF", "DH", "DH", "1B", "CF"};

inline std::int64_t player_id(std::int64_t program, std::int64_t index) {
  return program * 100 + index;
}

inline void add_rosters(app::test::LeagueBuilder& builder, engine::Rng& rng) {
  for (std::int64_t c = 1; c <= kPrograms / 10; ++c) builder.add(league::numbered_conference(c));
  for (std::int64_t p = 1; p <= kPrograms; ++p) {
    builder.add(league::Program{.id = p, .conference_id = (p - 1) / 10 + 1});
    for (std::int64_t i = 0; i < kHitters + kPitchers; ++i) {
      league::Player player{.id = player_id(p, i), .program_id = p};
      player.position = i < kHitters ? kHitterPositions[i] : i < kHitters + 6 ? "SP" : "RP";
      // One letter by assign: GCC 12 at -O3 misreads `= "L"` as a copy out of bounds.
      player.bats.assign(1, rng_uniform(rng) < 0.3 ? 'L' : 'R');
      for (auto* rating :
           {&player.contact, &player.power, &player.eye, &player.speed, &player.c_glove,
            &player.if_glove, &player.of_glove, &player.arm, &player.stamina, &player.fastball,
            &player.offspeed, &player.control, &player.iq})
        *rating = engine::rng_range_inclusive(rng, 300, 700);
      builder.add(player);
    }
  }
}

// Every fifth program keeps a saved card: one hitter of each position, the first four
// starters, the first two relievers as closer and setup man, two depth rows.
inline void add_cards(app::test::LeagueBuilder& builder) {
  for (std::int64_t p = 5; p <= kPrograms; p += 5) {
    for (std::int64_t slot = 0; slot < 9; ++slot)
      builder.add(league::LineupCardRow{p, "order", slot, player_id(p, slot * 2),
                                        kHitterPositions[slot * 2]});
    for (std::int64_t slot = 0; slot < 4; ++slot)
      builder.add(league::LineupCardRow{p, "rotation", slot, player_id(p, kHitters + slot)});
    builder.add(league::LineupCardRow{p, "closer", 0, player_id(p, kHitters + 6)});
    builder.add(league::LineupCardRow{p, "setup", 0, player_id(p, kHitters + 7)});
    builder.add(league::DepthChartRow{p, "C", player_id(p, 1), 80});
    builder.add(league::DepthChartRow{p, "SS", player_id(p, 7), 90});
  }
}

}  // namespace corvane_bench
