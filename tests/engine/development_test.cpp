/*
 * Checks how player ratings grow, through training picks and through yearly development. A grade
 * and its factors set a raw gain, a random roll varies it, and the growth curve shrinks it near
 * the top of the scale. Golden data from an independent implementation pins results and random
 * draws, so the streams must be keyed and consumed in exactly the same order. The remaining tests
 * cover edges such as maxed ratings, a zero factor and a wrong number of ratings.
 */
#include "engine/development.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/internal_error.hpp"

namespace engine {
namespace {

// Golden values computed by tests/data/development/make_development_golden.py, an
// independent implementation of the growth model.
const nlohmann::json& golden() {
  // Parsed once on first use and shared by the tests. If the file is missing, the exception leaves
  // the static uninitialised, and the next call tries again.
  static const nlohmann::json data = [] {
    std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/development/development_golden.json");
    if (!in) throw std::runtime_error("development_golden.json is missing");
    return nlohmann::json::parse(in);
  }();
  return data;
}

TEST(Development, GrowthCurveTakesGainsInFullThenFades) {
  struct Case {
    int32_t rating;
    double raw;
    int32_t grown;
  };
  // A negative or NaN gain leaves the rating alone instead of lowering it. The scale runs from 200
  // to 800, so 150 + 10 = 160 is lifted to 200.
  const Case cases[] = {
      {600, 30, 630},                   // below the soft cap
      {640, 30, 669},                   // 10 in full, 20 along the curve: 668.7
      {780, 30, 786},                   // beyond the curve: a fifth
      {800, 30, 800},   {799, 3, 800},  // 799.6
      {650, 1000, 800},                 // past the top
      {500, -20, 500},  {500, std::numeric_limits<double>::quiet_NaN(), 500},
      {150, 10, 200},  // results stay on the scale
      {650, 0.0, 650},
  };
  for (const auto& c : cases)
    EXPECT_EQ(apply_growth(c.rating, c.raw, kGrowthParams), c.grown) << c.rating << " + " << c.raw;

  // Growth never shrinks as the rating rises or the gain grows.
  int32_t previous = 0;
  for (int32_t rating = 200; rating <= 800; rating += 7) {
    const int32_t grown = apply_growth(rating, 40.0, kGrowthParams);
    EXPECT_GE(grown, previous);
    EXPECT_LE(grown - rating, 40);
    previous = grown;
  }
}

TEST(Development, GradeAndFactorScaleTrainingAndTargets) {
  // Both factors multiply the grade's base gain: a C gives 25, and 25 * 1.5 * 2 = 75.
  EXPECT_NEAR(training_gain(Grade::APlus, kGrowthParams, 1.0, 1.0), 42.5, 1e-9);
  EXPECT_NEAR(training_gain(Grade::C, kGrowthParams, 1.0, 1.0), 25.0, 1e-9);
  EXPECT_NEAR(training_gain(Grade::DMinus, kGrowthParams, 1.0, 1.0), 15.0, 1e-9);
  EXPECT_NEAR(training_gain(Grade::C, kGrowthParams, 1.5, 2.0), 75.0, 1e-9);

  EXPECT_DOUBLE_EQ(development_target(Grade::APlus, 1.0, 1.0), 6.0);
  EXPECT_DOUBLE_EQ(development_target(Grade::C, 1.0, 1.0), 2.5);
  EXPECT_DOUBLE_EQ(development_target(Grade::DMinus, 1.0, 1.0), 0.5);
}

TEST(Development, TrainingPicksMatchTheGoldenStreams) {
  const uint64_t seed = golden()["seed"];
  const uint64_t year = golden()["year"];
  for (const auto& row : golden()["training"]) {
    const uint64_t player = row["player_id"];
    const uint64_t index = row["rating_index"];
    // Every pick has its own stream from year, player and rating index, so the golden rows do not
    // depend on the order they run in.
    Rng rng = derive_stream(seed, kTagTrainingGain, {year, player, index});
    int32_t rating = row["rating"];
    train_rating(rating, parse_grade(row["grade"].get<std::string>()), kGrowthParams, rng,
                 row["factor"]);
    EXPECT_EQ(rating, row["trained"].get<int32_t>()) << row.dump();
  }
}

TEST(Development, YearlyDevelopmentMatchesTheGoldenStreams) {
  const uint64_t seed = golden()["seed"];
  const uint64_t year = golden()["year"];
  for (const auto& row : golden()["development"]) {
    const uint64_t player = row["player_id"];
    // One stream serves all of a player's ratings, so the order of draws inside the call matters.
    // The ratings are updated in place, and the roll and ceiling are compared exactly.
    Rng rng = derive_stream(seed, kTagDevelopment, {year, player});
    auto ratings = row["ratings"].get<std::vector<int32_t>>();
    const auto result = develop_player(ratings, parse_position(row["position"].get<std::string>()),
                                       parse_grade(row["grade"].get<std::string>()), kGrowthParams,
                                       row["factor"], rng);
    EXPECT_EQ(ratings, row["after"].get<std::vector<int32_t>>()) << player;
    EXPECT_EQ(result.gains, row["gains"].get<std::vector<int32_t>>()) << player;
    EXPECT_EQ(result.roll, row["roll"].get<double>()) << player;
    EXPECT_EQ(result.ceiling, row["ceiling"].get<double>()) << player;
  }
}

TEST(Development, RawGainsRaiseTheOverallByTheTargetBelowTheCap) {
  Rng rng = rng_from_seed(5);
  // Ratings of 400 are far below 650, where gains begin to fade, so nothing is lost to the curve
  // and the ceiling holds only rounding.
  std::vector<int32_t> ratings(8, 400);
  const auto result =
      develop_player(ratings, Position::CenterField, Grade::B, kGrowthParams, 1.2, rng);
  // Each gain is rounded to a tenth: at most 0.05 points of overall either way.
  EXPECT_LE(std::abs(result.ceiling), 0.05);
  for (int32_t gain : result.gains) EXPECT_GT(gain, 0) << "every rating grows, weight or not";
}

TEST(Development, ZeroFactorStillDrawsItsRoll) {
  const Rng start = rng_from_seed(77);
  Rng rng = start;
  std::vector<int32_t> ratings = {300, 400, 500, 600, 700};
  const auto result =
      develop_player(ratings, Position::StartingPitcher, Grade::A, kGrowthParams, 0.0, rng);
  EXPECT_EQ(result.gains, std::vector<int32_t>(5, 0));
  EXPECT_EQ(result.ceiling, 0.0);
  Rng copy = start;
  const double u1 = rng_uniform(copy);
  const double u2 = rng_uniform(copy);
  // Two uniform draws keep the roll between 0.5 and 1.5, centred on 1: draws of 0.3 and 0.9 give
  // 1.1.
  EXPECT_EQ(result.roll, 1.0 + (u1 + u2 - 1.0) * 0.5);
  // Equal states prove that exactly two draws were used even though nothing grew, so a zero factor
  // leaves the stream where any other would after the roll.
  EXPECT_EQ(rng.state, copy.state);
}

TEST(Development, WrongRatingSetIsAnInternalError) {
  Rng rng = rng_from_seed(1);
  // Pitchers carry five ratings, so eight do not fit this position.
  std::vector<int32_t> eight(8, 500);
  try {
    develop_player(eight, Position::StartingPitcher, Grade::C, kGrowthParams, 1.0, rng);
    FAIL() << "no error";
  } catch (const InternalError& error) {
    EXPECT_STREQ(error.what(), "wrong rating set for SP");
  }
}

TEST(Development, TrainingChoicesMatchTheGoldenStream) {
  const auto& row = golden()["choices"];
  std::vector<TrainablePlayer> roster;
  for (const auto& p : row["roster"])
    roster.push_back({p["id"], parse_position(p["position"].get<std::string>()), p["ratings"]});
  // All picks share this one stream, so each choice shifts the draws of those after it. Comparing
  // the final state also catches an extra or missing draw that happens to leave the choices
  // unchanged.
  Rng rng =
      derive_stream(golden()["seed"], kTagTrainingChoice, {golden()["year"].get<uint64_t>(), 7});
  std::vector<std::vector<int64_t>> chosen;
  for (const auto& choice : choose_training_picks(roster, row["picks"], kGrowthParams, rng))
    chosen.push_back({choice.player_id, static_cast<int64_t>(choice.rating_index)});
  EXPECT_EQ(chosen, row["chosen"].get<std::vector<std::vector<int64_t>>>());
  EXPECT_EQ(rng.state, row["final_state"].get<uint64_t>());
}

TEST(Development, MaxedPitcherTrainsFastballWithoutDrawing) {
  const std::vector<TrainablePlayer> roster = {
      {9, Position::ReliefPitcher, std::vector<int32_t>(5, 800)},
      {8, Position::StartingPitcher, std::vector<int32_t>(5, 800)}};
  const Rng start = rng_from_seed(3);
  Rng rng = start;
  const auto choices = choose_training_picks(roster, 10, kGrowthParams, rng);
  ASSERT_EQ(choices.size(), 2u) << "one choice per player when picks outnumber the roster";
  // With every rating at 800 there is nothing to choose between, so index 1 is taken without
  // touching the generator.
  for (const auto& choice : choices) EXPECT_EQ(choice.rating_index, 1u);
  // With more picks than players, choices keep the roster's order, not id order.
  EXPECT_EQ(choices[0].player_id, 9);
  EXPECT_EQ(rng.state, start.state);
}

}  // namespace
}  // namespace engine
