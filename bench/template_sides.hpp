#pragma once
// Sides made from the embedded template rosters, as a new world's first rosters are: the
// roster's positions and ratings, hands from the seed, and the staff's own choices (no saved
// card, every arm rested). The engine's speed over a league of uneven players is read with them.
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/rng.hpp"
#include "engine/sim/side_builder.hpp"
#include "engine/world/initial/template_rosters.hpp"

namespace corvane_bench {

// Template roster `index` as a program's roster, player ids from `first_id` in table order.
inline engine::sim::Roster template_roster(size_t index, engine::Rng& hands, int64_t first_id) {
  using namespace engine::sim;
  const auto& roster = engine::world::initial::load_template_rosters().at(index);
  auto hand = [&](bool hitter) {
    const double u = engine::rng_uniform(hands);
    return u < 0.6 ? Hand::R : (u < 0.9 || !hitter) ? Hand::L : Hand::S;
  };
  Roster out;
  int64_t id = first_id;
  for (const auto& player : roster.players) {
    if (engine::is_pitcher(player.position)) {
      Pitcher& p = out.pitchers.emplace_back();
      p.id = id++;
      p.listed = player.position;
      p.throws = hand(false);
      for (size_t i = 0; i < p.ratings.size(); ++i) p.ratings[i] = player.ratings.at(i) / 10.0;
    } else {
      Hitter& h = out.hitters.emplace_back();
      h.id = id++;
      h.listed = player.position;
      h.bats = hand(true);
      for (size_t i = 0; i < h.ratings.size(); ++i) h.ratings[i] = player.ratings.at(i) / 10.0;
    }
  }
  return out;
}

// `count` sides of template rosters drawn from the seed; side i's players have ids from
// (i + 1) * 100. A roster the side builder refuses is skipped for the next draw.
inline std::vector<engine::sim::Side> template_sides(engine::Rng& rng, size_t count) {
  using namespace engine::sim;
  const PitchCounts no_pitches;
  const BattingUsage no_appearances;
  const SideDay day{no_pitches, no_appearances, 1, true};
  const auto last = static_cast<uint32_t>(engine::world::initial::load_template_rosters().size());
  std::vector<Side> sides;
  while (sides.size() < count) {
    const uint32_t index = engine::rng_range_inclusive(rng, uint32_t{0}, last - 1);
    const Roster roster = template_roster(index, rng, static_cast<int64_t>(sides.size() + 1) * 100);
    auto built = build_side(roster, nullptr, day);
    if (Side* side = std::get_if<Side>(&built)) sides.push_back(std::move(*side));
  }
  return sides;
}

}  // namespace corvane_bench
