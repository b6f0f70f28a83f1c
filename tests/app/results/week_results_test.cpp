// The results and player sections of the week report, from a schedule and span totals.
#include "app/results/week_results.hpp"

#include <gtest/gtest.h>

#include "app/results/week_players.hpp"

namespace app::results {
namespace {

// A played regular-season game from the program's side; "W" or "L".
season::ScheduleRow played(std::int64_t id, std::int32_t day, std::int64_t opponent,
                           const char* outcome, bool home = true, bool conference = true) {
  // Scores are fixed so that the outcome letter alone decides the result: a win is 5-3 and a loss
  // 2-3.
  season::ScheduleRow row;
  row.id = id;
  row.day = day;
  // Weeks are numbered from 1 and last seven days, so days 0 to 6 are week 1 and day 11 gives 11 /
  // 7 + 1 = 2.
  row.week = day / 7 + 1;
  row.weekday = "Fri";
  row.stage = "regular";
  row.home = home;
  row.conference = conference;
  row.opponent_id = opponent;
  row.opponent = "School " + std::to_string(opponent);
  row.runs_for = outcome[0] == 'W' ? 5 : 2;
  row.runs_against = 3;
  return row;
}

TEST(WeekResults, SeriesVerdictsAndTheTitle) {
  // Week 1: a midweek single at home, then 2 of 3 won at 102.
  const std::vector<season::ScheduleRow> schedule{played(1, 1, 201, "W", true, false),
                                                  played(2, 4, 102, "W", false),
                                                  played(3, 5, 102, "L", false),
                                                  played(4, 6, 102, "W", false),
                                                  played(5, 11, 103, "L"),
                                                  played(6, 12, 103, "L"),
                                                  played(7, 13, 103, "L")};
  // The span from day 0 to 7 takes in games 1 to 4; the three losses to 103 on days 11 to 13 fall
  // outside it. The last argument marks a one-week span, which gets a series headline as its
  // title.
  const WeekResults week = week_results(schedule, 0, 7, true);
  ASSERT_EQ(week.series.size(), 2u);
  EXPECT_EQ(week.series[0].verdict, std::nullopt) << "a single game has no verdict";
  EXPECT_EQ(week.series[1].verdict, "Won series 2-1");
  EXPECT_EQ(week.title, "Took 2 of 3 at School 102");
  // Game 1 is a win outside the conference, so it lifts the week to 3-1 but leaves the conference
  // count at 2-1.
  EXPECT_EQ((std::array{week.w, week.l, week.conf_w, week.conf_l}),
            (std::array<std::uint32_t, 4>{3, 1, 2, 1}));
  // The streak is the length of the latest run of equal results, positive for wins and negative
  // for losses.
  EXPECT_EQ(week.streak, 1) << "W, W, L, W";

  const WeekResults two = week_results(schedule, 0, 14, false);
  // Over more than one week the title is the plain record of the span, not the headline of a
  // series.
  EXPECT_EQ(two.title, "Went 3-4");
  EXPECT_EQ(two.series[2].verdict, "Swept 0-3");
  EXPECT_EQ(two.streak, -3) << "W, W, L, W, L, L, L";
  EXPECT_EQ(two.record, (std::array<std::uint32_t, 2>{3, 4}));
  // Games 2 and 4 are the conference wins and games 3, 5, 6 and 7 the losses.
  EXPECT_EQ(two.conf_record, (std::array<std::uint32_t, 2>{2, 4}));

  // An earlier span keeps the record of its own end; an idle week has nothing.
  const WeekResults idle = week_results(schedule, 14, 21, true);
  EXPECT_EQ(idle.title, "Idle week");
  EXPECT_TRUE(idle.series.empty());
  EXPECT_EQ(idle.w + idle.l, 0u);
  // The record runs from the start of the schedule to the end of the span, so a week without games
  // still shows 3-4 while its own counts are zero.
  EXPECT_EQ(idle.record, (std::array<std::uint32_t, 2>{3, 4}));
  EXPECT_EQ(week_results({}, 0, 7, true).streak, 0);
}

TEST(WeekResults, SeriesSplitByOpponentAndWeekAndUnplayedGamesSkipped) {
  season::ScheduleRow unplayed = played(9, 3, 102, "W");
  // A game without runs counts as unplayed. It sits on day 3, before the other games, where it
  // would add to the week 1 series if it were taken in.
  unplayed.runs_for.reset();
  unplayed.runs_against.reset();
  season::ScheduleRow tournament = played(10, 3, 102, "W");
  tournament.stage = "conference";
  const std::vector<season::ScheduleRow> schedule{
      played(1, 5, 102, "W"), played(2, 6, 102, "W"), unplayed, tournament, played(3, 7, 102, "L"),
      played(4, 8, 103, "W"), played(5, 9, 102, "L")};
  // Days 5 and 6 form one series. Day 7 is week 2, so the same opponent starts a second; 103 on
  // day 8 makes a third, and 102 on day 9 a fourth because 103 came between.
  const WeekResults span = week_results(schedule, 0, 14, false);
  ASSERT_EQ(span.series.size(), 4u) << "a new week and an interrupted series start anew";
  EXPECT_EQ(span.series[0].verdict, "Swept 2-0");
  EXPECT_EQ(span.series[0].games.size(), 2u);
  EXPECT_EQ(span.series[1].week, 2);
  // Five regular games count, three won and two lost; the tournament win would have made it 4-2.
  EXPECT_EQ(span.record, (std::array<std::uint32_t, 2>{3, 2}));
}

TEST(WeekResults, HeadlinesOfEachKindOfSeries) {
  // Verdicts give the program's wins first, even in a lost series, while the headline of a lost
  // series counts the losses: L, W, L is "Dropped 2 of 3" and "Lost series 1-2".
  const struct {
    std::vector<const char*> outcomes;
    bool home;
    const char* headline;
    const char* verdict;
  } cases[] = {
      {{"W", "W", "W"}, true, "Swept School 5", "Swept 3-0"},
      {{"L", "L"}, false, "Swept by School 5", "Swept 0-2"},
      {{"W", "L", "W"}, true, "Took 2 of 3 vs School 5", "Won series 2-1"},
      {{"L", "W", "L"}, false, "Dropped 2 of 3 at School 5", "Lost series 1-2"},
      {{"W", "L"}, true, "Split with School 5", "Split 1-1"},
  };
  for (const auto& c : cases) {
    std::vector<season::ScheduleRow> schedule;
    // Games start on day 4, so even three of them end on day 6 and stay within week 1 as one
    // series.
    for (std::size_t i = 0; i < c.outcomes.size(); ++i)
      schedule.push_back(played(static_cast<std::int64_t>(i + 1), static_cast<std::int32_t>(4 + i),
                                5, c.outcomes[i], c.home));
    const WeekResults week = week_results(schedule, 0, 7, true);
    EXPECT_EQ(week.title, c.headline);
    EXPECT_EQ(week.series[0].verdict, c.verdict);
  }
  // Two two-game series: the later one makes the headline.
  const std::vector<season::ScheduleRow> twice{played(1, 0, 5, "W"), played(2, 1, 5, "W"),
                                               played(3, 4, 6, "L"), played(4, 5, 6, "L")};
  EXPECT_EQ(week_results(twice, 0, 7, true).title, "Swept by School 6");
}

// The default OPS of .800 keeps a hitter well above the .450 limit for the cold hitter, so only
// tests that set it can produce one.
WeekHitter hitter(std::int64_t id, std::int64_t program, std::uint32_t pa, double score,
                  double ops = 0.8) {
  WeekHitter h;
  h.player_id = id;
  h.program_id = program;
  h.pa = pa;
  h.score = score;
  h.ops = ops;
  return h;
}

WeekPitcher pitcher(std::int64_t id, std::int64_t program, std::uint32_t outs, double score) {
  WeekPitcher p;
  p.player_id = id;
  p.program_id = program;
  p.outs = outs;
  p.score = score;
  return p;
}

TEST(WeekPlayers, HonoursNeedTenPlateAppearancesAndFifteenOuts) {
  const std::vector<WeekHitter> batting{hitter(1, 7, 9, 30), hitter(2, 8, 10, 12),
                                        hitter(3, 7, 10, 12)};
  const std::vector<WeekPitcher> pitching{pitcher(4, 7, 14, 40), pitcher(5, 8, 15, 20),
                                          pitcher(6, 8, 18, 20)};
  // Program 7 is the one reported on. Honours are picked from every program, while the hitters and
  // the pitcher come from program 7 alone, so the two picks can differ.
  const WeekPlayers week = pick_week_players(batting, pitching, 7, true);
  ASSERT_TRUE(week.honor_hitter && week.honor_pitcher);
  // Hitters 2 and 3 tie at 12 with exactly 10 plate appearances, which is enough; hitter 1 scores
  // 30 but has only 9.
  EXPECT_EQ(week.honor_hitter->player_id, 2) << "9 PA cannot; the earlier of equal scores";
  EXPECT_EQ(week.honor_pitcher->player_id, 5) << "14 outs cannot";
  EXPECT_EQ(week.pitcher->player_id, 4) << "the program's own pitcher needs one out";
  EXPECT_EQ(week.hitters.size(), 2u);
  EXPECT_EQ(week.hitters[0].player_id, 1);
  const WeekPlayers span = pick_week_players(batting, pitching, 7, false);
  EXPECT_FALSE(span.honor_hitter || span.honor_pitcher) << "only one-week spans";
  EXPECT_FALSE(pick_week_players({}, {}, 7, true).pitcher);
}

TEST(WeekPlayers, ColdHitterComesFromThirdOnWithEightPlateAppearances) {
  const std::vector<WeekHitter> batting{
      hitter(9, 7, 20, 5, 0.1),  hitter(3, 7, 20, 5, 0.2),    // best two by score, then id
      hitter(4, 7, 8, 2, 0.449), hitter(5, 7, 7, 1, 0.1),     // 7 PA cannot be cold
      hitter(6, 7, 8, 3, 0.449), hitter(8, 7, 9, 4, 0.45),    // .450 is not below .45
      hitter(10, 7, 0, 9, 0.0),  hitter(11, 8, 20, 1, 0.0)};  // no PA; another program
  // Players 3 and 9 take the two top places, so their low OPS doesn't matter. Of the rest, 8 is at
  // the limit and 5 is short of plate appearances, which leaves 4 and 6 tied at .449; 6 wins with
  // a score of 3 against 2.
  const WeekPlayers week = pick_week_players(batting, {}, 7, true);
  ASSERT_EQ(week.hitters.size(), 2u);
  EXPECT_EQ(week.hitters[0].player_id, 3);
  EXPECT_EQ(week.hitters[1].player_id, 9);
  ASSERT_TRUE(week.cold);
  EXPECT_EQ(week.cold->player_id, 6) << "equal OPS: the better-scored one stays";
}

}  // namespace
}  // namespace app::results
