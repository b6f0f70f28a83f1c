/*
 * Pins the random draws behind boosters: their wish, giving capacity, gift amount, name and
 * background. Most tests copy the generator before the call, replay the expected draws on the copy
 * and compare results and final states. The number and order of draws are therefore part of the
 * contract: one more or one fewer would shift everything drawn later from the same generator. The
 * wish is decided by a first uniform split at 0.4, 0.55 and 0.75, and a second uniform is spent
 * when a project has to be picked.
 */
#include "engine/finance/booster_draws.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine::finance {
namespace {

using K = FacilityKind;

// A generator whose next uniform satisfies `wanted`.
Rng generator_whose_first_uniform(const std::function<bool(double)>& wanted) {
  // The search has no upper bound, so the predicate must accept a range that some seed reaches.
  for (std::uint64_t seed = 1;; ++seed) {
    Rng rng = rng_from_seed(seed);
    // The uniform is taken from a copy, so the returned generator has not yet spent it and the
    // code under test draws that same value first.
    Rng probe = rng;
    if (wanted(rng_uniform(probe))) return rng;
  }
}

// Steps between two states of one generator (at most `limit`).
int steps_between(Rng from, const Rng& to, int limit = 64) {
  // States are compared before stepping, so equal generators are 0 steps apart.
  for (int steps = 0; steps <= limit; ++steps) {
    if (from.state == to.state) return steps;
    rng_next_u32(from);
  }
  return -1;
}

// The levels differ so that the project weights of five less the level become 3, 0, 5, 2 and 1.
// The clubhouse at level 5 can never be picked.
const std::array<FacilityLevel, 5> kMixed = {
    {{K::Stadium, 2}, {K::Clubhouse, 5}, {K::Indoor, 0}, {K::DevCenter, 3}, {K::Field, 4}}};
const std::array<FacilityLevel, 5> kAllTop = {
    {{K::Stadium, 5}, {K::Clubhouse, 5}, {K::Indoor, 5}, {K::DevCenter, 5}, {K::Field, 5}}};

TEST(BoosterWish, AProgramWithEveryFacilityAtTheTopNeverWishesForAProject) {
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    Rng rng = rng_from_seed(seed);
    Rng probe = rng;
    // The probe reveals the first uniform without disturbing the generator passed to the draw, so
    // the branch that would have meant a project can be recognised below.
    const double u = rng_uniform(probe);
    const Goal goal = draw_booster_wish(60, kAllTop, rng);
    EXPECT_NE(goal.kind, GoalKind::Project) << seed;
    if (u < 0.4) {
      EXPECT_EQ(goal, Goal::conference_title()) << seed;
    }
  }
  Rng rng = generator_whose_first_uniform([](double u) { return u < 0.4; });
  EXPECT_EQ(draw_booster_wish(60, {}, rng), Goal::conference_title()) << "no facilities at all";
}

TEST(BoosterWish, AProjectPickWeighsFiveLessTheLevelInListOrder) {
  // Weights 3, 0, 5, 2, 1 over the list: a second uniform v picks by v * 11.
  const std::array<K, 5> kinds = {K::Stadium, K::Clubhouse, K::Indoor, K::DevCenter, K::Field};
  const std::array<double, 5> weights = {3, 0, 5, 2, 1};
  int projects = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Rng rng = rng_from_seed(seed);
    Rng probe = rng;
    // From 0.4 upwards the wish is not a project, so there is no second uniform to check.
    if (rng_uniform(probe) >= 0.4) continue;
    // Walks the weights, which sum to 11. For a second uniform of 0.5, 5.5 is left; the stadium
    // takes 3, the clubhouse 0, and the remaining 2.5 falls within the 5 of the indoor facility.
    double left = rng_uniform(probe) * 11;
    std::size_t pick = 0;
    while (!(weights[pick] > left)) left -= weights[pick++];
    const Goal goal = draw_booster_wish(20, kMixed, rng);
    EXPECT_EQ(goal, Goal::project(kinds[pick])) << seed;
    EXPECT_EQ(rng.state, probe.state) << "two uniforms for a project";
    ++projects;
  }
  // Keeps the loop from passing with hardly any project drawn; about 40 percent of 300 seeds, or
  // 120, are expected.
  EXPECT_GT(projects, 80);
}

// Both calls start from the same generator state, so prestige alone turns the postseason wish into
// Omaha between 54 and 55.
TEST(BoosterWish, TheTournamentWishTurnsIntoOmahaAtPrestige55) {
  Rng rng = generator_whose_first_uniform([](double u) { return u >= 0.55 && u < 0.75; });
  Rng copy = rng;
  EXPECT_EQ(draw_booster_wish(54, kMixed, rng), Goal::postseason());
  EXPECT_EQ(draw_booster_wish(55, kMixed, copy), Goal::cws());
  Rng title = generator_whose_first_uniform([](double u) { return u >= 0.4 && u < 0.55; });
  EXPECT_EQ(draw_booster_wish(90, kMixed, title), Goal::conference_title());
}

// The rows fit 28 wins plus one per four full points of prestige, capped at 45: 67 gives 28 + 16 =
// 44 and 68 gives 45.
TEST(BoosterWish, WinsTargetsGrowWithPrestigeUpTo45) {
  const Rng start = generator_whose_first_uniform([](double u) { return u >= 0.75; });
  struct Case {
    std::int64_t prestige;
    std::uint32_t wins;
  } cases[] = {{0, 28}, {3, 28}, {40, 38}, {67, 44}, {68, 45}, {100, 45}};
  for (const auto& c : cases) {
    Rng rng = start;
    EXPECT_EQ(draw_booster_wish(c.prestige, kMixed, rng), Goal::wins_target(c.wins)) << c.prestige;
    EXPECT_EQ(steps_between(start, rng), 1) << "one uniform unless a project is picked";
  }
}

TEST(BoosterCapacity, ScalesWithPrestigeAndTheNormalDraw) {
  EXPECT_EQ(booster_capacity(50, 0.0), 83'000);
  EXPECT_EQ(booster_capacity(0, 0.0), 8'000);
  // e^0.7 * 83 = 166.9...: rounded to whole thousands.
  EXPECT_EQ(booster_capacity(50, 1.0), 167'000);
}

// The factor is 1 plus half the score, with the score held between 0 and 1, so 0.5 gives 1.25 and
// 3.0 gives no more than 1.5.
TEST(BoosterGiftAmount, AFormerPlayerIsWorthOneToOneAndAHalfTimesTheDraw) {
  const Rng start = rng_from_seed(99);
  Rng probe = start;
  const std::int64_t base = booster_capacity(60, rng_normal(probe));
  struct Case {
    double score;
    double factor;
  } cases[] = {{-0.5, 1.0}, {0.0, 1.0}, {0.5, 1.25}, {1.0, 1.5}, {3.0, 1.5}};
  for (const auto& c : cases) {
    Rng rng = start;
    const std::int64_t expected =
        static_cast<std::int64_t>(std::round(c.factor * static_cast<double>(base) / 1000)) * 1000;
    EXPECT_EQ(booster_gift_amount(60, rng, c.score), expected) << c.score;
    EXPECT_EQ(rng.state, probe.state) << "one normal draw";
  }
}

TEST(LocalBooster, TakesABackgroundNoCurrentBoosterHolds) {
  // Thirty boosters drawn one after the other, each seeing those before him.
  const world::WorldData world = world::load_world_data();
  std::vector<CurrentBooster> all;
  Rng draws = rng_from_seed(5);
  // Pushing each booster before the next draw is what makes his background count as taken.
  while (all.size() < 30) {
    NewBooster booster = draw_local_booster(world, all, 50, "TX", kMixed, draws);
    all.push_back({booster.last_name, booster.background});
  }
  std::set<std::string> backgrounds;
  for (const auto& booster : all) backgrounds.insert(booster.background);
  // The set drops duplicates, so a size of 30 proves that no background came twice.
  EXPECT_EQ(backgrounds.size(), 30u) << "each new booster took a free template";
  EXPECT_EQ(backgrounds.count("Owns six car dealerships across TX"), 1u);
  EXPECT_EQ(backgrounds.count("Owns radio stations across TX"), 1u);
  EXPECT_EQ(backgrounds.count("Retired orthopedic surgeon"), 1u);

  // With all 30 held, every template is a candidate again.
  Rng rng = rng_from_seed(8);
  const NewBooster extra = draw_local_booster(world, all, 50, "TX", kMixed, rng);
  EXPECT_EQ(backgrounds.count(extra.background), 1u);
}

TEST(LocalBooster, RedrawsBothNamesAtMostEightTimes) {
  world::WorldData world = world::load_world_data();
  // With a single surname in the table every redraw collides with the current Hale, which forces
  // the code to its limit.
  const std::vector<std::pair<std::string_view, double>> one_surname = {{"Hale", 1.0}};
  world.surnames = world::build_weighted_table(one_surname);
  const std::vector<CurrentBooster> current = {{"Hale", "Farm equipment dealer"}};

  const Rng start = rng_from_seed(21);
  Rng rng = start;
  const NewBooster booster = draw_local_booster(world, current, 50, "OK", kMixed, rng);
  EXPECT_EQ(booster.last_name, "Hale") << "the ninth pair is used though it collides";
  EXPECT_NE(booster.background, "Farm equipment dealer");

  Rng pairs = start;
  std::string_view ninth_first;
  // One pair plus eight redraws makes nine. First name and surname are both drawn each time, in
  // this order, so the replay has to draw the surname although it is known.
  for (int pair = 0; pair < 9; ++pair) {
    ninth_first = world::draw_weighted(world.older_first_names, pairs);
    world::draw_weighted(world.surnames, pairs);
  }
  EXPECT_EQ(booster.first_name, ninth_first);
  // Then the background among the 29 free templates, the capacity, enthusiasm and wish.
  Rng rest = pairs;
  // The index itself is not needed, but the draw must be spent or the capacity below would read
  // the wrong random number.
  rng_range_inclusive(rest, 0, 28);
  EXPECT_EQ(booster.capacity, booster_capacity(50, rng_normal(rest)));
  EXPECT_EQ(booster.enthusiasm, rng_range_inclusive(rest, 40, 80));
  EXPECT_EQ(booster.wish, draw_booster_wish(50, kMixed, rest));
  // Equal final states show that nothing was drawn beyond the replayed steps.
  EXPECT_EQ(rng.state, rest.state);
}

TEST(LocalBooster, EnthusiasmAndCapacityStayInTheirRanges) {
  const world::WorldData world = world::load_world_data();
  Rng rng = rng_from_seed(3);
  std::vector<CurrentBooster> current;
  // Sixty rounds are twice the number of templates, so the ranges are also checked once all
  // backgrounds are held.
  for (int i = 0; i < 60; ++i) {
    const NewBooster booster = draw_local_booster(world, current, 70, "GA", kMixed, rng);
    EXPECT_GE(booster.enthusiasm, 40);
    EXPECT_LE(booster.enthusiasm, 80);
    EXPECT_EQ(booster.capacity % 1000, 0);
    EXPECT_GT(booster.capacity, 0);
    current.push_back({booster.last_name, booster.background});
  }
}

}  // namespace
}  // namespace engine::finance
