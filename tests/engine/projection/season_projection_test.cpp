/*
 * Projects whole seasons for generated or hand-written leagues and checks the averages returned
 * for each team. Most tests fill a League, set Rules and go through project, whose result keeps
 * the team order: result[k] belongs to league.teams[k]. Some checks hold whatever is drawn, such
 * as the sums over a league or a conference, or the records of a season already played. The golden
 * ones compare exact figures, so a change in the order of the draws or of the arithmetic fails
 * them even when the projection is still plausible.
 */
#include "engine/projection/season_projection.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <numeric>

#include "tests/engine/projection/projection_league.hpp"

namespace engine::projection {
namespace {

using test::League;
constexpr double kEps = 1e-9;

// Tests that must agree bit for bit need the same seed and the same last argument; the chunk test
// calls project_season itself and repeats 7 and 2027 for that reason.
std::vector<SeasonProjection> project(const League& league, const Rules& rules = {},
                                      std::uint64_t seed = 7) {
  return project_season(league.teams, league.games, rules, seed, 2027);
}

// A stage figure is the share of runs in which a team got there, so its sum over the teams is the
// number of teams that get there in a run: 64 for the field, 1 for the champion.
double total(const std::vector<SeasonProjection>& result, double SeasonProjection::*field) {
  double sum = 0;
  for (const auto& p : result) sum += p.*field;
  return sum;
}

TEST(SeasonProjection, FullLeagueKeepsItsInvariants) {
  const League league = test::drawn_league(31, 10, 3);
  // 310 teams x 56 games / 2 sides = 8,680.
  ASSERT_EQ(league.games.size(), 8680u);
  std::vector<std::uint32_t> games(league.teams.size());
  for (const auto& g : league.games) ++games[g.home], ++games[g.away];
  const auto max_games = *std::max_element(games.begin(), games.end());

  const auto result = project(league);
  ASSERT_EQ(result.size(), 310u);
  std::map<std::int64_t, std::pair<double, int>> places;  // conference: sum, members
  for (std::size_t k = 0; k < result.size(); ++k) {
    const SeasonProjection& p = result[k];
    EXPECT_NEAR(p.wins + p.losses, games[k], kEps) << k;
    // Indexed by the number of wins from 0 to the longest schedule in the league, hence one slot
    // more than games; teams with a shorter schedule get the same length.
    ASSERT_EQ(p.win_counts.size(), max_games + 1);
    EXPECT_NEAR(std::accumulate(p.win_counts.begin(), p.win_counts.end(), 0.0), 1.0, kEps);
    double mean = 0;
    // The distribution and the average are separate outputs and must agree: wins weighted by their
    // shares give the mean.
    for (std::size_t w = 0; w < p.win_counts.size(); ++w) mean += w * p.win_counts[w];
    EXPECT_NEAR(mean, p.wins, kEps);
    // A later stage is reached only through the earlier one, so the shares cannot rise along the
    // way. Seeds are compared with the field alone, as a seed may lose before the super regional.
    EXPECT_LE(p.champion, p.cws);
    EXPECT_LE(p.cws, p.super_regional);
    EXPECT_LE(p.super_regional, p.field);
    EXPECT_LE(p.national_seed, p.field);
    auto& [sum, members] = places[league.teams[k].conference_id];
    sum += p.conf_place;
    ++members;
  }
  // Within a run the places of a conference are 1 to n without gaps or repeats, and averaging
  // keeps their sum: 55 for ten members.
  for (const auto& [conference, entry] : places)
    EXPECT_NEAR(entry.first, entry.second * (entry.second + 1) / 2.0, kEps) << conference;
  EXPECT_NEAR(total(result, &SeasonProjection::field), 64, kEps);
  EXPECT_NEAR(total(result, &SeasonProjection::national_seed), 16, kEps);
  EXPECT_NEAR(total(result, &SeasonProjection::super_regional), 16, kEps);
  EXPECT_NEAR(total(result, &SeasonProjection::cws), 8, kEps);
  EXPECT_NEAR(total(result, &SeasonProjection::champion), 1, kEps);
  // Conferences of ten play a tournament: one champion each run.
  EXPECT_NEAR(total(result, &SeasonProjection::conf_tournament), 31, kEps);
  // Tied leaders each get a whole title, so the sum may pass 31 but not fall below it; kEps only
  // absorbs rounding.
  EXPECT_GE(total(result, &SeasonProjection::conf_title), 31 - kEps);
}

TEST(SeasonProjection, FieldSizesShapeThePostseasonTallies) {
  const League league = test::drawn_league(8, 10, 5);
  struct Case {
    std::uint64_t field;
    double seeds, supers, cws;
  };
  // Fields of 32 and 8 tally no super regional at all, yet 8 teams still reach the cws. Eighty
  // teams are drawn so that even the field of 64 can be filled.
  for (const Case& c :
       {Case{64, 16, 16, 8}, Case{32, 8, 0, 8}, Case{16, 8, 16, 8}, Case{8, 8, 0, 8}}) {
    Rules rules;
    rules.field = c.field;
    const auto result = project(league, rules);
    SCOPED_TRACE(c.field);
    EXPECT_NEAR(total(result, &SeasonProjection::field), c.field, kEps);
    EXPECT_NEAR(total(result, &SeasonProjection::national_seed), c.seeds, kEps);
    EXPECT_NEAR(total(result, &SeasonProjection::super_regional), c.supers, kEps);
    EXPECT_NEAR(total(result, &SeasonProjection::cws), c.cws, kEps);
    EXPECT_NEAR(total(result, &SeasonProjection::champion), 1, kEps);
    for (const auto& p : result) {
      // Sixteen teams start in the super regional, so being in the field and reaching that stage
      // are the same event, equal to the last bit.
      if (c.field == 16) {
        EXPECT_EQ(p.super_regional, p.field);
      }
      // Here the whole field starts in the cws.
      if (c.field == 8) {
        EXPECT_EQ(p.cws, p.field);
      }
    }
  }
}

TEST(SeasonProjection, FewerTeamsThanTheFieldHoldNoPostseason) {
  const League league = test::drawn_league(3, 10, 9);
  Rules rules;
  rules.field = 32;
  for (const auto& p : project(league, rules)) {
    // Shares are not negative, so a zero sum means that each of them is zero. Only the postseason
    // is dropped: the 30 teams, two short of the field, still get their regular season.
    EXPECT_EQ(p.field + p.national_seed + p.super_regional + p.cws + p.champion, 0.0);
    EXPECT_GT(p.wins, 0.0);
  }
}

TEST(SeasonProjection, PlayedSeasonKeepsTheActualRecords) {
  League league;
  // Strength rises with position while the results below favour the earlier team, so places that
  // follow team order can only come from the games played.
  for (int i = 0; i < 6; ++i) league.add_team(1, 50 + i);
  test::round_robin(league, 0, 6, true);
  league.add_game(5, 0, ProjectedResult::AwayWon, false);  // team 0 wins a non-conference game
  Rules rules;
  rules.field = 8;  // more than the league: no postseason
  const auto result = project(league, rules);
  for (std::uint32_t k = 0; k < 6; ++k) {
    const SeasonProjection& p = result[k];
    // Team k beats the 5 - k teams after it and loses to the k before it: team 2 goes 3-2.
    const double conf_wins = 5 - k;
    EXPECT_EQ(p.conf_wins, conf_wins);
    EXPECT_EQ(p.conf_losses, k);
    EXPECT_EQ(p.wins, conf_wins + (k == 0 ? 1 : 0));
    EXPECT_EQ(p.conf_place, k + 1.0);
    // Every run ends with the same record, so the whole distribution sits on one win count.
    EXPECT_EQ(p.win_counts[static_cast<std::size_t>(p.wins)], 1.0);
    EXPECT_EQ(p.conf_title, k == 0 ? 1.0 : 0.0);
  }
  // The top four play the tournament; the others never win it.
  EXPECT_NEAR(result[0].conf_tournament + result[1].conf_tournament + result[2].conf_tournament +
                  result[3].conf_tournament,
              1.0, kEps);
  EXPECT_EQ(result[4].conf_tournament + result[5].conf_tournament, 0.0);
}

TEST(SeasonProjection, TiedLeadersShareTheTitleAndTheBetterOverallRecordIsFirst) {
  League league;
  for (int i = 0; i < 3; ++i) league.add_team(1);
  league.add_team(2);
  // 0 and 1 each 1-1 in conference (2 is 1-1 too); 1 also beat the outsider.
  league.add_game(0, 1, ProjectedResult::HomeWon);
  league.add_game(1, 2, ProjectedResult::HomeWon);
  league.add_game(2, 0, ProjectedResult::HomeWon);
  // The last argument keeps this win out of the conference record: the three stay level for the
  // title, but team 1 is 2-1 overall against 1-1 for the others.
  league.add_game(1, 3, ProjectedResult::HomeWon, false);
  Rules rules;
  rules.field = 8;
  const auto result = project(league, rules);
  // A shared title counts in full for each holder, not as a third. The place is not shared, and
  // only the first one is settled by this test.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(result[k].conf_title, 1.0);
  EXPECT_EQ(result[1].conf_place, 1.0);
  // Three teams hold no tournament.
  for (const auto& p : result) EXPECT_EQ(p.conf_tournament, 0.0);
}

TEST(SeasonProjection, ConferenceSizeAndRuleChooseTheTournament) {
  struct Case {
    ConferenceTournaments rule;
    std::uint32_t size;
    std::uint32_t entrants;  // places that can win it
  };
  // Under Standard the step from 9 to 10 members doubles the entrants from four to eight; FourTeam
  // stays at four even with 12.
  for (const Case& c :
       {Case{ConferenceTournaments::Standard, 9, 4}, Case{ConferenceTournaments::Standard, 10, 8},
        Case{ConferenceTournaments::FourTeam, 12, 4}, Case{ConferenceTournaments::None, 10, 0}}) {
    League league;
    for (std::uint32_t i = 0; i < c.size; ++i) league.add_team(1);
    // With all games played the standings are the same in every run, so the entrants are the first
    // teams in the list.
    test::round_robin(league, 0, c.size, true);
    Rules rules;
    rules.conference_tournaments = c.rule;
    rules.field = 64;
    const auto result = project(league, rules);
    SCOPED_TRACE(c.size);
    double sum = 0;
    for (std::uint32_t k = 0; k < c.size; ++k) {
      // All teams have the same strength, so even the last entrant wins the tournament in some of
      // the runs.
      if (k < c.entrants)
        EXPECT_GT(result[k].conf_tournament, 0.0) << k;
      else
        EXPECT_EQ(result[k].conf_tournament, 0.0) << k;
      sum += result[k].conf_tournament;
    }
    EXPECT_NEAR(sum, c.entrants > 0 ? 1.0 : 0.0, kEps);
  }
}

TEST(SeasonProjection, AutomaticBidsTakeALoneChampionWhateverItsRpi) {
  League league;
  for (int i = 0; i < 10; ++i) league.add_team(1, 60);
  const auto loner = league.add_team(2, 30);
  test::round_robin(league, 0, 10, true);
  // The loner ends 0-10 but is the only member of its conference, and so its champion.
  for (std::uint32_t k = 0; k < 10; ++k) league.add_game(k, loner, ProjectedResult::HomeWon, false);
  for (bool bids : {true, false}) {
    Rules rules;
    rules.field = 8;
    rules.automatic_bids = bids;
    const auto result = project(league, rules);
    EXPECT_EQ(result[loner].field, bids ? 1.0 : 0.0);
    // A bid takes one of the eight places instead of adding a ninth.
    EXPECT_NEAR(total(result, &SeasonProjection::field), 8, kEps);
  }
}

TEST(SeasonProjection, SameInputsGiveTheSameDrawsAndAPlayedGameShiftsThem) {
  League league = test::drawn_league(4, 10, 11);
  Rules rules;
  rules.field = 16;
  const auto first = project(league, rules);
  const auto again = project(league, rules);
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(first[k].wins, again[k].wins);
    EXPECT_EQ(first[k].win_counts, again[k].win_counts);
    EXPECT_EQ(first[k].champion, again[k].champion);
  }
  // Golden values pin the order of the draws.
  EXPECT_EQ(first[0].wins, 7.342);
  EXPECT_EQ(first[0].conf_place, 9.382);
  // The averages are over 1,000 runs, so 0.002 means two of them.
  EXPECT_EQ(first[7].field, 0.002);
  EXPECT_EQ(first[13].champion, 0.156);
  // Settling the very first game must move the draws after it; the last team's wins show that the
  // shift reaches the end of the league.
  league.games[0].result = ProjectedResult::HomeWon;
  const auto shifted = project(league, rules);
  EXPECT_NE(shifted[39].wins, first[39].wins);
}

// Every bit of every figure of full leagues, hashed: a faster projection must give exactly the
// same draws in the same order and the same arithmetic.
std::uint64_t fingerprint(const std::vector<SeasonProjection>& result) {
  std::uint64_t hash = 14695981039346656037u;
  // Xor then multiply, in the manner of FNV-1a but 64 bits at a time. Unsigned overflow wraps, the
  // order of the values matters, and bit_cast makes a difference in the last bit count.
  auto mix = [&](double x) {
    hash ^= std::bit_cast<std::uint64_t>(x);
    hash *= 1099511628211u;
  };
  for (const SeasonProjection& p : result) {
    // This order is part of the golden values: moving, adding or leaving out a figure changes
    // every fingerprint.
    for (double x :
         {p.wins, p.losses, p.conf_wins, p.conf_losses, p.conf_place, p.conf_title,
          p.conf_tournament, p.field, p.national_seed, p.super_regional, p.cws, p.champion})
      mix(x);
    for (double x : p.win_counts) mix(x);
  }
  return hash;
}

TEST(SeasonProjection, FullLeaguesMatchTheirGoldenFingerprints) {
  struct Case {
    std::size_t played_halves;  // none, the first half or every game played
    std::uint64_t field;
    bool bids;
    ConferenceTournaments tournaments;
    std::uint64_t golden;
  };
  for (const Case& c :
       {Case{0, 64, true, ConferenceTournaments::Standard, 66143553718395040u},
        Case{1, 64, true, ConferenceTournaments::Standard, 18047307961088167907u},
        Case{1, 16, false, ConferenceTournaments::FourTeam, 10314745616147234248u},
        Case{2, 64, true, ConferenceTournaments::Standard, 16916204118116347302u},
        Case{2, 16, false, ConferenceTournaments::FourTeam, 1335200841658164001u}}) {
    League league = test::drawn_league(31, 10, 310);
    Rng draw = rng_from_seed(1);
    // Multiplying before dividing gives 0, 4,340 or 8,680 games. The results come from a generator
    // of their own, apart from the projection's seed 44, and take one draw a game.
    for (std::size_t g = 0; g < league.games.size() * c.played_halves / 2; ++g)
      league.games[g].result =
          rng_uniform(draw) < 0.54 ? ProjectedResult::HomeWon : ProjectedResult::AwayWon;
    Rules rules;
    rules.field = c.field;
    rules.automatic_bids = c.bids;
    rules.conference_tournaments = c.tournaments;
    EXPECT_EQ(fingerprint(project(league, rules, 44)), c.golden)
        << c.played_halves << " " << c.field << " " << c.bids;
  }
}

// Each chunk draws from a generator of its own and keeps nothing of another: run backwards, as a
// pool of threads may take them, and then once more, the chunks give the projection they give in
// order; also when every game is played and each chunk works out the standings afresh.
TEST(SeasonProjection, EachChunkHangsOnlyOnItsOwnGenerator) {
  for (const bool played : {false, true}) {
    League league = test::drawn_league(4, 10, 11);
    if (played)
      for (std::size_t g = 0; g < league.games.size(); ++g)
        league.games[g].result = g % 3 == 0 ? ProjectedResult::AwayWon : ProjectedResult::HomeWon;
    Rules rules;
    rules.field = 16;
    std::uint32_t asked = 0;
    const ChunkExecutor backwards_then_again =
        [&](std::uint32_t count, const std::function<void(std::uint32_t)>& chunk) {
          asked = count;
          // Testing before the decrement lets an unsigned counter run down through 0 without
          // wrapping: a count of 3 gives 2, 1, 0.
          for (std::uint32_t c = count; c-- > 0;) chunk(c);
          // The second pass shows that a chunk replaces its earlier output; if it added to it, the
          // figures would double.
          for (std::uint32_t c = 0; c < count; ++c) chunk(c);
        };
    const auto shuffled =
        project_season(league.teams, league.games, rules, 7, 2027, backwards_then_again);
    EXPECT_EQ(asked, kProjectionChunks);
    EXPECT_EQ(fingerprint(shuffled), fingerprint(project(league, rules))) << played;
  }
}

TEST(SeasonProjection, EqualTeamsGiveTheHomeSideItsEdge) {
  EXPECT_NEAR(first_team_win_chance(50, 50), 0.5372, 5e-5);
  League league;
  league.add_team(1);
  league.add_team(2);
  // Team 0 is at home in all twenty games, so its wins / 20 estimates the home side's chance
  // directly.
  for (int i = 0; i < 20; ++i) league.add_game(0, 1, ProjectedResult::Unplayed, false);
  Rules rules;
  rules.field = 8;
  // The standard error over 20,000 games is about 0.0035, so the tolerance of 0.015 is a little
  // over four of them.
  const auto result = project(league, rules);
  // 20,000 games at 0.537: the home side's mean lands within a few standard errors.
  EXPECT_NEAR(result[0].wins / 20, 0.5372, 0.015);
}

}  // namespace
}  // namespace engine::projection
