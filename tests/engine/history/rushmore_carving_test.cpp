/*
 * Checks the plan that updates a mountain of four faces. The planner gets candidates ranked best
 * first, the present faces and the players barred from automatic places, and answers with
 * departures and arrivals. Picked faces take their places first, and qualifying candidates fill
 * what is left. An arrival may name the face it replaces, which the tests trace through uneven
 * numbers of arrivals and departures.
 */
#include "engine/history/rushmore_carving.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::history {
namespace {

// The defaults of 3 seasons and 5.0 WAR qualify, so a test passes other values when it wants a
// candidate to fail.
RushmoreCandidate candidate(std::int64_t player, double score, std::uint32_t seasons = 3,
                            double war = 5.0) {
  return {.player_id = player, .war = war, .score = score, .seasons = seasons};
}

// An empty second member marks an automatic face; a value there marks a pick.
MountainFace automatic(std::int64_t player) { return {player, std::nullopt}; }
MountainFace picked(std::int64_t player) { return {player, 77}; }

TEST(RushmoreCarving, AnAutomaticFaceNeedsTwoSeasonsAndThreeWar) {
  struct Case {
    std::uint32_t seasons;
    double war;
    bool qualifies;
  };
  // Both limits are inclusive. A NaN compares false with everything, so the test must be written
  // as "at least 3.0"; a check for "below 3.0" would let it through.
  const std::vector<Case> cases = {
      {1, 40.0, false}, {2, 3.0, true}, {2, 2.999, false}, {5, 3.5, true}, {4, NAN, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(qualifies_for_face(candidate(1, 0.5, c.seasons, c.war)), c.qualifies)
        << c.seasons << " seasons, " << c.war;
    // Runs the same candidate through the planner, so the predicate and the plan can't drift
    // apart.
    const CarvingPlan plan = plan_carving({{candidate(1, 0.5, c.seasons, c.war)}}, {}, {});
    EXPECT_EQ(plan.arrivals.size(), c.qualifies ? 1u : 0u);
  }
}

TEST(RushmoreCarving, FillsFreePlacesWithTheBestQualifiersAfterThePicks) {
  const std::vector<RushmoreCandidate> ranked = {candidate(1, 0.9), candidate(2, 0.8, 1),
                                                 candidate(3, 0.7), candidate(4, 0.6),
                                                 candidate(5, 0.5), candidate(6, 0.4)};
  // Player 3 was picked; 2 does not qualify; 1 is barred here by an earlier pick.
  const CarvingPlan plan = plan_carving(ranked, {{picked(3)}}, {1});
  EXPECT_TRUE(plan.departures.empty());
  EXPECT_EQ(plan.arrivals,
            (std::vector<Arrival>{{4, std::nullopt}, {5, std::nullopt}, {6, std::nullopt}}));
}

TEST(RushmoreCarving, OfMoreThanFourPicksTheFirstFourReadStay) {
  const std::vector<MountainFace> faces = {picked(9), picked(8), picked(7),
                                           picked(6), picked(5), automatic(4)};
  const CarvingPlan plan = plan_carving({{candidate(4, 0.9)}}, faces, {});
  // Departures follow the order of the faces as read. Player 4 leaves despite qualifying with 0.9,
  // because four picks already fill the mountain.
  EXPECT_EQ(plan.departures, (std::vector<std::int64_t>{5, 4}));
  EXPECT_TRUE(plan.arrivals.empty());
}

TEST(RushmoreCarving, TheSameFacesInANewOrderChangeNothing) {
  const std::vector<RushmoreCandidate> ranked = {candidate(4, 0.9), candidate(3, 0.8),
                                                 candidate(2, 0.7), candidate(1, 0.6)};
  // The ranking runs 4, 3, 2, 1 and the faces 1, 2, 3, 4: membership is compared and not position.
  const std::vector<MountainFace> faces = {automatic(1), automatic(2), picked(3), automatic(4)};
  EXPECT_FALSE(plan_carving(ranked, faces, {}).changes());
}

TEST(RushmoreCarving, TheBestArrivalReplacesTheWeakestDeparture) {
  // Two arrivals (5 beats 6), one departure: only 5 names it.
  {
    const std::vector<RushmoreCandidate> ranked = {candidate(5, 0.9), candidate(1, 0.8),
                                                   candidate(2, 0.7), candidate(6, 0.65),
                                                   candidate(3, 0.6, 1)};
    // The four places go to 5, 1, 2 and 6, as player 3 has a single season. Three faces left one
    // place open, so 6 fills it and replaces nobody.
    const CarvingPlan plan = plan_carving(ranked, {{automatic(1), automatic(2), automatic(3)}}, {});
    EXPECT_EQ(plan.departures, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(plan.arrivals, (std::vector<Arrival>{{5, 3}, {6, std::nullopt}}));
  }
  // One arrival, two departures: the arrival names the lower-scoring one; a face no longer
  // among the candidates scores 0.0 and goes first.
  {
    const std::vector<RushmoreCandidate> ranked = {candidate(7, 0.9), candidate(1, 0.5, 1),
                                                   candidate(2, 0.3, 1)};
    // Players 1 and 2 both fall short on seasons. Departures keep the face order, while the
    // arrival names 2 because 0.3 is below 0.5.
    const CarvingPlan plan = plan_carving(ranked, {{automatic(1), automatic(2)}}, {});
    EXPECT_EQ(plan.departures, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(plan.arrivals, (std::vector<Arrival>{{7, 2}}));
    const CarvingPlan gone = plan_carving(ranked, {{automatic(1), automatic(99)}}, {});
    EXPECT_EQ(gone.arrivals, (std::vector<Arrival>{{7, 99}}));
  }
}

TEST(RushmoreCarving, FourPicksCrowdOutEveryAutomaticFace) {
  const std::vector<MountainFace> faces = {automatic(1), picked(2), picked(3), picked(4),
                                           picked(5)};
  const CarvingPlan plan = plan_carving({{candidate(1, 0.99)}}, faces, {});
  EXPECT_EQ(plan.departures, (std::vector<std::int64_t>{1}));
  EXPECT_TRUE(plan.arrivals.empty());
  // Without candidates the automatic faces leave and the picks stay.
  const CarvingPlan empty = plan_carving({}, {{automatic(1), picked(2)}}, {});
  EXPECT_EQ(empty.departures, (std::vector<std::int64_t>{1}));
}

}  // namespace
}  // namespace engine::history
