#include "engine/career/coach_stops.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::career {
namespace {

using history::Finish;

CareerSeason season(std::int64_t year, std::int64_t program, Finish finish = Finish::None,
                    bool fired = false) {
  CareerSeason s;
  s.year = year;
  s.program_id = program;
  s.school = "School " + std::to_string(program);
  s.w = 30;
  s.l = 20;
  s.finish = finish;
  s.fired = fired;
  return s;
}

// The loader gives seasons newest first.
std::vector<CareerSeason> newest_first(std::vector<CareerSeason> oldest_first) {
  return {oldest_first.rbegin(), oldest_first.rend()};
}

TEST(CoachStops, AMoveClosesTheOldStopAndOpensTheCurrentOne) {
  const SeasonPrestigeMap prestige = {
      {{1, 2027}, {40, 42}}, {{1, 2028}, {42, 45}}, {{1, 2029}, {45, 47}}};
  const auto stops =
      build_stops(newest_first({season(2027, 1), season(2028, 1), season(2029, 1)}), prestige,
                  CurrentJob{.program_id = 2, .school = "Birch", .prestige = 70, .first = 2030});
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0], (CoachStop{.program_id = 2,
                                 .school = "Birch",
                                 .first = 2030,
                                 .prestige_start = 70,
                                 .prestige_end = 70}));
  EXPECT_EQ(stops[1], (CoachStop{.program_id = 1,
                                 .school = "School 1",
                                 .first = 2027,
                                 .last = 2029,
                                 .w = 90,
                                 .l = 60,
                                 .prestige_start = 40,
                                 .prestige_end = 47,
                                 .ended = Departure::Left}));
}

TEST(CoachStops, AGapYearAtTheSameProgramSplitsTheStop) {
  const auto stops = build_stops(newest_first({season(2027, 1), season(2029, 1)}), {}, {});
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0].first, 2029);
  EXPECT_EQ(stops[1].first, 2027);
  EXPECT_EQ(stops[1].last, 2027);
  // Without a current job every unended stop was left; no prestige row reads as 0.
  EXPECT_EQ(stops[0].ended, Departure::Left);
  EXPECT_EQ(stops[1].ended, Departure::Left);
  EXPECT_EQ(stops[0].prestige_start, 0);
}

// The stop ends the way the carousel tells it: a retirement reads "retired", not "left".
TEST(CoachStops, ARetirementEndsTheLastStop) {
  CareerSeason last = season(2028, 1);
  last.retired = true;
  const auto stops = build_stops({last, season(2027, 1), season(2026, 2)}, {}, {});
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0].ended, Departure::Retired);
  EXPECT_EQ(stops[0].last, 2028);
  EXPECT_EQ(stops[1].ended, Departure::Left);
}

TEST(CoachStops, AFiringEndsTheStopUnlessHeStillHoldsThatJob) {
  const auto seasons = newest_first({season(2027, 1), season(2028, 1, Finish::None, true)});
  const auto gone = build_stops(seasons, {}, {});
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].ended, Departure::Fired);
  EXPECT_EQ(gone[0].last, 2028);

  // Before the next preseason the fired coach still sits at the program: the stop is current.
  const auto still_there = build_stops(seasons, {}, CurrentJob{.program_id = 1, .first = 2027});
  ASSERT_EQ(still_there.size(), 1u);
  EXPECT_EQ(still_there[0].last, std::nullopt);
  EXPECT_EQ(still_there[0].ended, std::nullopt);
  EXPECT_EQ(still_there[0].first, 2027);

  // A fired stop is closed: a later season at the same program opens a new one.
  const auto rehired =
      build_stops(newest_first({season(2027, 1, Finish::None, true), season(2028, 1)}), {}, {});
  EXPECT_EQ(rehired.size(), 2u);
}

// A stop starts in the first season his grade counted there: a hire from before the first graded
// season starts then, but never before the stop ahead of it ended.
TEST(CoachStops, AStopStartsWhereItsGradeCountsHisSeasonsFrom) {
  const struct {
    const char* what;
    std::int64_t seasons;
    std::int64_t first;
  } cases[] = {{"his thirteenth season", 13, 2016},
               {"his first season", 1, 2028},
               {"seasons not known", 0, 2028},
               {"a count reaching into the stop before", 16, 2015}};
  for (const auto& c : cases) {
    CareerSeason opening = season(2028, 2);
    opening.seasons = c.seasons;
    CareerSeason next = season(2029, 2);
    next.seasons = c.seasons + 1;
    const auto stops = build_stops(newest_first({season(2014, 1), opening, next}), {}, {});
    ASSERT_EQ(stops.size(), 2u) << c.what;
    EXPECT_EQ(stops[0].first, c.first) << c.what;
    EXPECT_EQ(stops[0].last, 2029) << c.what;
    EXPECT_EQ(stops[1].first, 2014) << c.what;
  }
}

TEST(CoachStops, FinishesCountIntoTitlesOmahaAndTournaments) {
  const struct {
    Finish finish;
    std::int32_t titles, omaha, tournaments;
  } cases[] = {{Finish::None, 0, 0, 0},     {Finish::Conference, 0, 0, 0},
               {Finish::Regional, 0, 0, 1}, {Finish::Super, 0, 0, 1},
               {Finish::Cws, 0, 1, 1},      {Finish::Finals, 0, 1, 1},
               {Finish::Champion, 1, 1, 1}};
  for (const auto& c : cases) {
    // The finish in the stop's second season, so the continuing path counts it too.
    for (const bool second : {false, true}) {
      std::vector<CareerSeason> seasons = {season(2027, 1, c.finish)};
      if (second) seasons = newest_first({season(2026, 1), season(2027, 1, c.finish)});
      const auto stops = build_stops(seasons, {}, {});
      ASSERT_EQ(stops.size(), 1u);
      EXPECT_EQ(stops[0].titles, c.titles) << history::finish_text(c.finish);
      EXPECT_EQ(stops[0].omaha, c.omaha) << history::finish_text(c.finish);
      EXPECT_EQ(stops[0].tournaments, c.tournaments) << history::finish_text(c.finish);
    }
  }
}

TEST(CoachStops, ACurrentJobWithoutSeasonsIsOneOpenStop) {
  const auto stops = build_stops(
      {}, {}, CurrentJob{.program_id = 4, .school = "Elm", .prestige = 55, .first = 2031});
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0], (CoachStop{.program_id = 4,
                                 .school = "Elm",
                                 .first = 2031,
                                 .prestige_start = 55,
                                 .prestige_end = 55}));
  EXPECT_TRUE(build_stops({}, {}, {}).empty());
}

}  // namespace
}  // namespace engine::career
