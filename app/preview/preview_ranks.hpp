#pragma once
// The player's program measured against the league for the season preview: unit ranks, poll
// places, schedule strength and power rank. Every rank is 1 plus the number of compared values
// above the value by more than 1e-9, so near-equal values share the better rank. Pure.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/preview/season_preview.hpp"
#include "app/projection/preseason_poll_store.hpp"
#include "engine/projection/team_units.hpp"

namespace app::preview {

using UnitsMap = std::map<std::int64_t, engine::projection::TeamUnits>;

// 1 + the number of `values` greater than value + 1e-9.
std::uint32_t rank_among(double value, const std::vector<double>& values);

// Lineup, Defense, Rotation, Bullpen: national and conference rank of P's units, with last
// preseason's value when P had a row then.
std::vector<UnitRank> rank_units(const engine::projection::TeamUnits& units,
                                 const UnitsMap& strengths,
                                 const std::map<std::int64_t, std::string>& conferences,
                                 const std::string& conference,
                                 const std::optional<projection::PollRow>& last_poll);

// 1 + the poll rows of P's conference ranked above P (everyone of it when P is unranked).
std::uint32_t conference_poll_rank(const std::vector<projection::PollRow>& poll,
                                   const std::string& conference,
                                   std::optional<std::uint32_t> rank);

// Per program: the summed power of its opponents and its number of games.
struct ScheduleStrength {
  double opponents_power = 0;
  std::uint32_t games = 0;
};
using ScheduleStrengthMap = std::map<std::int64_t, ScheduleStrength>;

// Sum / max(games, 1); 0 for a program without games.
double strength_of_schedule(const ScheduleStrengthMap& map, std::int64_t program);

// P's strength of schedule ranked among every program of the list.
std::uint32_t schedule_rank(const std::vector<std::int64_t>& programs,
                            const ScheduleStrengthMap& map, double strength);

}  // namespace app::preview
