#pragma once
// How a program's boosters answer the season just played: the move of their enthusiasm with
// the record, the finish and their wish, who may leave, and who may join.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/finance/booster_goal.hpp"
#include "engine/history/finish.hpp"
#include "engine/history/rushmore_types.hpp"

namespace engine::finance {

// The closing season of one program as its boosters judge it.
struct ClosingSeason {
  std::uint32_t w = 0;
  std::uint32_t l = 0;
  std::uint32_t conf_rank = 0;
  history::Finish finish = history::Finish::None;
};

// round((w / d - 0.5) × 30) with d = w + l, or 1 for a season without games.
std::int32_t winning_term(std::uint32_t w, std::uint32_t l);

// None and conference 0, regional 4, super 7, cws 12, finals 15, champion 20.
std::int32_t finish_bonus(history::Finish finish);

// Whether the season met the wish; a project wish never is here.
bool wish_met(const Goal& wish, const ClosingSeason& season);

// X: enthusiasm + W + (15 when met, else -4) + B, saturated to 64 bits.
std::int64_t booster_response(std::int64_t enthusiasm, std::int32_t winning, bool met,
                              std::int32_t bonus);

// The chance that a booster leaves after a response of X.
double leaving_chance(std::int64_t response);

// How many boosters a program of this prestige keeps before nobody new joins.
std::int64_t booster_cap(std::int64_t prestige);

// The program's former players fit to become boosters, with their scores, in the order of
// the program scope's ranking: at least 2 seasons and 3.0 WAR there, a score of 0.45 or more,
// the last season there at least five years before `year`, and not a booster already.
std::vector<std::pair<std::int64_t, double>> alumni_candidates(
    const history::ScopeCandidates& candidates, std::int64_t program_id, std::int64_t year,
    const std::set<std::int64_t>& booster_players);

}  // namespace engine::finance
