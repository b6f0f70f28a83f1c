// team_ranks, league_team_stats and team_stats over a few programs' box lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "app/db/kept_value.hpp"
#include "app/lineup/lineup_writers.hpp"
#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

// Writes box lines for a few programs and checks what three commands make of them: one program's
// ranks, the table of the whole league and one program's player rows. Most tests go through
// `team_game`, which stores a game with lines for one side, so the opponent has a result but no
// statistics and stays out of the ranks and the table. A program's lines all belong to one player,
// whose row is added with the first of them. Game ids must differ within a test because they also
// serve as days. The last test calls the fielding row writer directly and needs no save.
class TeamStatsCmds : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 3);
    add_conference(2, 2);
    set_game_row();
  }

  // One game for `program` against `opponent` with one batting line of `ab` at-bats and `h`
  // hits and, when `outs` is given, one pitching line.
  void team_game(league::Id game, league::Id program, league::Id opponent, std::int64_t ab,
                 std::int64_t h, std::int64_t e = 0, std::optional<std::int64_t> outs = 27,
                 std::int64_t er = 3, const std::string& stage = "regular",
                 std::int64_t year = 2027) {
    // `program` is the home side and wins 5-3 whatever its lines say; records come from this
    // score, not from the hits or earned runs passed in.
    build().add(league::Game{.id = game,
                             .year = year,
                             .day = game,
                             .stage = stage,
                             .home_id = program,
                             .away_id = opponent,
                             .home_runs = 5,
                             .away_runs = 3});
    // One player stands for the whole program, for example 10101 for 101.
    const league::Id player = program * 100 + 1;
    // `insert` reports true just the first time, so a program's second game reuses the player
    // instead of adding the same id again.
    if (players.insert(player).second)
      build().add(league::Player{.id = player, .program_id = program});
    // Plate appearances equal at-bats, which makes the batting average simply `h` / `ab`.
    build().add(league::BattingLine{.game_id = game,
                                    .player_id = player,
                                    .program_id = program,
                                    .pa = ab,
                                    .ab = ab,
                                    .h = h,
                                    .po = 27,
                                    .e = e});
    if (outs)
      build().add(league::PitchingLine{
          .game_id = game, .player_id = player, .program_id = program, .outs = *outs, .er = er});
  }

  // Players already added to this test's save; the set starts empty because each test gets a new
  // fixture object.
  std::set<league::Id> players;

  // The result refers into `ranks`, so the reply must outlive it. A temporary reply works within a
  // single expression, as in the ERA check of 101 below. On a missing key the test fails and
  // `ranks` itself is returned, since a reference has to refer to something.
  const Json& metric(const Json& ranks, const std::string& key) {
    for (const Json& row : ranks)
      if (row["key"] == key) return row;
    ADD_FAILURE() << "no metric " << key;
    return ranks;
  }
};

TEST_F(TeamStatsCmds, RanksShareTheBetterPlaceNationallyAndInConference) {
  EXPECT_EQ(call("team_ranks", {{"programId", 101}}), Json::array()) << "before any game";
  // The averages are .300, .290, .290 and .280, the errors 4, 1, 1 and 0, and the earned runs 4, 2
  // and 2 over 27 outs, with no pitching line for 201.
  team_game(1, 101, 201, 100, 30, 4, 27, 4);
  team_game(2, 102, 202, 100, 29, 1, 27, 2);
  team_game(3, 103, 201, 100, 29, 1, 27, 2);
  team_game(4, 201, 101, 100, 28, 0, std::nullopt);  // no pitching line: ERA 0, the best
  const Json ranks = call("team_ranks", {{"programId", 102}});
  ASSERT_EQ(ranks.size(), 14u);
  EXPECT_EQ(ranks[0].size(), 11u);
  EXPECT_EQ(ranks[0].begin().key(), "key");
  const Json& avg = metric(ranks, "avg");
  EXPECT_EQ(avg["label"], "AVG");
  EXPECT_DOUBLE_EQ(avg["value"].get<double>(), 0.29);
  // 102 shares second place with 103 behind 101, among four programs with lines nationally and
  // three in its conference.
  EXPECT_EQ((std::array{avg["national"], avg["teams"], avg["conference"], avg["conference_teams"]}),
            (std::array<Json, 4>{2, 4, 2, 3}));
  EXPECT_DOUBLE_EQ(avg["league"].get<double>(), (0.30 + 0.29 + 0.29 + 0.28) / 4);
  const Json fourth = call("team_ranks", {{"programId", 201}});
  EXPECT_EQ(metric(fourth, "avg")["national"], 4) << ".300 .290 .290 .280 rank 1 2 2 4";
  EXPECT_EQ(metric(fourth, "avg")["conference_teams"], 1) << "202 has not played";
  // Lower is better for errors and ERA; a team without outs has ERA 0 and leads.
  EXPECT_EQ(metric(fourth, "e")["national"], 1);
  EXPECT_EQ(metric(fourth, "era")["national"], 1);
  EXPECT_EQ(metric(ranks, "e")["national"], 2);
  EXPECT_EQ(metric(ranks, "era")["national"], 2) << "shares ERA 2/3 with 103";
  // ERA 4.00 comes after one leader and two programs that share second place, so the rank is 4,
  // not 3.
  EXPECT_EQ(metric(call("team_ranks", {{"programId", 101}}), "era")["national"], 4);
  // An unknown program gets an empty list, the same reply as one that has not played.
  EXPECT_EQ(call("team_ranks", {{"programId", 999}}), Json::array());
  EXPECT_EQ(call("team_ranks", {{"programId", 202}}), Json::array()) << "has not played";
}

TEST_F(TeamStatsCmds, LeagueAverageIsTheMeanOfTeamValuesAndGroupsBySeasonConference) {
  team_game(1, 101, 201, 100, 30);
  team_game(2, 201, 101, 300, 60);
  const Json ranks = call("team_ranks", {{"programId", 101}});
  // The team values are .300 and .200, whose mean is .250; pooling the at-bats would give .225.
  EXPECT_DOUBLE_EQ(metric(ranks, "avg")["league"].get<double>(), 0.25) << "not 90 / 400";
  EXPECT_EQ(metric(ranks, "avg")["conference_teams"], 1);
  // The program row of 201 still names conference 2. The season row for the year takes precedence,
  // so 101 now has a rival in its conference.
  build().add(league::Season{.program_id = 201, .year = 2027, .conference_id = 1});
  const Json moved = call("team_ranks", {{"programId", 101}});
  EXPECT_EQ(metric(moved, "avg")["conference_teams"], 2) << "the season row's conference";
  EXPECT_EQ(metric(moved, "avg")["conference"], 1);
}

TEST_F(TeamStatsCmds, LeagueTableRowsColumnsAndSeasons) {
  // A null season means the current year; the calls below show that leaving it out or naming 2027
  // gives the same table. The columns are there even when no team is.
  const Json empty = call("league_team_stats", {{"season", nullptr}});
  EXPECT_EQ(empty["columns"].size(), 14u);
  EXPECT_EQ(empty["columns"][6], (Json{{"key", "era"},
                                       {"label", "ERA"},
                                       {"title", "Earned run average"},
                                       {"group", "pitching"},
                                       {"kind", "per"},
                                       {"lower", true}}));
  EXPECT_EQ(empty["teams"], Json::array());

  team_game(1, 102, 101, 7, 2);
  team_game(2, 102, 201, 4, 1, 0, 27, 3, "conference");  // every stage counts
  // This game has no batting lines. It gives 102 a loss, overall and in conference play, without
  // giving 101 a row.
  build().add(league::Game{.id = 3,
                           .day = 3,
                           .home_id = 101,
                           .away_id = 102,
                           .home_runs = 1,
                           .away_runs = 0,
                           .conference = true});
  const Json table = call("league_team_stats", {{"season", nullptr}});
  EXPECT_EQ(table, call("league_team_stats", Json::object()));
  EXPECT_EQ(table, call("league_team_stats", {{"season", 2027}}));
  ASSERT_EQ(table["teams"].size(), 1u) << "only 102 has batting lines";
  const Json& row = table["teams"][0];
  EXPECT_EQ(row.size(), 9u) << "no colors";
  EXPECT_EQ(row["program_id"], 102);
  EXPECT_EQ(row["conference"], "C1");
  // The game of stage "conference" counts as a win overall but not in `conf_w`, because its
  // conference flag was not set.
  EXPECT_EQ((std::array{row["w"], row["l"], row["conf_w"], row["conf_l"]}),
            (std::array<Json, 4>{2, 1, 0, 1}));
  // Hits and at-bats are summed before dividing: (2 + 1) / (7 + 4), not the mean of 2/7 and 1/4.
  EXPECT_DOUBLE_EQ(row["values"][1].get<double>(), 3.0 / 11);

  // A past year groups by the conference of that year's season row, rows by school bytes.
  team_game(10, 201, 202, 4, 1, 0, 27, 3, "regular", 2026);
  team_game(11, 101, 202, 4, 2, 0, 27, 3, "regular", 2026);
  // In 2026 this puts 201 in conference 1, although its program row says 2.
  build().add(league::Season{.program_id = 201, .year = 2026, .conference_id = 1});
  const Json past = call("league_team_stats", {{"season", 2026}});
  ASSERT_EQ(past["teams"].size(), 2u);
  EXPECT_EQ(past["teams"][0]["program_id"], 101);
  EXPECT_EQ(past["teams"][1]["conference_id"], 1);
  EXPECT_EQ(past["teams"][1]["conference"], "C1");
}

// The table is kept between writes; after each game written it is what a fresh build gives.
TEST_F(TeamStatsCmds, LeagueTableAfterEachGameEqualsAFreshBuild) {
  // This first call fills the kept table, so the games below have something stale to replace.
  Json previous = call("league_team_stats", {{"season", nullptr}});
  EXPECT_EQ(call("league_team_stats", {{"season", 2027}}), previous);
  for (league::Id game : {1, 2, 3}) {
    team_game(game, 100 + game, 201, 4, game);
    const Json kept = call("league_team_stats", {{"season", nullptr}});
    // `kept` has to be read before the kept values are dropped; the next call then builds the
    // table anew for the comparison.
    db::forget_kept_values(db().handle());
    EXPECT_EQ(kept, call("league_team_stats", {{"season", nullptr}})) << game;
    // Shows that the game did change the table, so the equality above is not met by two unchanged
    // replies.
    EXPECT_NE(kept, previous) << game;
    previous = kept;
  }
}

TEST_F(TeamStatsCmds, TeamStatsListsEachTablePlayerByPlayer) {
  EXPECT_EQ(
      call("team_stats", {{"programId", 101}}),
      (Json{{"batting", Json::array()}, {"pitching", Json::array()}, {"fielding", Json::array()}}));
  build().add(league::Game{
      .id = 1, .day = 1, .home_id = 101, .away_id = 102, .home_runs = 2, .away_runs = 1});
  build().add(league::Game{
      .id = 2, .day = 2, .home_id = 101, .away_id = 102, .home_runs = 2, .away_runs = 1});
  build().add(league::Player{.id = 1, .program_id = 101, .position = "C"});
  build().add(league::Player{.id = 2, .program_id = 101, .position = "DH"});
  // Player 1 has lines at two positions and player 2 a DH line, to tell grouping by player from
  // grouping by position.
  build().add({league::BattingLine{
                   .game_id = 1, .player_id = 1, .program_id = 101, .position = "C", .fo = 27},
               league::BattingLine{
                   .game_id = 2, .player_id = 1, .program_id = 101, .position = "1B", .fo = 27},
               league::BattingLine{
                   .game_id = 1, .player_id = 2, .program_id = 101, .slot = 1, .position = "DH"}});
  const Json stats = call("team_stats", {{"programId", 101}});
  // Batting has one row per player, so the two lines of player 1 merge here while fielding keeps
  // them apart by position.
  EXPECT_EQ(stats["batting"].size(), 2u);
  ASSERT_EQ(stats["fielding"].size(), 2u) << "C and 1B for player 1, nothing for the DH";
  for (const Json& row : stats["fielding"]) EXPECT_EQ(row["player_id"], 1);
  const Json& first = stats["fielding"][0];
  std::string keys;
  for (const auto& [key, value] : first.items()) keys += key + " ";
  // The joined string pins the order of the keys; the loop leaves a space after the last one.
  EXPECT_EQ(keys, "player_id name year program_id position g pa outs po a e oaa fld rng arm frm ");
  EXPECT_EQ(first["year"], 2027);
  EXPECT_EQ(first["position"], "C");
  EXPECT_EQ(call("team_stats", {{"programId", 999}})["batting"], Json::array());
}

TEST(FieldingRowWriter, NonFiniteValuesAreNull) {
  projection::SeasonFieldingRow row;
  // JSON has no NaN or infinity, so the writer must put null in their place. The checks look at
  // the value itself rather than at dumped text, and the finite -1.5 must come through unchanged.
  row.line.oaa = std::numeric_limits<double>::quiet_NaN();
  row.line.frm = std::numeric_limits<double>::infinity();
  row.line.fld = -1.5;
  const Json json = lineup::write_season_fielding_row(row);
  EXPECT_TRUE(json["oaa"].is_null());
  EXPECT_TRUE(json["frm"].is_null());
  EXPECT_EQ(json["fld"], -1.5);
}

}  // namespace
}  // namespace app::results
