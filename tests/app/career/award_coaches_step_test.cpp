/*
 * Tests ranking a year's graded coaches into national and conference awards. Each case builds a
 * league of seven led programs, runs the award step in a committed transaction and reads the
 * stored rows back in a fixed order. The step is run again on the same save to show that a year's
 * rows are replaced, including by nothing.
 */
#include "app/career/award_coaches_step.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "tests/app/career/career_save.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;
using Row = std::tuple<std::optional<std::int64_t>, std::int64_t, std::int64_t, std::int64_t>;

// National rows have a null conference; COALESCE turns it into 0, which sorts them ahead of
// conferences 1 and 2.
std::vector<Row> awards(db::Connection& connection) {
  return test::rows_of<std::optional<std::int64_t>, std::int64_t, std::int64_t, std::int64_t>(
      connection,
      "SELECT conference_id, rank, coach_id, program_id FROM coach_awards WHERE year = ?1 ORDER "
      "BY COALESCE(conference_id, 0), rank",
      kCareerYear);
}

void award(db::Connection& connection) {
  test::run_step(connection, [](db::Transaction& t) { award_coaches(t, kCareerYear); });
}

// Programs 1-7: 1-4 in conference 1, 5-7 in conference 2; coach i led program i, with the given
// margin over expectation (score = 50 + margin unless set).
db::Connection league() {
  auto connection = test::make_career_save();
  test::LeagueBuilder builder(connection);
  builder.add({Conference{.id = 1}, Conference{.id = 2}});
  // Coach 5 shares the margin 4 with coaches 1 and 3 but has the higher score, which tests the
  // first tie-break; 1 and 3 are equal in both, which leaves only the id.
  const struct {
    double margin, score;
  } seasons[] = {{4, 60}, {9, 59}, {4, 60}, {-3, 47}, {4, 70}, {12, 62}, {1, 51}};
  Id id = 1;
  for (const auto& s : seasons) {
    builder.add(Program{.id = id, .conference_id = id <= 4 ? 1 : 2});
    builder.add(Coach{.id = id, .program_id = id});
    builder.add(Season{.program_id = id, .year = kCareerYear});
    // The expectation is worked back from the other two: for coach 6, 62 - 12 = 50.
    builder.add(Evaluation{.coach_id = id,
                           .year = kCareerYear,
                           .program_id = id,
                           .expectation = s.score - s.margin,
                           .score = s.score});
    ++id;
  }
  return connection;
}

TEST(AwardCoaches, NationalTopFiveAndConferenceTopThree) {
  auto connection = league();
  // Program 4 played no game: coach 4 is no candidate.
  connection.exec("UPDATE seasons SET w = 0, l = 0 WHERE program_id = 4");
  award(connection);
  // Order: 6 (12), 2 (9), 5 (4, score 70), 1 and 3 (4, 60: lower id first), 7.
  const std::vector<Row> expected = {
      {std::nullopt, 1, 6, 6},
      {std::nullopt, 2, 2, 2},
      {std::nullopt, 3, 5, 5},
      {std::nullopt, 4, 1, 1},
      {std::nullopt, 5, 3, 3},
      {1, 1, 2, 2},
      {1, 2, 1, 1},
      {1, 3, 3, 3},
      {2, 1, 6, 6},
      {2, 2, 5, 5},
      {2, 3, 7, 7},
  };
  EXPECT_EQ(awards(connection), expected);
  award(connection);
  EXPECT_EQ(awards(connection), expected) << "a second run replaces the year's rows";
}

TEST(AwardCoaches, FewCandidatesFewRowsAndNoneKeepsNone) {
  auto connection = league();
  // Only coaches 1, 2 and 6 remain candidates, so the lists are shorter: three national rows, two
  // for conference 1 and one for conference 2. Places that can't be filled get no row.
  connection.exec("UPDATE seasons SET w = 0, l = 0 WHERE program_id IN (3, 4, 5, 7)");
  award(connection);
  const std::vector<Row> expected = {{std::nullopt, 1, 6, 6},
                                     {std::nullopt, 2, 2, 2},
                                     {std::nullopt, 3, 1, 1},
                                     {1, 1, 2, 2},
                                     {1, 2, 1, 1},
                                     {2, 1, 6, 6}};
  EXPECT_EQ(awards(connection), expected);

  // The evaluations are still there, but without season rows nobody is a candidate.
  connection.exec("DELETE FROM seasons");
  award(connection);
  EXPECT_TRUE(awards(connection).empty()) << "the old rows go, none are written";
}

}  // namespace
}  // namespace app::career
