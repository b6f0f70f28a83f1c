#pragma once
// The coaching carousel's pure rules: a coach's reputation, which vacancies offer him their head
// job, and the head coach generated for a vacancy.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/rng.hpp"
#include "engine/world/generated_people.hpp"
#include "engine/world/world_data.hpp"

namespace engine::career {

// The weighted mean of up to five season scores, newest first, with weights 5, 4, 3, 2, 1
// divided by the weights of the scores present; 0 without any.
double reputation(std::span<const double> scores_newest_first);

struct Vacancy {
  std::int64_t program_id = 0;
  std::int64_t prestige = 0;
};

// Every vacancy whose prestige is at most `reach`, the most prestigious first (equal prestige by
// the lower id). None in reach: for a fired coach the three least prestigious, the least first
// (of equal prestige the higher id first); otherwise nothing.
std::vector<std::int64_t> offered_programs(std::span<const Vacancy> vacancies, double reach,
                                           bool fired);

// A vacancy's new head coach: older first name, surname, then recruiting, scouting and
// development around 35 + 0.3 prestige (the draws of a new world's head coach), and his salary:
// a head coach's pay at the mean of the three ratings.
struct NewHeadCoach {
  world::GeneratedCoach coach;
  std::int64_t salary = 0;
};
NewHeadCoach generate_head_coach(const world::WorldData& world, std::int64_t prestige, Rng& rng);

}  // namespace engine::career
