// The projection kept with the open save: reused while nothing changes, dropped by any write, and
// always what a fresh projection gives; the team strengths under it dropped only by a write to
// what they are worked out from.
#include "app/projection/kept_projection.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/projection/odds_at_day.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/team_strengths.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

namespace league = test::league;

class KeptProjection : public test::ProjectionSave {
 protected:
  // The preseason odds as standings_odds writes them, projected afresh.
  Json recomputed_odds() {
    const save::GameRow game = save::load_game_row(db());
    const OddsMap odds = odds_map(
        project_standings(db(), game, team_strengths(db(), game.user_program_id), std::nullopt));
    Json rows = Json::array();
    for (const auto& [program, line] : odds)
      rows.push_back(
          {{"program_id", program}, {"now", standings_odds_json(line)}, {"opening", nullptr}});
    return rows;
  }
};

TEST_F(KeptProjection, PreseasonOddsAreKeptUntilAWriteAndAlwaysMatchAFreshProjection) {
  add_league("preseason", 101);
  const save::GameRow game = save::load_game_row(db());
  const auto kept = kept_projection(db(), game, 101, std::nullopt);
  EXPECT_EQ(kept_projection(db(), game, 101, std::nullopt), kept);
  EXPECT_NE(kept_projection(db(), game, 102, std::nullopt), kept);  // another program's card

  const Json before = call("standings_odds");
  EXPECT_EQ(before, recomputed_odds());
  EXPECT_EQ(call("standings_odds"), before);

  // Program 102 grows stronger: the next call sees it.
  db().exec("UPDATE players SET contact = 800, power = 800, eye = 800 WHERE program_id = 102");
  EXPECT_NE(kept_projection(db(), game, 101, std::nullopt), kept);
  const Json after = call("standings_odds");
  EXPECT_EQ(after, recomputed_odds());
  EXPECT_NE(after, before);
}

// The computer programs spend their training picks as the regular season opens, after the
// preseason's last look: the preseason line counts those picks, so the preview and the standings
// show the odds the season opens with.
TEST_F(KeptProjection, ThePreseasonLineIsTheLineTheSeasonOpensWith) {
  add_league("preseason", 101);
  for (league::Id program : {102, 103, 104, 105, 201, 202, 203, 204, 205})
    build().add(league::Coach{.id = program, .program_id = program, .development = 95});
  const Json untrained = recomputed_odds();  // the rosters as they stand
  const Json preseason = call("standings_odds");
  const Json preview = call("season_preview");

  ASSERT_EQ(call("advance")["phase"], "regular_season");
  const Json opening = call("standings_odds");
  ASSERT_EQ(opening.size(), untrained.size());
  bool moved = false;
  for (std::size_t i = 0; i < opening.size(); ++i)
    moved = moved || opening[i]["opening"] != untrained[i]["now"];
  ASSERT_TRUE(moved) << "the fixture's picks must move some line";
  for (std::size_t i = 0; i < opening.size(); ++i) {
    SCOPED_TRACE(opening[i]["program_id"].dump());
    EXPECT_EQ(opening[i]["opening"], preseason[i]["now"]);
    EXPECT_EQ(opening[i]["now"], preseason[i]["now"]) << "no game is played yet";
  }
  EXPECT_EQ(preview["projection"]["conf_title"], opening[0]["now"]["conf_title"]);
  for (const Json& row : preview["conference_table"]) {
    const auto id = row["program_id"].get<std::int64_t>();
    const auto found = std::find_if(opening.begin(), opening.end(),
                                    [&](const Json& o) { return o["program_id"] == id; });
    ASSERT_NE(found, opening.end());
    EXPECT_EQ(row["conf_title"], (*found)["now"]["conf_title"]) << id;
    EXPECT_EQ(row["field"], (*found)["now"]["field"]) << id;
  }
}

TEST_F(KeptProjection, NothingBuiltInsideAnOpenTransactionIsKept) {
  add_league("preseason", 101);
  const save::GameRow game = save::load_game_row(db());
  std::shared_ptr<const ProjectionMap> inside;
  {
    db::Transaction transaction(db());
    db().exec("UPDATE players SET contact = 800 WHERE program_id = 103");
    inside = kept_projection(db(), game, 101, std::nullopt);
    EXPECT_NE(kept_projection(db(), game, 101, std::nullopt), inside);
  }  // rolled back
  const auto after = kept_projection(db(), game, 101, std::nullopt);
  EXPECT_NE(after, inside);
  const ProjectionMap fresh =
      project_standings(db(), game, team_strengths(db(), 101), std::nullopt);
  ASSERT_EQ(after->size(), fresh.size());
  for (const auto& [program, projection] : fresh) {
    EXPECT_EQ(after->at(program).wins, projection.wins) << program;
    EXPECT_EQ(after->at(program).win_counts, projection.win_counts) << program;
    EXPECT_EQ(after->at(program).cws, projection.cws) << program;
  }
}

TEST_F(KeptProjection, TheOddsOfAStateShareItsKeptProjectionAndStoringThemKeepsIt) {
  add_league("regular_season", 101);
  play(1, 5, 2);  // day 0; the rest of the round robin runs to day 9
  const save::GameRow game = save::load_game_row(db());
  const auto strengths = kept_team_strengths(db(), 101);
  const auto today = kept_projection(db(), game, 101, std::nullopt);
  const auto opening = kept_projection(db(), game, 101, kOpeningCutoff);
  struct Case {
    std::int32_t day;
    std::shared_ptr<const ProjectionMap> same_state;
  };
  // Before day 0 nothing is played (the opening line); before day 5 every played game is.
  for (const Case& c : {Case{0, opening}, Case{5, today}}) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(odds_at_day(db(), game, c.day), odds_map(*c.same_state));
    EXPECT_EQ(odds_at_day(db(), game, c.day), odds_map(*c.same_state));  // from the cache now
  }
  const Json odds = call("standings_odds");
  EXPECT_EQ(odds[0]["now"], standings_odds_json(odds_map(*today).at(101)));
  EXPECT_EQ(odds[0]["opening"], standings_odds_json(odds_map(*opening).at(101)));
  // The line before day 0 is the opening line's row; day 5's is today's count.
  EXPECT_EQ(count("SELECT COUNT(DISTINCT played) FROM standings_odds"), 2);

  // Storing the odds changed none of their inputs: nothing kept was dropped.
  EXPECT_EQ(kept_projection(db(), game, 101, std::nullopt), today);
  EXPECT_EQ(kept_projection(db(), game, 101, kOpeningCutoff), opening);
  EXPECT_EQ(kept_team_strengths(db(), 101), strengths);

  // A game played is a change: the day-5 state is projected afresh, as a new projection.
  play(2, 1, 0);
  const auto after = odds_at_day(db(), game, 5);
  EXPECT_NE(kept_projection(db(), game, 101, std::nullopt), today);
  EXPECT_EQ(after, odds_map(project_standings(db(), game, team_strengths(db(), 101), 5)));
  EXPECT_NE(after, odds_map(*today));
}

// The strengths outlive a game day but not a write to the players or the player's card; kept or
// rebuilt, they are what team_strengths works out afresh.
TEST_F(KeptProjection, StrengthsAreKeptThroughGamesAndRebuiltByRosterOrCardWrites) {
  struct Case {
    const char* write;
    bool rebuilds;
  };
  const Case cases[] = {
      {"UPDATE games SET home_runs = 5, away_runs = 2 WHERE id = 1", false},
      {"UPDATE game SET transfers_enabled = 1", false},
      {"UPDATE players SET contact = 800, power = 800 WHERE program_id = 102", true},
      {"UPDATE players SET status = 'departed' WHERE id = 10101", true},
      {"INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (101, 'closer', 0, "
       "10151)",
       true},
      {"INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (101, 'C', "
       "10101, 40)",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    context.session.open.reset();
    SetUp();  // a fresh save for each write
    add_league("regular_season", 101);
    const auto before = kept_team_strengths(db(), 101);
    db().exec(c.write);
    const auto after = kept_team_strengths(db(), 101);
    EXPECT_EQ(after != before, c.rebuilds);
    EXPECT_EQ(*after, team_strengths(db(), 101));
  }
}

}  // namespace
}  // namespace app::projection
