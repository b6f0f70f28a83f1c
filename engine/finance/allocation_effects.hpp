#pragma once
// What a year's allocation buys: the development input that the development money gives
// training and player development, and the head coach's weekly extras that the recruiting
// money gives the recruiting desk. Every reader of the books' two amounts uses these rules.
#include <cstdint>

namespace engine::finance {

// 20 + 60 * (1 - e^-((money / 300000)^0.68)), rounded half away from zero; money below 0
// counts as 0, so the input runs from 20 towards 80.
std::int32_t development_input(std::int64_t development);

// The head coach's extra weekly pitches: one a 100,000, at most 10; none below 0.
std::uint32_t budget_bonus_pitches(std::int64_t recruiting);

// The head coach's extra weekly scoutings: one a 150,000, at most 6; none below 0.
std::uint32_t budget_bonus_scouts(std::int64_t recruiting);

}  // namespace engine::finance
