#pragma once
// Rivalry heat: the running totals of every pair of programs that has met, and the adding of
// one closed year. Contributions are stored scaled to the save's first season (g / 0.9^(Y -
// first)), so a close rewrites only the pairs it touched and age is applied when heat is read.
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/history/finish.hpp"
#include "engine/season/conference_top_two.hpp"

namespace engine::history {

// Two programs, the lower id first.
struct ProgramPair {
  std::int64_t program_a = 0;
  std::int64_t program_b = 0;
  auto operator<=>(const ProgramPair&) const = default;
};

struct RunningEntry {
  double weight = 0.0;  // heat before the balance factor, on the first season's scale
  std::uint32_t meetings = 0;
  std::uint32_t a_wins = 0;  // games won by program_a
  bool operator==(const RunningEntry&) const = default;
};

using Running = std::map<ProgramPair, RunningEntry>;

// One played game of the year being closed.
struct RivalryGame {
  std::int64_t year = 0;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::uint32_t home_runs = 0;
  std::uint32_t away_runs = 0;
  std::uint32_t innings = 9;
  Finish stage_finish = Finish::None;  // the game's stage on the finish scale
  bool eliminated = false;             // a postseason game that was the loser's last
  bool both_regional = false;          // both programs reached a regional that year
};

using ConferenceTopTwo = season::TopTwo;

// What one game adds before the year's scale: the stage weight (1 regular season .. 6 final
// series), +1 for a margin of at most one run, +0.5 for extra innings, the stage weight again
// when it ended the loser's season, all x1.5 for a regular-season or conference-tournament
// game of two regional programs.
double rivalry_game_weight(const RivalryGame& game);

// Adds the closed year's games and the conference top-two bonus (3, only for pairs that
// already met) to the totals. Returns the pairs it changed, each once, ascending.
std::vector<ProgramPair> accumulate_rivalry_heat(Running& running, std::int32_t first,
                                                 std::int32_t year,
                                                 const std::vector<RivalryGame>& games,
                                                 const std::vector<ConferenceTopTwo>& top_two);

}  // namespace engine::history
