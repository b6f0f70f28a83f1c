// The pure pieces of the season preview: ranks, stat-line texts, last season's map, the
// schedule's series and the conference table.
#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/preview/preview_ranks.hpp"
#include "app/preview/preview_roster.hpp"
#include "app/preview/preview_tables.hpp"

namespace app::preview {
namespace {

// A value counts as better only when it leads by more than the tolerance. 50.0000000005 doesn't
// push 50 down to second, but 50.5 does. An empty list leaves the value first.
TEST(PreviewRanks, ValuesWithinABillionthShareTheBetterRank) {
  EXPECT_EQ(rank_among(50.0, {50.0 + 5e-10, 50.0, 49.0}), 1u);
  EXPECT_EQ(rank_among(50.0, {50.5, 50.0, 49.0}), 2u);
  EXPECT_EQ(rank_among(50.0, {}), 1u);
}

// Program 1 is ranked unit by unit. Its lineup of 60 is behind 70 in the country but ahead of 55
// in conference A, so 2 and 1. Its defense of 50 ties with program 2 and trails the 60 of program
// 3, so it is 2 in both.
TEST(PreviewRanks, UnitRanksNationallyInConferenceAndAgainstLastPreseason) {
  const UnitsMap strengths{{1, {60, 50, 40, 30}}, {2, {70, 50, 30, 30}}, {3, {55, 60, 45, 20}}};
  const std::map<std::int64_t, std::string> conferences{{1, "A"}, {2, "B"}, {3, "A"}};
  projection::PollRow last;
  last.units = {58, 51, 41.5, 29};
  const auto ranks = rank_units(strengths.at(1), strengths, conferences, "A", last);
  ASSERT_EQ(ranks.size(), 4u);
  const char* labels[] = {"Lineup", "Defense", "Rotation", "Bullpen"};
  const std::uint32_t national[] = {2, 2, 2, 1};
  const std::uint32_t conference[] = {1, 2, 2, 1};
  const double last_values[] = {58, 51, 41.5, 29};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ranks[i].label, labels[i]);
    EXPECT_EQ(ranks[i].national, national[i]) << i;
    EXPECT_EQ(ranks[i].conference, conference[i]) << i;
    EXPECT_EQ(ranks[i].last, last_values[i]);
  }
  // Without a row from last preseason the earlier strength stays empty instead of becoming zero.
  for (const UnitRank& rank : rank_units(strengths.at(2), strengths, conferences, "B", {})) {
    EXPECT_EQ(rank.conference, 1u);  // alone in its conference
    EXPECT_FALSE(rank.last);
  }
}

// One more than the number of conference members ranked better. For rank 4 in A those are ranks 1
// and 3, which gives 3. A program without a rank comes after all three members in the poll, which
// gives 4.
TEST(PreviewRanks, ConferencePollRankCountsBetterRankedMembers) {
  std::vector<projection::PollRow> poll(5);
  const char* conferences[] = {"A", "B", "A", "A", "B"};
  for (std::size_t i = 0; i < poll.size(); ++i) {
    poll[i].rank = static_cast<std::uint32_t>(i + 1);
    poll[i].conference = conferences[i];
  }
  EXPECT_EQ(conference_poll_rank(poll, "A", 4), 3u);
  EXPECT_EQ(conference_poll_rank(poll, "A", std::nullopt), 4u);
  EXPECT_EQ(conference_poll_rank({}, "A", std::nullopt), 1u);
}

TEST(PreviewRanks, ScheduleStrengthAveragesOpponentsAndRanksTheRest) {
  // A pair is a sum and the number of games it covers: 150 over 3 is 50. Zero games, as for
  // program 3, must not lead to a division by zero, and a program missing from the map also counts
  // as 0.
  const ScheduleStrengthMap map{{1, {150, 3}}, {2, {40, 1}}, {3, {0, 0}}};
  EXPECT_EQ(strength_of_schedule(map, 1), 50.0);
  EXPECT_EQ(strength_of_schedule(map, 3), 0.0);
  EXPECT_EQ(strength_of_schedule(map, 9), 0.0);
  // The strengths are 50, 40, 0 and 0. Just one is above 40, so the rank is 2; two are above 0, so
  // a program without a schedule strength is third.
  EXPECT_EQ(schedule_rank({1, 2, 3, 9}, map, 40.0), 2u);
  EXPECT_EQ(schedule_rank({1, 2, 3, 9}, map, 0.0), 3u);  // only positive strengths count
}

TEST(PreviewRoster, LineTextsOfBattersAndPitchers) {
  projection::SeasonBattingLine bat;
  struct BatCase {
    std::uint32_t h, ab, hr, rbi;
    const char* text;
  };
  // 13 hits in 40 at-bats are .325. The leading zero is dropped, but the one in 1.000 stays, and
  // no at-bats print as .000.
  for (const BatCase& c : {BatCase{13, 40, 2, 9, ".325 \u00b7 2 HR \u00b7 9 RBI"},
                           BatCase{3, 3, 0, 1, "1.000 \u00b7 0 HR \u00b7 1 RBI"},
                           BatCase{0, 0, 0, 0, ".000 \u00b7 0 HR \u00b7 0 RBI"}}) {
    bat.counts.h = c.h;
    bat.counts.ab = c.ab;
    bat.counts.hr = c.hr;
    bat.counts.rbi = c.rbi;
    EXPECT_EQ(season_line_text(bat), c.text);
  }
  projection::SeasonPitchingLine pitch;
  struct PitchCase {
    std::uint32_t outs, er, sv, so;
    const char* text;
  };
  // 137 outs are 45 innings and 2 outs, written 45.2, and the ERA is 14 * 27 / 137 = 2.76. Five
  // saves put saves in place of strikeouts, four don't. No outs give an ERA of 0.00 and not a
  // division by zero.
  for (const PitchCase& c : {PitchCase{137, 14, 0, 50, "2.76 ERA \u00b7 45.2 IP \u00b7 50 SO"},
                             PitchCase{60, 3, 5, 30, "1.35 ERA \u00b7 20.0 IP \u00b7 5 SV"},
                             PitchCase{60, 3, 4, 30, "1.35 ERA \u00b7 20.0 IP \u00b7 30 SO"},
                             PitchCase{0, 0, 0, 0, "0.00 ERA \u00b7 0.0 IP \u00b7 0 SO"}}) {
    pitch.counts.outs = c.outs;
    pitch.counts.er = c.er;
    pitch.counts.sv = c.sv;
    pitch.counts.so = c.so;
    EXPECT_EQ(season_line_text(pitch), c.text);
  }
}

// Player 7 has both lines. The pitching line replaces the batting one, WAR included: 1.1 and not
// the sum of 1.5.
TEST(PreviewRoster, ATwoWayPlayerKeepsHisPitchingLine) {
  projection::SeasonLines lines;
  lines.batting.push_back({.player_id = 7, .counts = {.ab = 40, .h = 10}, .war = 0.4});
  lines.batting.push_back({.player_id = 8, .counts = {.ab = 40, .h = 10}, .war = 0.2});
  lines.pitching.push_back({.player_id = 7, .counts = {.outs = 90, .er = 10}, .war = 1.1});
  const LastSeasonMap map = last_season_map(lines);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(7).war, 1.1);
  EXPECT_EQ(map.at(7).line.substr(0, 8), "3.00 ERA");
}

// The total must be above 0.5: 0.3 + 0.2 is not enough, and a negative total gives no share
// either. Players 1 and 2 are on the roster, so with WARs of 2.0 and -0.5 the share would be 2.0 /
// 1.5, which is cut to 1. With 1.0 back and 3.0 gone it is 0.25.
TEST(PreviewRoster, ReturningWarShareNeedsMoreThanHalfAWinAndIsClamped) {
  const RosterMap roster{{1, {}}, {2, {}}};
  struct Case {
    std::vector<std::pair<std::int64_t, double>> wars;
    std::optional<double> share;
  };
  const Case cases[] = {
      {{{1, 0.3}, {3, 0.2}}, std::nullopt}, {{{1, -1.0}, {3, 0.2}}, std::nullopt},
      {{{1, 2.0}, {3, -0.5}}, 1.0},         {{{3, 1.0}, {4, 0.6}}, 0.0},
      {{{1, 1.0}, {3, 3.0}}, 0.25},
  };
  for (const Case& c : cases) {
    LastSeasonMap last;
    for (const auto& [id, war] : c.wars) last[id] = {"", war};
    EXPECT_EQ(war_returning(last, roster), c.share);
  }
}

// A rostered player without a line gets a text by class. Player 3 is the reverse, with a line but
// no place on the roster: his WAR is still found, while name and class fall back to placeholders.
TEST(PreviewRoster, PlayerLinesWithoutLastSeason) {
  const RosterMap roster{{1, {"FR", engine::Position::C, "Al Bo"}},
                         {2, {"JR", engine::Position::C, "Cy Do"}}};
  const LastSeasonMap last{{3, {".300", 1.25}}};
  EXPECT_EQ(player_line(1, engine::Position::C, 55, roster, last).line, "Freshman");
  const PlayerLine junior = player_line(2, engine::Position::DesignatedHitter, 60, roster, last);
  EXPECT_EQ(junior.line, "Did not play");
  EXPECT_EQ(junior.name, "Cy Do");
  EXPECT_FALSE(junior.war);
  const PlayerLine gone = player_line(3, engine::Position::Shortstop, 0, roster, last);
  EXPECT_EQ(gone.class_label, "--");
  EXPECT_EQ(gone.name, "");
  EXPECT_EQ(gone.war, 1.25);
}

// Builds a regular-season row from a day counted from 0, a Monday: day 8 is the Tuesday of week 2.
// The day indexes the weekday table, so it must not be negative. Games without runs are unplayed.
season::ScheduleRow game(std::int32_t day, std::int64_t opponent, bool home,
                         std::optional<std::uint32_t> runs_for = {},
                         std::optional<std::uint32_t> runs_against = {}) {
  static const char* kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  season::ScheduleRow row;
  row.day = day;
  row.week = day / 7 + 1;
  row.weekday = kDays[day % 7];
  row.stage = "regular";
  row.home = home;
  row.opponent_id = opponent;
  row.opponent = "School " + std::to_string(opponent);
  row.runs_for = runs_for;
  row.runs_against = runs_against;
  return row;
}

// Equal powers leave the site of the game as the one thing that moves a win probability.
LeagueMaps maps_of_equal_powers() {
  LeagueMaps maps;
  for (std::int64_t id : {1, 2, 3, 4}) {
    maps.programs.push_back(id);
    maps.power[id] = 50;
    maps.schools[id] = "School " + std::to_string(id);
    maps.conferences[id] = "A";
  }
  // Ranks 25 and 26 sit on either side of the limit for a ranked opponent.
  maps.poll = {{2, 25}, {3, 26}};
  return maps;
}

// The rows make five series: four home games against 2 in week 1, one away at 2, then 3, 2 and 3
// again in week 2. The game on day 12 splits the two against 3, so only neighbouring rows are
// joined.
TEST(PreviewSchedule, GamesFormSeriesByWeekOpponentAndSite) {
  std::vector<season::ScheduleRow> rows = {
      game(1, 2, true),  game(4, 2, true, 5, 3), game(5, 2, true, 4, 4), game(6, 2, true),
      game(8, 2, false), game(11, 3, true),      game(12, 2, true),      game(13, 3, true),
  };
  season::ScheduleRow postseason = game(20, 4, true);
  // A stage other than "regular" keeps the game out of the series and out of the count of home
  // games, which would be 8 with it.
  postseason.stage = "regional";
  rows.push_back(postseason);
  const PreviewSchedule schedule = preview_schedule(rows, 1, maps_of_equal_powers());
  ASSERT_EQ(schedule.series.size(), 5u);
  const PreviewSeries& first = schedule.series[0];
  EXPECT_EQ(first.days, (std::vector<std::string>{"Tue", "Fri", "Sat", "Sun"}));
  // The edge of playing at home. The away game below has 0.4628, the other part of 1.
  EXPECT_NEAR(first.win_prob, 0.5372, 5e-5);
  EXPECT_NEAR(first.expected_wins, 4 * first.win_prob, 1e-12);
  EXPECT_EQ(first.record, (WonLost{1, 1}));  // equal runs are a loss
  EXPECT_EQ(first.poll_rank, 25u);
  EXPECT_NEAR(schedule.series[1].win_prob, 0.4628, 5e-5);
  // No game of this series has a score, so there is no record rather than 0-0.
  EXPECT_FALSE(schedule.series[1].record);
  EXPECT_FALSE(schedule.series[2].poll_rank);  // 26th is unranked
  EXPECT_EQ(schedule.series[3].opponent_id, 2);
  EXPECT_EQ(schedule.series[4].opponent_id, 3);
  EXPECT_EQ(schedule.home_games, 7u);
  EXPECT_EQ(schedule.away_games, 1u);
  // Counts series and not opponents: program 2 comes up three times.
  EXPECT_EQ(schedule.ranked_series, 3u);
}

// The maps cover programs 1 to 4, so 9 has no power to compare.
TEST(PreviewSchedule, AnOpponentWithoutUnitsIsNoRoster) {
  try {
    preview_schedule({game(4, 9, true)}, 1, maps_of_equal_powers());
    // Reached when nothing was thrown. Without it the test would pass on a call that succeeds.
    ADD_FAILURE();
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "no roster");
  }
}

// Program 4 is in another conference and drops out. With no games played the shares are equal, so
// the power of 51 puts 3 first, and 1 comes before 2 by id.
TEST(PreviewConferenceTable, OrdersByConferenceShareThenPowerThenId) {
  LeagueMaps maps = maps_of_equal_powers();
  maps.conferences[4] = "B";
  maps.power[3] = 51;
  projection::ProjectionMap projections;
  for (std::int64_t id : {1, 2, 3, 4}) projections[id] = {};
  const auto unplayed = conference_table(maps, "A", projections);
  std::vector<std::int64_t> order;
  for (const auto& row : unplayed) order.push_back(row.program_id);
  EXPECT_EQ(order, (std::vector<std::int64_t>{3, 1, 2}));
  EXPECT_EQ(unplayed[2].poll_rank, 25u);
  EXPECT_FALSE(unplayed[0].poll_rank);

  // Projected wins may be fractions. Program 2 has 10 of 15, about 0.67, and program 1 has 0.5,
  // because fewer than one game is divided by 1. Without that floor its share would be 1 and put
  // it on top.
  projections[2].conf_wins = 10;
  projections[2].conf_losses = 5;
  projections[1].conf_wins = 0.5;
  EXPECT_EQ(conference_table(maps, "A", projections)[0].program_id, 2);
  EXPECT_EQ(conference_table(maps, "A", projections)[1].program_id, 1);  // 0.5 / max(0.5, 1)
}

}  // namespace
}  // namespace app::preview
