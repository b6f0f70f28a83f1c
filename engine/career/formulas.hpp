#pragma once
// The career's pure formulas: what a national rank is worth against the athletic director's
// expectation, the goal that expectation sets, the pace toward it, and the spending of coach
// points.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/career/career_types.hpp"

namespace engine::career {

// The score of rank `rank` (1 the best, 0 counts as 1) among n programs with a national field of
// `field`: min(99, 15 + 75 p^1.8) for the position p = 1 - (r-1)/(n-1) (1 when n < 2), plus a
// band bonus of 10, 7, 5, 3 or 1 for r within field/8, /4, /2, field or 1.5 field; at most 99.
double rank_score(std::uint32_t rank, std::uint32_t n, std::uint32_t field);

// (rank_score + prior) / 2: the expectation of a program polled at `rank`.
double finish_points(std::uint32_t rank, std::uint32_t n, std::uint32_t field, double prior);

// The athletic director's expectation of a season: the prior max(prestige, (prestige +
// hire_prestige) / 2), averaged with finish_points of the preseason poll rank when there is one.
double season_expectation(std::int64_t prestige, std::int64_t hire_prestige,
                          std::optional<std::uint32_t> poll_rank, std::uint32_t n,
                          std::uint32_t field);

// The lowest rank whose score still meets the expectation (1 when none from n down to 2 does),
// named as the first goal kind it reaches; "rpi" goals are rounded up to a multiple of 5,
// capped at n.
SeasonGoal expected_goal(std::uint32_t n, std::uint32_t field, double expectation);

// margin = rank_score - expectation; "ahead" above 4, "behind" below -4, else "on_track".
std::pair<Pace, double> mandate_pace(std::uint32_t rank, std::uint32_t n, std::uint32_t field,
                                     double expectation);

// Ratings and amounts in the order recruiting, scouting, development.
using CoachTriple = std::array<std::int32_t, 3>;

// The new ratings, or none when the spend is refused: an amount below 0, a total above the
// points held, or a rating that would reach 100. Sums are taken in 64 bits, so no amount wraps
// past the checks.
std::optional<CoachTriple> check_coach_points(const CoachTriple& ratings, std::int32_t held,
                                              const CoachTriple& amounts);

}  // namespace engine::career
