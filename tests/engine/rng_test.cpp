/*
 * Pins the random generator to fixed numbers, so that a given seed keeps producing the same draws.
 * Expected states and outputs for tagged streams, named streams and one long mixed sequence come
 * from a golden JSON file. The other tests set how many steps each kind of draw takes, how ranges
 * and weights behave at their edges, and which requests are errors. A generator is a small
 * copyable value, so the tests copy it to replay a sequence and compare states to see how far it
 * has moved.
 */
#include "engine/rng.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/internal_error.hpp"

namespace engine {
namespace {

// Golden values computed by tests/data/rng/make_rng_golden.py, an independent
// implementation of the same generator.
const nlohmann::json& golden() {
  // The file is read once, on first use, and shared by the tests that need it. If the initialiser
  // throws, the static stays uninitialised and the next call tries again.
  static const nlohmann::json data = [] {
    std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/rng/rng_golden.json");
    if (!in) throw std::runtime_error("rng_golden.json is missing");
    return nlohmann::json::parse(in);
  }();
  return data;
}

// A braced list has its length fixed at compile time, so each number of keys needs its own call. A
// longer key list throws instead of quietly dropping keys and comparing the wrong stream.
Rng derive_with_keys(uint64_t seed, uint32_t tag, const std::vector<uint64_t>& keys) {
  switch (keys.size()) {
    case 0:
      return derive_stream(seed, tag);
    case 1:
      return derive_stream(seed, tag, {keys[0]});
    case 2:
      return derive_stream(seed, tag, {keys[0], keys[1]});
    case 3:
      return derive_stream(seed, tag, {keys[0], keys[1], keys[2]});
  }
  throw std::invalid_argument("at most three keys");
}

// Takes the generator by value, so checking the outputs does not move the caller's copy.
void expect_outputs(Rng rng, const nlohmann::json& outputs, const std::string& label) {
  for (const auto& expected : outputs)
    EXPECT_EQ(rng_next_u32(rng), expected.get<uint32_t>()) << label;
}

// Passes only if the call throws InternalError with exactly this message. An exception of another
// type is not caught here and fails the calling test.
void expect_internal_error(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const InternalError& error) {
    EXPECT_EQ(std::string(error.what()), message);
  }
}

TEST(Rng, ReproducesReferenceSequences) {
  Rng demo = rng_with_stream(42, 54);
  // These are the first outputs of the well-known PCG32 demo, which uses seed 42 and stream 54.
  for (uint32_t expected :
       {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(rng_next_u32(demo), expected);

  Rng zero = rng_from_seed(0);
  EXPECT_EQ(zero.state, 0xfc29a8339d43cbe2ULL);
  EXPECT_EQ(zero.increment, kRngDefaultIncrement);
  // The stream number is shifted left and the low bit set, so the increment is odd. A generator of
  // this kind needs that to run through its full period.
  EXPECT_EQ(kRngDefaultIncrement, (kRngDefaultStream << 1) | 1);
  for (uint32_t expected : {0x0a65ce7du, 0x97a1773eu, 0xc03f123au})
    EXPECT_EQ(rng_next_u32(zero), expected);

  const std::array<uint64_t, 1> key_zero{0};
  EXPECT_EQ(stream_hash(key_zero), 0x6e789e6aa1b965f4ULL);
}

TEST(Rng, EveryPurposeTagMatchesItsGoldenStream) {
  // The map is keyed by tag value, so two constants with the same number would collapse into one
  // entry and the size would fall below 20. A new tag needs an entry here, a higher count below
  // and a row in the golden file.
  const std::map<uint32_t, const char*> tags = {
      {kTagGame, "game"},
      {kTagFatigue, "fatigue"},
      {kTagSchedule, "schedule"},
      {kTagRecruitClass, "recruit class"},
      {kTagComputerPitches, "computer pitches"},
      {kTagPitchGainTable, "pitch gain table"},
      {kTagWalkOns, "walk-ons"},
      {kTagPitchHand, "pitch hand"},
      {kTagProgramOrder, "program order"},
      {kTagInterestFit, "interest fit"},
      {kTagScouting, "scouting"},
      {kTagProjection, "projection"},
      {kTagTrainingGain, "training gain"},
      {kTagTrainingChoice, "training choice"},
      {kTagDevelopment, "development"},
      {kTagCoachHiring, "coach hiring"},
      {kTagBooks, "books"},
      {kTagBooster, "booster"},
      {kTagRetirement, "retirement"},
      {kTagCoachHireYear, "coach hire year"},
  };
  ASSERT_EQ(tags.size(), 20u) << "two tag constants share a value";

  const uint64_t seed = golden()["seed"];
  std::set<uint32_t> covered;
  for (const auto& row : golden()["derive_stream"]) {
    const uint32_t tag = row["tag"];
    const auto keys = row["keys"].get<std::vector<uint64_t>>();
    const auto name = tags.find(tag);
    ASSERT_NE(name, tags.end()) << "no constant for golden tag " << tag;
    covered.insert(tag);

    // The hash runs over the seed, then the tag, then the keys in their given order. Changing that
    // order would change the derived streams.
    std::vector<uint64_t> chain{seed, tag};
    chain.insert(chain.end(), keys.begin(), keys.end());
    EXPECT_EQ(stream_hash(chain), row["hash"].get<uint64_t>()) << name->second;

    const Rng rng = derive_with_keys(seed, tag, keys);
    EXPECT_EQ(rng.state, row["state"].get<uint64_t>()) << name->second;
    EXPECT_EQ(rng.increment, kRngDefaultIncrement) << name->second;
    expect_outputs(rng, row["outputs"], name->second);
  }
  // Together with the lookup in the loop this holds both ways: no golden tag lacks a constant, and
  // no constant lacks a golden row.
  EXPECT_EQ(covered.size(), tags.size()) << "a tag constant has no golden stream";

  EXPECT_EQ(game_seed(seed, 1234), derive_stream(seed, kTagGame, {1234}).state);
}

TEST(Rng, NamedStreamsMatchTheirGoldenGenerators) {
  // The order has to match the rows of the golden file, because the loop pairs them by index.
  const std::vector<uint64_t> streams = {kStreamNewWorld, kStreamProfiles,
                                         kStreamFacilitiesBoosters, kStreamGloves};
  const uint64_t seed = golden()["seed"];
  const auto& rows = golden()["rng_with_stream"];
  ASSERT_EQ(rows.size(), streams.size());
  for (size_t i = 0; i < streams.size(); ++i) {
    EXPECT_EQ(rows[i]["stream"].get<uint64_t>(), streams[i]);
    const Rng rng = rng_with_stream(seed, streams[i]);
    EXPECT_EQ(rng.state, rows[i]["state"].get<uint64_t>());
    // A named stream has its own increment, whereas the derived streams above share the default
    // one and differ in state.
    EXPECT_EQ(rng.increment, rows[i]["increment"].get<uint64_t>());
    expect_outputs(rng, rows[i]["outputs"], "stream " + std::to_string(streams[i]));
  }
}

TEST(Rng, DrawsFollowTheGoldenSequence) {
  const auto& expected = golden()["draws_from_seed"];
  // One generator runs through all the blocks below, so they must stay in this order. A single
  // extra or missing step in one block shifts the blocks after it, and the final state would
  // differ too.
  Rng rng = rng_from_seed(golden()["seed"].get<uint64_t>());

  for (const auto& value : expected["range_0_9"])
    EXPECT_EQ(rng_range_inclusive(rng, 0, 9), value.get<int32_t>());
  for (const auto& value : expected["range_minus_50_50"])
    EXPECT_EQ(rng_range_inclusive(rng, -50, 50), value.get<int32_t>());
  // This range has 2^32 - 1 values, the widest short of the full 32-bit span, which has its own
  // test.
  for (const auto& value : expected["range_0_4294967294"])
    EXPECT_EQ(rng_range_inclusive(rng, 0u, 4294967294u), value.get<uint32_t>());
  const std::array<double, 4> weights{1.0, 2.0, 3.0, 4.0};
  for (const auto& value : expected["weighted_1_2_3_4"])
    EXPECT_EQ(rng_weighted_index(rng, weights), value.get<size_t>());
  // Scaling by a power of two changes only the exponent of a double, so nothing is rounded and the
  // comparison with the golden number stays exact.
  for (const auto& value : expected["normal_times_2_pow_24"])
    EXPECT_EQ(rng_normal(rng) * 0x1p24, value.get<double>());
  std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  rng_shuffle(rng, items);
  EXPECT_EQ(items, expected["shuffle_0_9"].get<std::vector<int>>());
  EXPECT_EQ(rng.state, expected["final_state"].get<uint64_t>());
}

TEST(Rng, StepCountsOfEachDraw) {
  const Rng start = rng_with_stream(7, 11);
  // Gives the state a fixed number of steps after the start. Comparing it with the state after a
  // draw counts the steps that draw took.
  auto advanced = [&](int steps) {
    Rng r = start;
    for (int i = 0; i < steps; ++i) rng_next_u32(r);
    return r.state;
  };

  Rng r = start;
  EXPECT_EQ(rng_range_inclusive(r, 5, 5), 5);
  EXPECT_EQ(r.state, advanced(2)) << "a one-value range still draws a pair";
  r = start;
  EXPECT_EQ(rng_range_inclusive(r, 5u, 5u), 5u);
  EXPECT_EQ(r.state, advanced(2));

  r = start;
  const double u = rng_uniform(r);
  EXPECT_EQ(r.state, advanced(1));
  Rng copy = start;
  // A uniform draw is the top 24 bits of one output divided by 2^24. The largest possible value is
  // 16777215 / 16777216, so 1.0 cannot come up.
  EXPECT_EQ(u, static_cast<double>(rng_next_u32(copy) >> 8) / 16777216.0);
  EXPECT_LT(u, 1.0);

  r = start;
  rng_normal(r);
  EXPECT_EQ(r.state, advanced(12));

  r = start;
  const std::array<double, 3> weights{0.5, 0.25, 0.25};
  rng_weighted_index(r, weights);
  EXPECT_EQ(r.state, advanced(1));

  // Unlike a one-value range, a shuffle with nothing to swap takes no step, so its cost depends on
  // the number of items.
  for (size_t size : {0u, 1u}) {
    r = start;
    std::vector<int> items(size, 3);
    rng_shuffle(r, items);
    EXPECT_EQ(r.state, start.state) << "shuffle of " << size << " items drew";
  }
}

TEST(Rng, FullThirtyTwoBitSpanDrawsTheLowHalf) {
  const Rng start = rng_from_seed(2024);
  Rng copy = start;
  rng_next_u32(copy);
  // The second output of the pair is the low half. Over the full span of 2^32 values it is the
  // result itself, and the first output is drawn without affecting it.
  const uint32_t low_half = rng_next_u32(copy);

  Rng r = start;
  EXPECT_EQ(rng_range_inclusive(r, 0u, UINT32_MAX), low_half);
  EXPECT_EQ(r.state, copy.state);
  r = start;
  // The signed draw adds the low half to INT32_MIN modulo 2^32: a low half of 0 gives INT32_MIN,
  // and 0x80000000 gives 0.
  EXPECT_EQ(rng_range_inclusive(r, INT32_MIN, INT32_MAX),
            static_cast<int32_t>(0x80000000u + low_half));
}

TEST(Rng, WeightedIndexNeverPicksZeroWeights) {
  Rng rng = rng_from_seed(99);
  // The zero weights stand before the only possible pick in one list and after it in the other,
  // covering both ends of the search.
  const std::array<double, 3> last_only{0.0, 0.0, 1.0};
  const std::array<double, 3> first_only{1.0, 0.0, 0.0};
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(rng_weighted_index(rng, last_only), 2u);
    EXPECT_EQ(rng_weighted_index(rng, first_only), 0u);
  }
}

TEST(Rng, ImpossibleDrawsAreInternalErrors) {
  Rng rng = rng_from_seed(1);
  expect_internal_error([&] { rng_range_inclusive(rng, 3, 2); }, "empty range 3..=2");
  expect_internal_error([&] { rng_range_inclusive(rng, -1, -2); }, "empty range -1..=-2");
  expect_internal_error([&] { rng_range_inclusive(rng, 10u, 9u); }, "empty range 10..=9");

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // None of these lists has a total above zero: NaN spreads into its sum, and -1.0 + 0.5 is -0.5.
  // A check written as total <= 0 would be false for NaN and let that list through.
  const std::vector<std::vector<double>> no_weight = {
      {}, {0.0}, {0.0, 0.0}, {nan, 1.0}, {-1.0, 0.5}};
  for (const auto& weights : no_weight)
    expect_internal_error([&] { rng_weighted_index(rng, weights); }, "no weight to draw from");
}

TEST(Rng, SaveSeedHashesTheClockLowHalfFirst) {
  const std::array<uint64_t, 2> zeros{0, 0};
  EXPECT_EQ(save_seed_from_unix_nanos(0), stream_hash(zeros));

  // The time is 3 * 2^64 + 17, so the halves are 17 and 3. Because they differ, a swapped order
  // would show, which two zeros could not reveal. The zero case shows that the high half is hashed
  // even when it is 0.
  const unsigned __int128 nanos = (static_cast<unsigned __int128>(3) << 64) | 17u;
  const std::array<uint64_t, 2> halves{17, 3};
  EXPECT_EQ(save_seed_from_unix_nanos(nanos), stream_hash(halves));
}

}  // namespace
}  // namespace engine
