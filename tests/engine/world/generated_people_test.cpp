/*
 * Checks the generators of players and coaches in three ways: against exact values, against shares
 * counted over many seeds, and against recorded golden data. Many tests also compare the generator
 * state with a copy moved on by a known number of steps. That matters because people are drawn one
 * after another from a shared stream, so one extra draw changes everyone who follows. World data
 * and the local hometown table are loaded once and shared by the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/internal_error.hpp"
#include "engine/world/hands.hpp"
#include "engine/world/initial/roster_players.hpp"
#include "engine/world/initial/template_rosters.hpp"
#include "engine/world/recruit.hpp"
#include "engine/world/staff.hpp"
#include "tests/engine/world/generated_player_json.hpp"

namespace engine {
namespace {

const world::WorldData& world() {
  // A function-local static is initialised on the first call and kept for the rest of the run, so
  // the tables are loaded once however many recruits are drawn.
  static const world::WorldData data = world::load_world_data();
  return data;
}

// Nashville, a central point for local tables.
constexpr double kLat = 36.1627;
constexpr double kLon = -86.7816;

const world::CityWeights& local() {
  // Built once like the world data, because thousands of recruits below draw their hometown from
  // this same table.
  static const world::CityWeights table = world::local_hometown_table(world().cities, kLat, kLon);
  return table;
}

// Takes the generator by value, so the caller's copy stays where it was. Comparing states with the
// result counts the draws a function made without looking inside it.
Rng advanced(Rng rng, size_t steps) {
  for (size_t i = 0; i < steps; ++i) rng_next_u32(rng);
  return rng;
}

// Ratings are stored in tenths, so 600 means 60. at() throws if the index is past the player's
// ratings, as index 5 would be for a pitcher, who has five.
int32_t glove(const world::GeneratedPlayer& p, size_t index) { return p.ratings.at(index); }

TEST(GeneratedPeople, HandsFollowThePositionAndTheThrowingHand) {
  std::map<std::string, std::map<std::string, int>> bats;  // throws -> bats -> count
  int left_catchers = 0;
  for (uint64_t seed = 0; seed < 40000; ++seed) {
    Rng rng = rng_from_seed(seed);
    // The comparison adds 0 or 1. The pitcher below goes on with the same generator, after the
    // catcher's draws.
    left_catchers += world::draw_hands(Position::C, rng).throws == "L";
    const world::Hands hands = world::draw_hands(Position::StartingPitcher, rng);
    bats[hands.throws][hands.bats]++;
  }
  EXPECT_EQ(left_catchers, 0);
  // Missing map entries count as 0. The sums are doubles so that the shares below aren't cut to
  // whole numbers.
  const double lefties = bats["L"]["L"] + bats["L"]["S"] + bats["L"]["R"];
  const double righties = bats["R"]["L"] + bats["R"]["S"] + bats["R"]["R"];
  EXPECT_NEAR(lefties / 40000, 0.3, 0.01);
  EXPECT_NEAR(bats["L"]["L"] / lefties, 0.88, 0.015);
  EXPECT_NEAR(bats["L"]["S"] / lefties, 0.04, 0.01);
  EXPECT_NEAR(bats["L"]["R"] / lefties, 0.08, 0.01);
  EXPECT_NEAR(bats["R"]["L"] / righties, 0.29, 0.015);
  EXPECT_NEAR(bats["R"]["S"] / righties, 0.05, 0.01);
  EXPECT_NEAR(bats["R"]["R"] / righties, 0.66, 0.015);
}

TEST(GeneratedPeople, RosterPlayersKeepTheirTemplateAndDrawSixStepsEach) {
  const size_t index = 1000;
  const world::initial::TemplateRoster& roster = world::initial::load_template_rosters()[index];
  Rng rng = rng_from_seed(5);
  const Rng start = rng;
  const auto players =
      world::initial::generate_roster_players(world(), index, 2027, rng, kLat, kLon);
  ASSERT_EQ(players.size(), world::initial::kTemplateRosterSize);
  // Six steps for each of the 34 players, 204 in all. The ratings come from the template, so they
  // need no draws.
  EXPECT_EQ(rng.state, advanced(start, 6 * world::initial::kTemplateRosterSize).state);
  for (size_t i = 0; i < players.size(); ++i) {
    const world::initial::TemplatePlayer& t = roster.players[i];
    // The oldest class is 3 and the newest 0: for 2027 that gives 2027 - 3 - 1 = 2023 and 2027 - 0
    // - 1 = 2026.
    EXPECT_EQ(players[i].hs_class, 2027 - t.class_year - 1);
    EXPECT_EQ(players[i].position, t.position);
    EXPECT_EQ(players[i].potential, t.potential);
    EXPECT_EQ(players[i].ratings, t.ratings);
  }
  EXPECT_EQ(players.front().hs_class, 2023);  // stored from class year 3
  EXPECT_EQ(players.back().hs_class, 2026);

  Rng any = rng_from_seed(5);
  // The count is one past the last valid index, the nearest value that has to be refused.
  EXPECT_THROW(world::initial::generate_roster_players(
                   world(), world::initial::kTemplateRosterCount, 2027, any, kLat, kLon),
               InternalError);
}

// The four values fit 35 + 0.3 × prestige + 12 × the second argument, rounded and held within
// 1–99. For example, 35 + 0.3 × 99 = 64.7, and 35 - 48 = -13.
TEST(GeneratedPeople, StaffRatingsCentreOnPrestige) {
  EXPECT_EQ(world::staff_rating(99, 0), 65);  // 64.7
  EXPECT_EQ(world::staff_rating(5, 0), 37);   // 36.5, half away from zero
  EXPECT_EQ(world::staff_rating(0, -4), 1);   // -13 clamped
  EXPECT_EQ(world::staff_rating(99, 4), 99);  // 112.7 clamped

  Rng rng = rng_from_seed(9);
  const Rng start = rng;
  const auto staff = world::generate_staff(world(), 60, rng);
  ASSERT_EQ(staff.size(), 4u);
  // Each member takes 38 steps, so the four take 152, whatever their role.
  EXPECT_EQ(rng.state, advanced(start, 4 * (2 + 36)).state);
  EXPECT_EQ(world::coach_role_name(staff[0].role), "head");
  // The head coach comes first and the other three are assistants; callers can rely on this order.
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(world::coach_role_name(staff[i].role), "assistant");

  // A pool coach draws one staff member's steps and is never a head coach.
  const Rng pool_start = rng;
  EXPECT_EQ(world::generate_pool_coach(world(), rng).role, world::CoachRole::Assistant);
  EXPECT_EQ(rng.state, advanced(pool_start, 2 + 36).state);
}

TEST(GeneratedPeople, RecruitsDrawAFixedNumberOfStepsAndCalibrateToTalent) {
  for (Position position : kAllPositions) {
    const size_t ratings = rating_count(position);
    for (uint64_t seed = 0; seed < 300; ++seed) {
      Rng rng = rng_from_seed(seed);
      const Rng start = rng;
      const auto p = world::generate_recruit(world(), position, 2027, local(), rng, 50);
      // A hitter has 8 ratings and takes 7 + 96 = 103 steps; a pitcher has 5 and takes 67. The
      // number may not depend on what was drawn, or one recruit's luck would shift all those after
      // him.
      ASSERT_EQ(rng.state, advanced(start, 7 + 12 * ratings).state)
          << position_name(position) << " seed " << seed;
      ASSERT_EQ(p.ratings.size(), ratings);
      EXPECT_EQ(p.position, position);
      EXPECT_EQ(p.hs_class, 2027);
      // The weighted mean of the weighed ratings lands on the talent (in tenths, one point).
      EXPECT_NEAR(overall_rating(position, p.ratings), 500, 10)
          << position_name(position) << " seed " << seed;
      for (int32_t r : p.ratings) {
        EXPECT_GE(r, kRatingMin);
        EXPECT_LE(r, kRatingMax);
      }
    }
  }
}

// The same seed with a talent outside the range and with the nearest limit must give equal
// ratings: 90 acts as 78, and 10 acts as 25.
TEST(GeneratedPeople, RecruitTalentIsClamped) {
  for (uint64_t seed = 0; seed < 50; ++seed) {
    for (Position position : {Position::Shortstop, Position::ReliefPitcher}) {
      Rng a = rng_from_seed(seed), b = rng_from_seed(seed), c = rng_from_seed(seed),
          d = rng_from_seed(seed);
      // The second call has no namespace and is found through the type of its first argument, so
      // both calls reach the same function.
      EXPECT_EQ(world::generate_recruit(world(), position, 2027, local(), a, 90).ratings,
                generate_recruit(world(), position, 2027, local(), b, 78).ratings);
      EXPECT_EQ(world::generate_recruit(world(), position, 2027, local(), c, 10).ratings,
                generate_recruit(world(), position, 2027, local(), d, 25).ratings);
    }
  }
}

TEST(GeneratedPeople, SecondGlovesGoOnlyWhereThePositionHasNone) {
  // At talent 78 a weak glove sits near 40 (spread 5) and a second glove near 73 (spread 7),
  // so a glove of 60 or more is a second glove.
  constexpr size_t kIf = 5, kOf = 6;
  constexpr int kRecruits = 4000;
  struct Counts {
    int infield = 0, outfield = 0, both = 0;
  };
  auto count = [](Position position) {
    Counts c;
    for (uint64_t seed = 0; seed < kRecruits; ++seed) {
      Rng rng = rng_from_seed(seed);
      const auto p = world::generate_recruit(world(), position, 2027, local(), rng, 78);
      // The limit of 60 lies four spreads above a weak glove's centre of 40 and almost two below a
      // second glove's 73, so the two groups hardly mix.
      const bool high_if = glove(p, kIf) >= 600, high_of = glove(p, kOf) >= 600;
      c.infield += high_if;
      c.outfield += high_of;
      c.both += high_if && high_of;
    }
    return c;
  };
  const Counts dh = count(Position::DesignatedHitter);
  // A designated hitter gets at most one second glove, infield or outfield. That is why his 12%
  // splits into two shares of 6%, while a shortstop or center fielder has only one place for it.
  EXPECT_EQ(dh.both, 0);
  EXPECT_NEAR(dh.infield / double(kRecruits), 0.06, 0.015);
  EXPECT_NEAR(dh.outfield / double(kRecruits), 0.06, 0.015);
  EXPECT_NEAR(count(Position::Shortstop).outfield / double(kRecruits), 0.12,
              0.02);  // infield is his own
  EXPECT_NEAR(count(Position::CenterField).infield / double(kRecruits), 0.12, 0.02);
  // A catcher's c_glove is his own; a shortstop's unweighed c_glove stays near 22.
  Rng rng = rng_from_seed(3);
  EXPECT_LT(
      world::generate_recruit(world(), Position::Shortstop, 2027, local(), rng, 78).ratings[4],
      340);
}

TEST(GeneratedPeople, LocalPlayersFillTheShortestPositionsFirst) {
  // The order fits always choosing the position with the lowest share of its full count, ties
  // going to the earlier position. After one of each, RP stands at 1/9 and SP at 1/7, so RP, SP,
  // RP, SP follow. C at 1/3 then ties with RP at 3/9 and goes first.
  const std::vector<std::string> expected = {"C",  "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH",
                                             "SP", "RP", "RP", "SP", "RP", "SP", "C",  "RP", "SP",
                                             "RP", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "RP",
                                             "SP", "C",  "RP", "SP", "RP", "SP", "RP"};
  world::PositionCounts counts{};
  Rng rng = rng_from_seed(21);
  const auto players =
      world::generate_local_players(world(), counts, 34, 50, 2027, kLat, kLon, rng);
  std::vector<std::string> positions;
  for (const auto& p : players) positions.emplace_back(position_name(p.position));
  EXPECT_EQ(positions, expected);
  // The function adds the new players to the counts it is given. They now sum to 34, a full
  // roster.
  EXPECT_EQ(counts, (world::PositionCounts{3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 9}));

  // Only C (2 of 3) and SP (5 of 7) are short. C is lower at 0.67, then SP at 0.71 and again at
  // 0.86.
  world::PositionCounts short_roster{2, 2, 2, 2, 2, 2, 2, 2, 1, 5, 9};
  Rng again = rng_from_seed(21);
  const Rng start = again;
  const auto three =
      world::generate_local_players(world(), short_roster, 3, 50, 2027, kLat, kLon, again);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].position, Position::C);
  EXPECT_EQ(three[1].position, Position::StartingPitcher);
  EXPECT_EQ(three[2].position, Position::StartingPitcher);
  // Per player: the talent normal, then the recruit.
  EXPECT_EQ(again.state, advanced(start, (12 + 7 + 12 * 8) + 2 * (12 + 7 + 12 * 5)).state);
}

nlohmann::ordered_json to_json(const world::GeneratedPlayer& p) {
  return world::testing::generated_player_json(p);
}

// Members must stand in the same order as in the golden file, because ordered_json objects compare
// in member order.
nlohmann::ordered_json to_json(const world::GeneratedCoach& c) {
  return {{"first_name", c.first_name},   {"last_name", c.last_name},
          {"recruiting", c.recruiting},   {"scouting", c.scouting},
          {"development", c.development}, {"role", world::coach_role_name(c.role)}};
}

// Pins the exact draw order against records computed independently by
// tests/data/world/make_generated_people_golden.py from the same tables.
TEST(GeneratedPeople, MatchGoldenRecords) {
  // Starts as null and becomes an object on the first named access; each list becomes an array on
  // its first push_back.
  nlohmann::ordered_json actual;
  {
    Rng rng = derive_stream(20270101, kTagRecruitClass, {2027});
    const auto roster =
        world::initial::generate_roster_players(world(), 1859, 2027, rng, 34.05, -118.24);
    // Samples the first, a middle and the last of the 34 players, who come from the last of the
    // 1860 rosters.
    for (size_t i : {0, 20, 33}) actual["roster_players"].push_back(to_json(roster[i]));
  }
  {
    Rng rng = derive_stream(42, kTagRecruitClass, {2028});
    const world::CityWeights near = world::local_hometown_table(world().cities, 29.76, -95.37);
    const std::pair<Position, double> recruits[] = {{Position::C, 55.5},
                                                    {Position::Shortstop, 70},
                                                    {Position::DesignatedHitter, 40},
                                                    {Position::StartingPitcher, 62.25}};
    // All four share one generator, so a change in the steps of one shows up in the records of
    // those after him.
    for (const auto& [position, talent] : recruits)
      actual["recruits"].push_back(
          to_json(world::generate_recruit(world(), position, 2028, near, rng, talent)));
    // This stream gives the designated hitter a second glove.
    Rng second_glove = derive_stream(42, kTagRecruitClass, {1});
    actual["recruits"].push_back(to_json(world::generate_recruit(
        world(), Position::DesignatedHitter, 2028, near, second_glove, 66)));
  }
  {
    Rng rng = derive_stream(42, kTagWalkOns, {2028, 7});
    // Pitchers are the only gap, with 6 of 7 starters and 8 of 9 relievers, so the two players
    // drawn are one of each.
    world::PositionCounts counts{3, 2, 2, 2, 2, 2, 2, 2, 1, 6, 8};
    for (const auto& p :
         world::generate_local_players(world(), counts, 2, 30, 2028, 40.71, -74.0, rng))
      actual["local_players"].push_back(to_json(p));
  }
  {
    Rng rng = rng_with_stream(77, kStreamNewWorld);
    for (const auto& c : world::generate_staff(world(), 72, rng))
      actual["staff"].push_back(to_json(c));
  }
  {
    Rng rng = rng_with_stream(78, kStreamNewWorld);
    for (int i = 0; i < 3; ++i)
      actual["pool"].push_back(to_json(world::generate_pool_coach(world(), rng)));
  }

  const std::string path = std::string(CORVANE_TEST_DATA_DIR) + "/world/generated_people.json";
  std::ifstream in(path);
  // Stops here if the file can't be opened, because parsing the empty stream would only give a
  // less helpful exception.
  ASSERT_TRUE(in) << path << " is missing";
  const auto expected = nlohmann::ordered_json::parse(in);
  // The full actual document is printed on failure, for comparison with the recorded one.
  EXPECT_EQ(actual, expected) << actual.dump(2);
}

}  // namespace
}  // namespace engine
