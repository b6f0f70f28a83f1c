/*
 * Checks how a recruit's interest in a program is worked out: parts for location, prestige,
 * playing time, facilities and fit, plus the gains from pitches. The parts are tested one at a
 * time, then the table over all pairs of recruits and programs. That table can be filled in one go
 * or from a kept table of the parts that stay fixed during a class, and both ways must give the
 * same numbers. The lookups by id that tie recruits, programs and gains together come last.
 */
#include "engine/recruiting/interest.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/internal_error.hpp"
#include "engine/recruiting/key_hash.hpp"

namespace engine::recruiting {
namespace {

constexpr std::uint64_t kSeed = 42;
// The divisor is pi / 180, so this turns an angle in radians, miles over radius, into degrees.
constexpr double kDegreesPerRadian = 1 / 0.017453292519943295;

// Latitude offset that puts a point `miles` north of the equator point (0, 0).
double lat_at_miles(double miles) { return miles / 3958.8 * kDegreesPerRadian; }

// The recruit and program helpers share the state TX, so the location part includes the home state
// bonus unless a test changes the state.
SnapshotRecruit recruit(Position position = Position::C, std::int32_t overall = 50,
                        std::uint8_t stars = 3) {
  SnapshotRecruit r;
  r.id = 1001;
  r.position = position;
  r.overall = overall;
  r.stars = stars;
  r.home_state = "TX";
  return r;
}

SnapshotProgram program() {
  SnapshotProgram p;
  p.id = 7;
  p.state = "TX";
  return p;
}

// The home state adds 5 at either distance, 30 to 35 at 0 miles and 11 to 16 at 400. States are
// compared letter for letter, so "tx" earns nothing extra.
TEST(InterestParts, LocationFallsWithDistanceAndCountsTheHomeStateExactly) {
  struct Case {
    double miles;
    const char* state;
    std::int32_t location;
  };
  for (const Case& c : {Case{0, "TX", 35}, Case{0, "OK", 30}, Case{0, "tx", 30},
                        Case{400, "OK", 11}, Case{400, "TX", 16}, Case{2000, "OK", 0}}) {
    SnapshotProgram p = program();
    p.state = c.state;
    p.lat = lat_at_miles(c.miles);
    EXPECT_EQ(interest_parts(kSeed, recruit(), p).location, c.location)
        << c.miles << " miles, " << c.state;
  }
}

// The values fit a weight of 0.25 plus 0.1 per star: prestige 60 at five stars gives 60 * 0.75 =
// 45, and 10 at three stars gives 5.5, rounded up to 6.
TEST(InterestParts, PrestigeIsWeightedByStars) {
  struct Case {
    std::uint8_t stars;
    std::int64_t prestige;
    std::int32_t part;
  };
  for (const Case& c : {Case{0, 60, 15}, Case{1, 60, 21}, Case{5, 60, 45}, Case{5, 99, 74},
                        Case{3, 10, 6}, Case{2, 0, 0}}) {
    SnapshotProgram p = program();
    p.prestige = c.prestige;
    EXPECT_EQ(interest_parts(kSeed, recruit(Position::C, 50, c.stars), p).prestige, c.part)
        << int{c.stars} << " stars, prestige " << c.prestige;
  }
}

// A starting pitcher keeps the full 25 with three players ahead, gets 12.5 rounded to 13 with
// four, and 6.25 rounded to 6 with five. The 30 in the last starter row is below the recruit's 50
// and does not count.
TEST(InterestParts, PlayingTimeHalvesForEveryPlayerAheadBeyondTheStartingSlots) {
  struct Case {
    Position position;
    std::vector<std::int32_t> roster;  // best first
    std::int32_t part;
  };
  const Case cases[] = {
      {Position::C, {}, 25},
      {Position::C, {50}, 13},  // an equal overall counts as ahead
      {Position::C, {49}, 25},
      {Position::C, {70, 60, 51, 40}, 3},
      {Position::C, {70, 60, 51, 50, 40}, 2},
      {Position::C, {80, 79, 78, 77, 76, 75}, 0},
      {Position::C, {80, 79, 78, 77, 76}, 1},
      {Position::StartingPitcher, {60, 55, 52}, 25},
      {Position::StartingPitcher, {60, 55, 52, 51}, 13},
      {Position::StartingPitcher, {60, 55, 52, 51, 50, 30}, 6},
      {Position::ReliefPitcher, {60, 60, 60, 60, 60}, 13},
      {Position::ReliefPitcher, {60, 60, 60, 60}, 25},
  };
  for (const Case& c : cases) {
    SnapshotProgram p = program();
    p.roster_overalls[position_index(c.position)] = c.roster;
    EXPECT_EQ(interest_parts(kSeed, recruit(c.position, 50), p).playing_time, c.part)
        << position_name(c.position) << " behind " << c.roster.size();
  }
}

TEST(InterestParts, PlayingTimeReadsOnlyThePositionsOwnList) {
  SnapshotProgram p = program();
  p.roster_overalls[position_index(Position::FirstBase)] = {80, 80, 80};
  EXPECT_EQ(interest_parts(kSeed, recruit(Position::C, 50), p).playing_time, 25);
}

// Three points per level, with the level held to 5, so 6 and 200 both give 15.
TEST(InterestParts, FacilitiesCountTheClubhouseUpToLevelFive) {
  for (const auto& [level, part] : std::vector<std::pair<std::uint8_t, std::int32_t>>{
           {0, 0}, {3, 9}, {5, 15}, {6, 15}, {200, 15}}) {
    SnapshotProgram p = program();
    p.clubhouse_level = level;
    EXPECT_EQ(interest_parts(kSeed, recruit(), p).facilities, part) << int{level};
  }
}

TEST(InterestParts, FitIsAFixedDrawPerRecruitAndProgram) {
  std::set<std::int32_t> seen;
  for (std::int64_t id = 1; id <= 60; ++id) {
    SnapshotProgram p = program();
    p.id = id;
    const std::int32_t fit = interest_parts(kSeed, recruit(), p).fit;
    // Asking again must give the same number: the draw hangs on its keys, not on a generator that
    // moves on with each call.
    EXPECT_EQ(interest_parts(kSeed, recruit(), p).fit, fit);
    EXPECT_GE(fit, 0);
    EXPECT_LE(fit, 10);
    seen.insert(fit);
  }
  EXPECT_GT(seen.size(), 5u) << "each program draws its own fit";
}

TEST(KeyHash, IsTheKeyChainThatDeriveStreamSeedsFrom) {
  const Rng derived = derive_stream(kSeed, kTagInterestFit, {1001, 7});
  // Both routes must reach the same generator, in state and increment, so that a draw seeded from
  // the hash equals one from the derived stream. The order of the keys matters: swapping 1001 and
  // 7 gives another hash.
  const Rng from_hash = rng_from_seed(key_hash(kSeed, kTagInterestFit, 1001, 7));
  EXPECT_EQ(derived.state, from_hash.state);
  EXPECT_EQ(derived.increment, from_hash.increment);
  EXPECT_NE(key_hash(kSeed, kTagInterestFit, 1001, 7), key_hash(kSeed, kTagInterestFit, 7, 1001));
}

// Two programs and two recruits, with pitch gains on one pair and a stray row of another class.
RecruitingSnapshot small_snapshot() {
  // Ids differ from list positions here, so a mix-up of id and index shows. pitch_gains is keyed
  // by recruit, then program.
  RecruitingSnapshot s;
  s.seed = kSeed;
  for (std::int64_t id : {3, 9}) {
    SnapshotProgram p = program();
    p.id = id;
    p.prestige = 40 + id;
    p.lat = static_cast<double>(id);
    s.programs.push_back(p);
  }
  for (std::int64_t id : {100, 104}) {
    SnapshotRecruit r = recruit(Position::SecondBase, 55, 2);
    r.id = id;
    s.recruits.push_back(r);
  }
  s.pitch_gains[{104, 9}] = 17;
  s.pitch_gains[{555, 9}] = 40;
  return s;
}

TEST(FillInterest, AddsThePairsPitchGainsToTheFiveParts) {
  RecruitingSnapshot s = small_snapshot();
  fill_interest(s);
  ASSERT_EQ(s.interest.size(), 4u);
  for (size_t r = 0; r < 2; ++r)
    for (size_t p = 0; p < 2; ++p) {
      // Position (1, 1) is recruit 104 with program 9. The 40 points of recruit 555, who is not in
      // the list, must not show up in any pair.
      const std::int32_t gains = (r == 1 && p == 1) ? 17 : 0;
      EXPECT_EQ(s.interest_of(r, p),
                interest_parts(kSeed, s.recruits[r], s.programs[p]).total() + gains);
    }
}

TEST(FillInterest, AKeptFixedTableGivesTheSameInterestAfterRostersAndPrestigeChange) {
  RecruitingSnapshot s = small_snapshot();
  // One row per recruit with one entry per program, hence the index r * 2 + p. Pitch gains are not
  // in it: fixed plus varying gives the total of the parts alone.
  const std::vector<std::int32_t> fixed = fixed_interest_table(s);
  for (size_t r = 0; r < 2; ++r)
    for (size_t p = 0; p < 2; ++p)
      EXPECT_EQ(fixed[r * 2 + p] + varying_interest(s.recruits[r], s.programs[p]),
                interest_parts(kSeed, s.recruits[r], s.programs[p]).total());
  // What changes during a class leaves the fixed parts as they were.
  s.programs[0].prestige = 90;
  s.programs[1].clubhouse_level = 4;
  s.programs[1].roster_overalls[position_index(Position::SecondBase)] = {70, 60};
  s.pitch_gains[{100, 3}] = 5;
  // Copied after the changes and before either fill, so both fills start from the same inputs.
  RecruitingSnapshot fresh = s;
  fill_interest(fresh);
  fill_interest(s, fixed);
  EXPECT_EQ(s.interest, fresh.interest);
  // A table of another class is refused.
  EXPECT_THROW(fill_interest(s, std::span(fixed).first(3)), InternalError);
}

TEST(VaryingInterest, MatchesThePartsOfEveryPairItWorksOutAhead) {
  // Prestiges across the range, clubhouses past level 5, rosters from empty to deeper than the
  // steps worked out ahead, and stars past 5.
  std::vector<SnapshotProgram> programs;
  for (std::int64_t prestige : {0, 17, 33, 50, 99}) {
    for (std::uint8_t clubhouse : {0, 3, 7}) {
      SnapshotProgram p = program();
      p.prestige = prestige;
      p.clubhouse_level = clubhouse;
      // Prestige doubles as roster depth, giving 0 to 99 starters. Past i = 90 the unsigned
      // subtraction wraps and the cast makes it negative, -8 for i = 98, so the list still runs
      // from best to worst.
      const auto depth = static_cast<std::size_t>(prestige);
      for (std::size_t i = 0; i < depth; ++i)
        p.roster_overalls[position_index(Position::StartingPitcher)].push_back(
            static_cast<std::int32_t>(90 - i));
      p.roster_overalls[position_index(Position::C)] = {60, 55, 40};
      programs.push_back(p);
    }
  }
  const VaryingInterest varying(programs);
  // No program has relief pitchers, so that position tests the empty list throughout.
  for (Position position : {Position::C, Position::StartingPitcher, Position::ReliefPitcher})
    for (std::int32_t overall : {0, 40, 55, 80, 99})
      for (std::uint8_t stars : {0, 1, 3, 5, 6, 9})
        for (std::size_t p = 0; p < programs.size(); ++p) {
          const SnapshotRecruit r = recruit(position, overall, stars);
          EXPECT_EQ(varying(r, p), varying_interest(r, programs[p]))
              << "program " << p << ", overall " << overall << ", stars " << int{stars};
        }
}

TEST(FillInterest, AnEmptyClassGivesAnEmptyTable) {
  RecruitingSnapshot s = small_snapshot();
  s.recruits.clear();
  fill_interest(s);
  EXPECT_TRUE(s.interest.empty());
}

TEST(Snapshot, PitchedRecruitsListsThePairsWithGainsInClassOrder) {
  RecruitingSnapshot s = small_snapshot();
  s.pitch_gains[{100, 9}] = 0;  // a busted pitch still counts as pitched
  // An entry is enough, whatever its value: recruit 100, at index 0, is listed with a gain of 0.
  // Recruit 555 is left out because he is not in the class.
  EXPECT_EQ(pitched_recruits(s, 9), (std::vector<size_t>{0, 1}));
  EXPECT_TRUE(pitched_recruits(s, 3).empty());
  s.pitch_gains.clear();
  EXPECT_TRUE(pitched_recruits(s, 9).empty());
}

TEST(Snapshot, IndexLookupsFindListPositionsAndRefuseUnknownIds) {
  const RecruitingSnapshot s = small_snapshot();
  EXPECT_EQ(s.program_index(3), 0u);
  EXPECT_EQ(s.program_index(9), 1u);
  EXPECT_EQ(s.recruit_index(104), 1u);
  // One id below the listed ones, one between them and one above.
  for (std::int64_t missing : {0, 4, 10}) {
    EXPECT_THROW(s.program_index(missing), InternalError) << missing;
  }
  // Caught by hand because the message is checked as well as the type.
  try {
    s.recruit_index(101);
    FAIL() << "no error";
  } catch (const InternalError& error) {
    EXPECT_STREQ(error.what(), "no entry found for key");
  }
}

}  // namespace
}  // namespace engine::recruiting
