#pragma once
// The prestige a season earns from the program's national standing and its postseason finish.
#include "engine/history/finish.hpp"

namespace engine::season {

// x is the national standing, 1 the best and 0 the worst (callers pass 1 - (r-1)/(n-1) for
// rank r of n, 1 when n is 1, 0 without a rank); it is clamped to 0..1. The score is
// min(99, 15 + 75 x^1.8 + bonus), the bonus 0/0/4/8/14/18/24 from none to champion.
double prestige_score(history::Finish finish, double x);

}  // namespace engine::season
