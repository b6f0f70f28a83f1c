/*
 * Ranks coaches for yearly awards, nationally and then within each conference. Candidates are
 * sorted once by margin, score and coach id, and the same order fills both lists: national rows
 * come first with no conference, followed by the conferences in ascending id. Lists shorter than
 * their limit of five or three are not padded.
 */
#include "engine/career/coach_awards.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::career {
namespace {

TEST(SelectCoachAwards, OrderedByMarginThenScoreThenCoach) {
  const std::vector<AwardCandidate> candidates = {
      {.coach_id = 1, .program_id = 11, .conference_id = 2, .margin = 5, .score = 60},
      {.coach_id = 2, .program_id = 12, .conference_id = 1, .margin = 9, .score = 50},
      {.coach_id = 3, .program_id = 13, .conference_id = 2, .margin = 5, .score = 70},
      {.coach_id = 4, .program_id = 14, .conference_id = 1, .margin = 5, .score = 70},
  };
  // Coaches 3 and 4 tie on margin 5 and score 70, so the lower id ranks first; coach 1 has the
  // same margin but only 60, and comes last.
  const std::vector<CoachAwardRow> expected = {
      {std::nullopt, 1, 2, 12},
      {std::nullopt, 2, 3, 13},
      {std::nullopt, 3, 4, 14},
      {std::nullopt, 4, 1, 11},  // four candidates: four national ranks
      {1, 1, 2, 12},
      {1, 2, 4, 14},
      {2, 1, 3, 13},
      {2, 2, 1, 11},
  };
  EXPECT_EQ(select_coach_awards(candidates), expected);
}

TEST(SelectCoachAwards, FiveNationalAndThreePerConference) {
  std::vector<AwardCandidate> candidates;
  for (std::int64_t i = 1; i <= 8; ++i)
    candidates.push_back({.coach_id = i,
                          .program_id = 100 + i,
                          .conference_id = 1,
                          .margin = static_cast<double>(i),
                          .score = 50});
  candidates.push_back({.coach_id = 9, .program_id = 109, .conference_id = 2, .margin = NAN});
  const auto rows = select_coach_awards(candidates);
  ASSERT_EQ(rows.size(), 5u + 3u + 1u);
  // A NaN margin sorts above every number in the total order rather than breaking the sort.
  EXPECT_EQ(rows[0].coach_id, 9);
  // Coach 9 takes one of the five national places, so the numeric margins fill the other four with
  // coaches 8 down to 5.
  EXPECT_EQ(rows[1].coach_id, 8);
  EXPECT_EQ(rows[4].coach_id, 5);
  EXPECT_EQ(rows[5], (CoachAwardRow{1, 1, 8, 108}));
  EXPECT_EQ(rows[7], (CoachAwardRow{1, 3, 6, 106}));
  EXPECT_EQ(rows[8], (CoachAwardRow{2, 1, 9, 109}));
  EXPECT_TRUE(select_coach_awards({}).empty());
}

}  // namespace
}  // namespace engine::career
