#pragma once
// How many games a week a regular plays when he sits out every game before which his
// condition is below a threshold. The same for every save.
#include <array>

namespace engine::sim {

// One list per lineup position in fill order; entry t (0..100) is the average games a
// week for threshold t.
using WeeklyStartsTable = std::array<std::array<double, 101>, 9>;

// Computes the table afresh (9 x 101 x 32 runs of eight simulated weeks).
WeeklyStartsTable build_weekly_starts_table();

// The process-wide table: computed once behind a one-time guard (callers arriving during
// the computation wait for it), then only read. Safe from any thread.
const WeeklyStartsTable& weekly_starts_table();

}  // namespace engine::sim
