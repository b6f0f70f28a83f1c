#pragma once
// The player section of the week report, chosen from the conference's span totals: the
// player's two best hitters, a cold hitter, the best pitcher, and (one-week spans only) the
// conference's hitter and pitcher of the week. Pure; the lists come in the store's order.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/json.hpp"
#include "app/results/week_lines_store.hpp"

namespace app::results {

struct WeekPlayers {
  std::vector<WeekHitter> hitters;  // at most two
  std::optional<WeekPitcher> pitcher;
  std::optional<WeekHitter> cold;
  std::optional<WeekHitter> honor_hitter;
  std::optional<WeekPitcher> honor_pitcher;
};

WeekPlayers pick_week_players(const std::vector<WeekHitter>& batting,
                              const std::vector<WeekPitcher>& pitching, std::int64_t program,
                              bool single_week);

Json week_hitter_json(const WeekHitter& hitter);
Json week_pitcher_json(const WeekPitcher& pitcher);

}  // namespace app::results
