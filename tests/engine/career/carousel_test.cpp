/*
 * Checks the hiring side of the coaching carousel: how past scores become a reputation, which
 * vacancies that reputation opens, and what a newly generated head coach looks like and earns. The
 * reputation is the number compared with each vacancy's prestige, and the flag passed after it
 * marks a fired coach. Generated hires are compared with the world generator run on an identical
 * random stream, so both must draw in the same order.
 */
#include "engine/career/carousel.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/finance/coach_ratings.hpp"
#include "engine/world/staff.hpp"

namespace engine::career {
namespace {

TEST(Reputation, WeightsTheLastFiveScores) {
  EXPECT_EQ(reputation({}), 0);
  const std::vector<double> one = {70};
  EXPECT_DOUBLE_EQ(reputation(one), 70);
  // Weights run 5, 4, 3, 2, 1 from the front of the list and are divided by the weights in use, so
  // {80, 50} gives 600 / 9, about 66.7.
  const std::vector<double> two = {80, 50};
  EXPECT_DOUBLE_EQ(reputation(two), (5 * 80 + 4 * 50) / 9.0);
  const std::vector<double> six = {10, 20, 30, 40, 50, 1000};
  EXPECT_DOUBLE_EQ(reputation(six), (50 + 80 + 90 + 80 + 50) / 15.0) << "the sixth is ignored";
}

TEST(OfferedPrograms, EveryVacancyInReachBestFirst) {
  const std::vector<Vacancy> vacancies = {{1, 40}, {2, 66}, {3, 65}, {4, 70},
                                          {5, 20}, {6, 65}, {7, 10}, {8, 64}};
  // Prestige equal to the reputation is in reach: 65 is offered, 66 is not. Equal prestige goes by
  // lower id, so 3 precedes 6.
  EXPECT_EQ(offered_programs(vacancies, 65, false), (std::vector<std::int64_t>{3, 6, 8, 1, 5, 7}));
  EXPECT_EQ(offered_programs(vacancies, 65, true), (std::vector<std::int64_t>{3, 6, 8, 1, 5, 7}));
}

TEST(OfferedPrograms, FiredCoachOutOfReachGetsTheThreeLowestLowestFirst) {
  const std::vector<Vacancy> vacancies = {{1, 60}, {2, 50}, {3, 40}, {4, 50}, {5, 90}};
  EXPECT_EQ(offered_programs(vacancies, 30, false), std::vector<std::int64_t>{});
  // Order 5, 1, 2, 4, 3: from the bottom 3, then 4 before 2 (equal prestige, higher id first).
  EXPECT_EQ(offered_programs(vacancies, 30, true), (std::vector<std::int64_t>{3, 4, 2}));
  const std::vector<Vacancy> two = {{1, 60}, {2, 50}};
  EXPECT_EQ(offered_programs(two, 0, true), (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(offered_programs({}, 0, true), std::vector<std::int64_t>{});
}

TEST(GenerateHeadCoach, DrawsLikeANewWorldsHeadCoachAndPaysHeadSalary) {
  const world::WorldData data = world::load_world_data();
  for (std::int64_t prestige : {0, 50, 99}) {
    Rng a = derive_stream(7, kTagCoachHiring, {2030, 12});
    // Copied before the first draw, so both generators start from the same state.
    Rng b = a;
    const NewHeadCoach hire = generate_head_coach(data, prestige, a);
    const world::GeneratedCoach expected =
        world::generate_staff(data, static_cast<std::int32_t>(prestige), b).front();
    EXPECT_EQ(hire.coach.first_name, expected.first_name);
    EXPECT_EQ(hire.coach.last_name, expected.last_name);
    EXPECT_EQ(hire.coach.recruiting, expected.recruiting);
    EXPECT_EQ(hire.coach.scouting, expected.scouting);
    EXPECT_EQ(hire.coach.development, expected.development);
    EXPECT_EQ(hire.coach.role, world::CoachRole::Head);
    const double mean =
        (hire.coach.recruiting + hire.coach.scouting + hire.coach.development) / 3.0;
    EXPECT_EQ(hire.salary, finance::coach_salary(mean, true));
  }
}

TEST(HeadCoachSalary, FromTheMeanRating) {
  const struct {
    double mean;
    // Means of 5 and 20 pay the same, since 125000 is the floor.
    std::int64_t salary;
  } cases[] = {{20, 125000}, {5, 125000}, {35, 196000}, {50, 340000}, {60, 466000}, {99, 1138000}};
  for (const auto& c : cases) EXPECT_EQ(finance::coach_salary(c.mean, true), c.salary) << c.mean;
}

}  // namespace
}  // namespace engine::career
