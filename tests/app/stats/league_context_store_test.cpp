/*
 * Loads league contexts, fielding lines and season stat lines from one small save, before and
 * after its year is closed. play_two_games writes box lines, which are the source while the year
 * is in play; close_year turns them into stored rows and totals. Contexts come first, since
 * fielding lines are placed against the league rates in them. The loaders take the year in play as
 * an argument, so passing the next year makes the same data a past year.
 */
#include "app/stats/league_context_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

// Two games of 2027: a shortstop of program 10 who also pitched, a catcher who played for 10
// and then 20, and a starter of 11.
void play_two_games(StatsLeague& s) {
  // Player 2 is listed with 20, his later program, while his box lines name the program he played
  // for in each game.
  s.player(1, 10, "SS").player(2, 20, "C").player(3, 11, "SP");
  s.game(1, 10, 11).game(2, 20, 11, kStatsYear, "conference");
  // The catcher's two lines are the league's only catching: -500 + 250 = -250 thousandths in 27 +
  // 24 = 51 outs, from which the expected rate at C is worked out.
  s.builder.add({
      league::BattingLine{.game_id = 1,
                          .player_id = 1,
                          .program_id = 10,
                          .position = "SS",
                          .pa = 5,
                          .ab = 4,
                          .h = 2,
                          .doubles = 1,
                          .bb = 1,
                          .fo = 27,
                          .fld = 1250,
                          .rng = 1000,
                          .arm = 250},
      league::BattingLine{.game_id = 1,
                          .player_id = 2,
                          .program_id = 10,
                          .slot = 2,
                          .position = "C",
                          .pa = 4,
                          .ab = 4,
                          .h = 1,
                          .fo = 27,
                          .fld = -500,
                          .frm = 750},
      league::BattingLine{.game_id = 2,
                          .player_id = 2,
                          .program_id = 20,
                          .position = "C",
                          .pa = 4,
                          .ab = 3,
                          .h = 1,
                          .hr = 1,
                          .hbp = 1,
                          .fo = 24,
                          .fld = 250,
                          .frm = -250},
  });
  // The league sums are 24 + 3 + 27 = 54 outs and 4 + 0 + 3 = 7 runs, an ra9 of 27 * 7 / 54 = 3.5.
  // Seq 0 marks the starts, and the shortstop's seq 1 with decision "S" is a save in relief.
  s.builder.add({
      league::PitchingLine{.game_id = 1,
                           .player_id = 3,
                           .program_id = 11,
                           .seq = 0,
                           .outs = 24,
                           .decision = "L",
                           .r = 4,
                           .er = 3,
                           .bb = 2,
                           .so = 6,
                           .hr = 1,
                           .def = 500},
      league::PitchingLine{.game_id = 1,
                           .player_id = 1,
                           .program_id = 10,
                           .seq = 1,
                           .outs = 3,
                           .decision = "S",
                           .r = 0,
                           .so = 1},
      league::PitchingLine{.game_id = 2,
                           .player_id = 3,
                           .program_id = 11,
                           .seq = 0,
                           .outs = 27,
                           .decision = "W",
                           .r = 3,
                           .er = 3,
                           .so = 8,
                           .def = -1000},
  });
}

// Call it after the box lines are in: the close sums what is there at that moment, and lines added
// later do not reach the stored totals.
void close_year(StatsLeague& s) {
  s.builder.add({league::Season{.program_id = 10}, league::Season{.program_id = 11}});
  db::Transaction transaction(s.db);
  close_season_statistics(transaction, kStatsYear);
  transaction.commit();
}

// The context must be the same on both sides of the close, although its source changes from box
// lines to stored totals.
TEST(LeagueContextStore, YearInPlayIsSummedFromBoxLinesUntilItIsClosed) {
  StatsLeague s;
  // A year without games still has an entry, so at() finds it. It is the default context, whose
  // 6.0 and 1.0 are spelled out below because other values rest on them.
  const engine::stats::LeagueContext empty = load_league_contexts(s.db, kStatsYear).at(kStatsYear);
  EXPECT_EQ(empty, engine::stats::LeagueContext{});
  EXPECT_EQ(empty.ra9, 6.0);
  EXPECT_EQ(empty.run_scale, 1.0);

  play_two_games(s);
  const ContextsByYear in_play = load_league_contexts(s.db, kStatsYear);
  ASSERT_EQ(in_play.size(), 1u);
  EXPECT_DOUBLE_EQ(in_play.at(kStatsYear).ra9, 27.0 * 7 / 54);

  close_year(s);
  const ContextsByYear closed = load_league_contexts(s.db, kStatsYear);
  EXPECT_EQ(closed.at(kStatsYear), in_play.at(kStatsYear));
  // Lines added after the close are no longer summed.
  s.builder.add(league::PitchingLine{
      .game_id = 2, .player_id = 1, .program_id = 10, .seq = 1, .outs = 3, .r = 20});
  // Had the late line been summed, 27 runs in 57 outs would lift ra9 from 3.5 to about 12.8.
  EXPECT_EQ(load_league_contexts(s.db, kStatsYear).at(kStatsYear), closed.at(kStatsYear));
  // Four seasons from three players, because the catcher has one with each of his programs.
  EXPECT_EQ(load_season_stat_lines(s.db, kStatsYear, kStatsYear).size(), 4u);
}

// Asking with the next year in play makes the closed year a past one. Once its stored totals are
// deleted, the loader has to sum them again and must arrive at an equal context.
TEST(LeagueContextStore, ClosedYearWithoutStoredTotalsGetsTheSameContext) {
  StatsLeague s;
  play_two_games(s);
  close_year(s);
  const ContextsByYear stored = load_league_contexts(s.db, kStatsYear + 1);
  s.db.exec("DELETE FROM league_years");
  const ContextsByYear summed = load_league_contexts(s.db, kStatsYear + 1);
  ASSERT_EQ(summed.size(), 2u);  // the closed year and the empty year in play
  EXPECT_EQ(summed.at(kStatsYear), stored.at(kStatsYear));
  EXPECT_EQ(summed.at(kStatsYear + 1), engine::stats::LeagueContext{});
}

TEST(LeagueContextStore, FieldingLinesKeepProgramsApartAndArePlacedAgainstTheLeague) {
  StatsLeague s;
  play_two_games(s);
  const ContextsByYear contexts = load_league_contexts(s.db, kStatsYear);
  const engine::stats::LeagueContext& context = contexts.at(kStatsYear);
  const FieldingByPlayer lines =
      load_fielding_lines(s.db, FieldingFilter::player(2), kStatsYear, contexts);
  // Same player, year and position, yet two lines: the program is part of what separates them.
  ASSERT_EQ(lines.at(2).size(), 2u);
  const double catcher_rate = context.fielding_rates[0].fld;
  // Run values are stored in thousandths and read as runs, so the rate is -0.25 / 51, about
  // -0.0049 runs per out.
  EXPECT_DOUBLE_EQ(catcher_rate, (-0.5 + 0.25) / 51);
  for (const engine::stats::FieldingLine& line : lines.at(2)) {
    EXPECT_EQ(line.position, engine::Position::C);
    EXPECT_EQ(line.g, 1u);
    // Subtracting the league's share for his outs gives about -0.368 with 10 and +0.368 with 20.
    // They cancel because he is the league's only catcher.
    EXPECT_DOUBLE_EQ(line.fld, line.raw.fld - line.outs * catcher_rate);
  }
  // Compares the two programs with each other and not with 10 and 20, so the test does not depend
  // on the order of the lines.
  EXPECT_NE(lines.at(2)[0].program_id, lines.at(2)[1].program_id);

  // Without a context for its year a line keeps its raw values; a past year adds nothing.
  const FieldingByPlayer raw =
      load_fielding_lines(s.db, FieldingFilter::program_year(10, kStatsYear), kStatsYear, {});
  // Equals the stored 1250 thousandths, with no league rate taken off. The filter leaves two
  // players, the shortstop and the catcher's part with 10.
  EXPECT_EQ(raw.at(1).front().fld, 1.25);
  EXPECT_EQ(raw.size(), 2u);
  EXPECT_TRUE(
      load_fielding_lines(s.db, FieldingFilter::of_year(kStatsYear - 1), kStatsYear, contexts)
          .empty());
}

TEST(LeagueContextStore, SeasonStatLinesOfTheYearInPlayAndStoredWar) {
  StatsLeague s;
  play_two_games(s);
  // No year filter is given. The year in play is found from its box lines, as nothing has been
  // closed here.
  const auto lines = load_season_stat_lines(s.db, std::nullopt, kStatsYear);
  std::vector<std::pair<league::Id, league::Id>> keys;
  for (const auto& line : lines) keys.emplace_back(line.player_id, line.program_id);
  EXPECT_EQ(keys,
            (std::vector<std::pair<league::Id, league::Id>>{{1, 10}, {2, 10}, {2, 20}, {3, 11}}));
  // The shortstop batted and pitched; the starter only pitched.
  EXPECT_EQ(lines[0].batting.pa, 5u);
  EXPECT_EQ(lines[0].pitching.sv, 1u);
  // A season with pitching lines alone has an all-zero batting side.
  EXPECT_EQ(lines[3].batting, engine::stats::SeasonBatting{});
  EXPECT_EQ(lines[3].pitching.g, 2u);
  EXPECT_EQ(lines[3].pitching.gs, 2u);
  EXPECT_EQ(lines[3].pitching.w, 1u);
  EXPECT_EQ(lines[3].pitching.l, 1u);
  // 500 - 1000 thousandths over the two starts.
  EXPECT_DOUBLE_EQ(lines[3].pitching.def, -0.5);
  // A year in play has no stored war, so the value is absent and not 0.
  EXPECT_FALSE(lines[3].war.has_value());
  EXPECT_TRUE(load_season_stat_lines(s.db, kStatsYear - 1, kStatsYear).empty());

  // A NULL war reads as no breakdown, a NULL war_fld beside a stored war as 0.
  s.builder.add(league::PlayerSeason{1, kStatsYear - 1, 10, {{"war", 1500}, {"war_arm", -250}}});
  // No columns are given, so war stays NULL in this row.
  s.builder.add(league::PlayerSeason{2, kStatsYear - 1, 10});
  const auto past = load_season_stat_lines(s.db, kStatsYear - 1, kStatsYear);
  ASSERT_EQ(past.size(), 2u);
  ASSERT_TRUE(past[0].war.has_value());
  // Thousandths become wins: 1500 is 1.5 and -250 is -0.25. The other parts, stored as NULL or not
  // at all, are 0.
  EXPECT_EQ(*past[0].war, (engine::stats::WarBreakdown{0, 0, 0, 0, 0, 1.5, -0.25, 0}));
  EXPECT_FALSE(past[1].war.has_value());

  // A stored count out of range is a damaged save, not a zero.
  s.db.exec("UPDATE player_seasons SET pa = -1 WHERE player_id = 2");
  // Uses try and catch because the kind of the error is checked as well as the throw. If the load
  // returns normally, ADD_FAILURE reports it.
  try {
    load_season_stat_lines(s.db, kStatsYear - 1, kStatsYear);
    ADD_FAILURE() << "a negative count was read";
  } catch (const AppError& error) {
    EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
  }
}

}  // namespace
}  // namespace app::stats
