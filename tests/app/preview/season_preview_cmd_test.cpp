// season_preview over a small league: the shape of the reply, a first season, last season's
// sections, the staff of a saved card, the reply kept between writes and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/db/kept_value.hpp"
#include "app/offseason/prune_box_lines_step.hpp"
#include "app/season/write_game_result.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/league_days_store.hpp"
#include "bench/average_sides.hpp"
#include "engine/sim/game.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::preview {
namespace {

namespace league = test::league;

class SeasonPreviewCmd : public test::ProjectionSave {};

TEST_F(SeasonPreviewCmd, AFirstSeasonWithoutPollHasNoLastSeasonSections) {
  add_league("preseason", 103);
  const Json reply = call("season_preview");
  // The order of the keys is compared too, so a key that is added, dropped or moved in the reply
  // must be changed here as well.
  const char* keys[] = {"year",          "school",           "conference",
                        "poll_rank",     "conf_poll_rank",   "conf_size",
                        "power",         "power_rank",       "units",
                        "projection",    "conference_table", "last",
                        "last_regular",  "last_poll_rank",   "schedule",
                        "sos_rank",      "home_games",       "away_games",
                        "ranked_series", "returning",        "newcomers",
                        "departures",    "war_returning",    "lineup",
                        "staff",         "breakouts",        "outlook"};
  std::vector<std::string> got;
  for (const auto& [key, value] : reply.items()) got.push_back(key);
  EXPECT_EQ(got, std::vector<std::string>(std::begin(keys), std::end(keys)));
  EXPECT_EQ(reply["year"], 2027);
  EXPECT_EQ(reply["school"], "School 103");
  EXPECT_TRUE(reply["poll_rank"].is_null());
  // With an empty poll no member is ranked better, which makes even the weakest program of its
  // conference first. The outlook sentence checked last repeats this place.
  EXPECT_EQ(reply["conf_poll_rank"], 1);
  EXPECT_EQ(reply["conf_size"], 5);
  EXPECT_EQ(reply["power_rank"], 5);  // 105 and 104 in both conferences are stronger
  for (const char* key : {"last", "last_regular", "last_poll_rank", "war_returning"})
    EXPECT_TRUE(reply[key].is_null()) << key;
  ASSERT_EQ(reply["units"].size(), 4u);
  for (const Json& unit : reply["units"]) EXPECT_TRUE(unit["last"].is_null());
  EXPECT_EQ(reply["units"][0]["label"], "Lineup");
  EXPECT_EQ(reply["units"][3]["label"], "Bullpen");
  EXPECT_EQ(reply["schedule"].size(), 4u);  // one game against each conference rival
  EXPECT_EQ(reply["home_games"].get<int>() + reply["away_games"].get<int>(), 4);
  EXPECT_EQ(reply["conference_table"].size(), 5u);
  // Four games can end in 0 to 4 wins, which are five totals.
  EXPECT_EQ(reply["projection"]["win_counts"].size(), 5u);
  EXPECT_EQ(reply["lineup"].size(), 9u);
  EXPECT_EQ(reply["lineup"][0]["slot"], "1");
  // Every rostered player is of last year's class: a newcomer, a freshman in the lineup.
  EXPECT_EQ(reply["newcomers"].size(), 19u);
  EXPECT_EQ(reply["returning"], 0);
  EXPECT_EQ(reply["lineup"][0]["player"]["line"], "Freshman");
  EXPECT_EQ(reply["outlook"][0], "Unranked in the preseason poll, picked 1st in the C1.");
}

TEST_F(SeasonPreviewCmd, LastSeasonGivesRecordDeparturesAndPollRank) {
  add_league("preseason", 101);
  test::LeagueBuilder builder = build();
  // The season's record and the three games below disagree on purpose: "last" must come from this
  // row and "last_regular" from the games.
  builder.add(league::Season{.program_id = 101, .year = 2026, .w = 30, .l = 25});
  builder.add(league::PreseasonRank{.year = 2026, .program_id = 101, .rank = 7});
  // 102 is in the same conference and ranked better, so 101 is ninth in the poll but second in its
  // conference.
  builder.add(league::PreseasonRank{.year = 2027, .program_id = 102, .rank = 3});
  builder.add(league::PreseasonRank{.year = 2027, .program_id = 101, .rank = 9});
  // 2026: 101 beat 102, lost to 103 and tied 104 (counts for neither).
  builder.add(league::Game{
      .id = 501, .year = 2026, .home_id = 101, .away_id = 102, .home_runs = 6, .away_runs = 2});
  builder.add(league::Game{.id = 502,
                           .year = 2026,
                           .day = 1,
                           .home_id = 103,
                           .away_id = 101,
                           .home_runs = 4,
                           .away_runs = 1});
  builder.add(league::Game{.id = 503,
                           .year = 2026,
                           .day = 2,
                           .home_id = 104,
                           .away_id = 101,
                           .home_runs = 3,
                           .away_runs = 3});
  // He is the one player with a batting line in 2026. Being departed, he can't be on the 2027
  // roster and has to be found through that line.
  league::Player gone = lineup::testing::rated_player(9001, 101, "CF", "R", 600, "departed");
  gone.hs_class = 2023;
  builder.add(gone);
  builder.add(league::BattingLine{.game_id = 501,
                                  .player_id = 9001,
                                  .program_id = 101,
                                  .position = "CF",
                                  .pa = 4,
                                  .ab = 4,
                                  .h = 2,
                                  .hr = 1,
                                  .rbi = 3});
  const Json reply = call("season_preview");
  EXPECT_EQ(reply["last_regular"], Json::array({1, 1}));
  EXPECT_EQ(reply["last"]["year"], 2026);
  EXPECT_EQ(reply["last"]["w"], 30);
  EXPECT_EQ(reply["last_poll_rank"], 7);
  EXPECT_EQ(reply["poll_rank"], 9);
  EXPECT_EQ(reply["conf_poll_rank"], 2);
  ASSERT_EQ(reply["departures"].size(), 1u);
  const Json& departed = reply["departures"][0];
  EXPECT_EQ(departed["id"], 9001);
  EXPECT_EQ(departed["position"], "CF");
  // The class he had last season: 2026 is the third year after 2023, so a junior, where 2027 would
  // make him a senior.
  EXPECT_EQ(departed["class"], "JR");
  EXPECT_EQ(departed["ovr"], 60);
  EXPECT_EQ(departed["line"], ".500 \u00b7 1 HR \u00b7 3 RBI");
  // Last season's whole WAR is his, so a share exists exactly when his own value is above 0.5. The
  // test doesn't fix that value and accepts either side.
  EXPECT_EQ(reply["war_returning"].is_null(), departed["war"].get<double>() <= 0.5);
}

TEST_F(SeasonPreviewCmd, AProgramTakenOverReadsLastSeasonFromTheClosedYear) {
  // The coach moved to 101 for 2027. Of 101's 2026 games only the one against his old program
  // (201) kept its box lines; the closed year's stored lines hold the whole season.
  add_league("preseason", 101);
  test::LeagueBuilder builder = build();
  builder.add(league::Season{.program_id = 101, .year = 2026, .w = 30, .l = 25});
  builder.add(league::Game{
      .id = 501, .year = 2026, .home_id = 101, .away_id = 201, .home_runs = 6, .away_runs = 2});
  league::Player hitter = lineup::testing::rated_player(9001, 101, "CF", "R", 600, "departed");
  hitter.hs_class = 2023;
  league::Player pitcher = lineup::testing::rated_player(9002, 101, "SP", "R", 600, "departed");
  pitcher.hs_class = 2023;
  builder.add({hitter, pitcher});
  // This line alone would read ".500 · 1 HR · 3 RBI". The expected text has the totals of the
  // stored season instead, 33 of 184 being .179.
  builder.add(league::BattingLine{.game_id = 501,
                                  .player_id = 9001,
                                  .program_id = 101,
                                  .position = "CF",
                                  .pa = 4,
                                  .ab = 4,
                                  .h = 2,
                                  .hr = 1,
                                  .rbi = 3});
  builder.add(league::PlayerSeason{
      .player_id = 9001,
      .year = 2026,
      .program_id = 101,
      .counts = {{"g", 50}, {"pa", 200}, {"ab", 184}, {"h", 33}, {"hr", 4}, {"rbi", 25}}});
  // The pitcher has no box line at all, so he is listed among the departures only if the stored
  // season is read. 270 outs are 90 innings, and 25 * 27 / 270 gives 2.50.
  builder.add(league::PlayerSeason{
      .player_id = 9002,
      .year = 2026,
      .program_id = 101,
      .counts = {
          {"p_g", 15}, {"p_gs", 15}, {"p_outs", 270}, {"p_h", 70}, {"p_er", 25}, {"p_so", 100}}});

  const Json reply = call("season_preview");
  // Keyed by id, so the order of the departures in the reply doesn't matter here.
  std::map<std::int64_t, std::string> departed;
  for (const Json& player : reply["departures"]) departed[player["id"]] = player["line"];
  EXPECT_EQ(departed,
            (std::map<std::int64_t, std::string>{{9001, ".179 \u00b7 4 HR \u00b7 25 RBI"},
                                                 {9002, "2.50 ERA \u00b7 90.0 IP \u00b7 100 SO"}}));
}

// ".271 · 2 HR · 9 RBI" from a stored season's counts, the average printed to three places.
std::string stored_line(std::int64_t ab, std::int64_t h, std::int64_t hr, std::int64_t rbi) {
  char avg[16];
  std::snprintf(avg, sizeof avg, "%.3f", ab == 0 ? 0.0 : static_cast<double>(h) / ab);
  const std::string text = avg;
  // Drops the zero before the point, so 0.271 becomes .271, but leaves 1.000 as it is. No at-bats
  // were turned into 0.0 above and end as .000.
  return (text.starts_with("0") ? text.substr(1) : text) + " \u00b7 " + std::to_string(hr) +
         " HR \u00b7 " + std::to_string(rbi) + " RBI";
}

TEST_F(SeasonPreviewCmd, ReturningPlayersOfAProgramTakenOverShowTheirStoredSeasons) {
  // The coach led 201 in 2026 and took over 101 for 2027. 101 played 201 and 102 six times
  // each; the year closed and only the games against 201 kept their box lines. 101's lineup
  // returns (its players are sophomores now) but for its busiest hitter, gone with a starter.
  add_league("preseason", 101);
  test::LeagueBuilder builder = build();
  std::map<league::Id, engine::sim::Side> sides;
  // The sides and, further down, the games draw from streams with fixed seeds, so the simulated
  // season is the same in each run.
  engine::Rng hands = engine::derive_stream(2026, engine::kTagGame, {0});
  for (league::Id program : {101, 102, 201}) {
    // The rosters' ids, with six more relievers each.
    sides[program] = corvane_bench::average_side(hands, program * 100 + 1);
    // With i from 6 to 11, program 101 gets the ids 10157 to 10162.
    for (std::int64_t i = 6; i < 12; ++i)
      builder.add(lineup::testing::rated_player(program * 100 + 51 + i, program, "RP", "L", 500,
                                                "rostered"));
  }
  league::Id id = 9000;
  std::vector<season::DayGame> games;
  for (league::Id opponent : {201, 102})
    for (std::int64_t n = 0; n < 6; ++n) {
      // Odd games are at 101 and even ones at the opponent, three of each. The ids run from 9001
      // to 9012, the first six against 201.
      const league::Id home = n % 2 ? 101 : opponent;
      const league::Id away = n % 2 ? opponent : 101;
      builder.add(
          league::Game{.id = ++id, .year = 2026, .day = n, .home_id = home, .away_id = away});
      games.push_back({.id = id, .stage = "regular", .home_id = home, .away_id = away, .day = n});
    }
  {
    // The block ends the transaction before the plain statements and the command below use the
    // database.
    db::Transaction transaction(db());
    for (const season::DayGame& game : games) {
      // A stream of its own for each game id, so a result doesn't depend on how many draws the
      // earlier games made.
      engine::Rng rng =
          engine::derive_stream(7, engine::kTagGame, {static_cast<std::uint64_t>(game.id)});
      season::write_game_result(
          transaction, game,
          engine::sim::simulate_game(sides.at(game.away_id), sides.at(game.home_id), true, rng),
          false);
    }
    // The players' sums the day loop keeps with its games, which the close reads.
    stats::refresh_year_day_totals(transaction, 2026);
    // The close has to come between the refresh and the pruning. It stores the season from the
    // totals kept so far, and after the pruning the box lines against 102 are gone for good.
    stats::close_season_statistics(transaction, 2026);
    offseason::prune_box_lines(transaction, 2026, 201);
    transaction.commit();
  }
  // With 2025 as their class the players were freshmen in 2026 and are sophomores in 2027, so a
  // lineup of newcomers can't hide a missing last season.
  db().exec("UPDATE players SET hs_class = 2025 WHERE program_id = 101");
  // Most plate appearances, then the lowest id, so the choice is fixed even on a tie. He must be
  // someone with a large share of the season, or his leaving would hardly show.
  const std::int64_t regular = count(
      "SELECT player_id FROM player_seasons WHERE year = 2026 AND program_id = 101 "
      "ORDER BY pa DESC, player_id LIMIT 1");
  db().exec("UPDATE players SET status = 'departed' WHERE id IN (10151, " +
            std::to_string(regular) + ")");
  // Makes sure that the box lines really were pruned. If they were still there, the reply could be
  // right without the stored seasons being read.
  ASSERT_EQ(count("SELECT COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id "
                  "WHERE g.away_id = 102 OR g.home_id = 102"),
            0);

  const Json reply = call("season_preview");
  ASSERT_EQ(reply["lineup"].size(), 9u);
  int with_season = 0;
  for (const Json& slot : reply["lineup"]) {
    const Json& player = slot["player"];
    EXPECT_EQ(player["class"], "SO") << player.dump();
    auto stored = db().prepare(
        "SELECT ab, h, hr, rbi, war FROM player_seasons WHERE player_id = ?1 AND year = 2026 "
        "AND program_id = 101 AND g > 0");
    stored.bind_all(player["id"].get<std::int64_t>());
    // Someone off the bench may fill the free place in the lineup. Without a stored season he must
    // say so instead of showing a line of zeros.
    if (!stored.step()) {
      EXPECT_EQ(player["line"], "Did not play") << player.dump();
      continue;
    }
    ++with_season;
    EXPECT_EQ(player["line"], stored_line(stored.column_int(0), stored.column_int(1),
                                          stored.column_int(2), stored.column_int(3)))
        << player.dump();
    // The WAR is stored in thousandths. Half a thousandth is the most that rounding to three
    // places can add, and the tiny rest allows for floating-point error.
    EXPECT_NEAR(player["war"].get<double>(), stored.column_int(4) / 1000.0, 0.0005 + 1e-9)
        << player.dump();
  }
  // Nine hitters less the one who left are eight. This also keeps the loop from passing with
  // nothing but "Did not play".
  EXPECT_GE(with_season, 8) << "the regulars who stayed played";

  // The share of last season's WAR that returns, from the stored seasons.
  const double total = count(
                           "SELECT SUM(war) FROM player_seasons WHERE year = 2026 AND "
                           "program_id = 101") /
                       1000.0;
  // The same sum, limited to players who are still on the roster of 101.
  const double kept = count(
                          "SELECT SUM(s.war) FROM player_seasons s JOIN players p ON "
                          "p.id = s.player_id WHERE s.year = 2026 AND s.program_id = 101 AND "
                          "p.status = 'rostered' AND p.program_id = 101") /
                      1000.0;
  // At 0.5 or less the reply has no share, so the checks after this one would have nothing to
  // compare.
  ASSERT_GT(total, 0.5);
  ASSERT_FALSE(reply["war_returning"].is_null());
  EXPECT_NEAR(reply["war_returning"].get<double>(), kept / total, 0.005);
  std::vector<std::int64_t> departed;
  for (const Json& player : reply["departures"]) departed.push_back(player["id"]);
  // Sorted to match the expected list, where the hitter's id is below the starter's 10151.
  std::sort(departed.begin(), departed.end());
  EXPECT_EQ(departed, (std::vector<std::int64_t>{regular, 10151}));
}

TEST_F(SeasonPreviewCmd, StaffFollowsTheSavedCard) {
  add_league("preseason", 101);
  test::LeagueBuilder builder = build();
  const char* positions[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"};
  for (int i = 0; i < 9; ++i)
    builder.add(league::LineupCardRow{101, "order", i, 10101 + i, std::string(positions[i])});
  // The card's rotation index picks the day: 0 to 3 become Fri, Sat, Sun and Tue. Pitchers are
  // saved without a position.
  for (int i = 0; i < 4; ++i)
    builder.add(league::LineupCardRow{101, "rotation", i, 10151 + i, std::nullopt});
  // Comes after the rotation in the reply, as its fifth entry with the slot "SU".
  builder.add(league::LineupCardRow{101, "setup", 0, 10155, std::nullopt});
  const Json reply = call("season_preview");
  std::vector<std::string> slots;
  for (const Json& slot : reply["staff"]) slots.push_back(slot["slot"]);
  EXPECT_EQ(slots, (std::vector<std::string>{"Fri", "Sat", "Sun", "Tue", "SU"}));
  EXPECT_EQ(reply["staff"][4]["player"]["id"], 10155);
  EXPECT_EQ(reply["staff"][4]["player"]["position"], "RP");
}

// The preview's lineup and staff rate each player as the lineup screen does: at his slot's
// position, starters and the setup man by their role. Ratings differ per player and per rating, so
// a value read for the wrong player, position or role shows.
TEST_F(SeasonPreviewCmd, LineupAndStaffRatingsAreThoseOfTheLineupScreen) {
  add_league("regular_season", 101);
  // The remainders of the id spread the ratings. Player 10104 gets a contact of 300 + 3 * 70 = 510
  // and player 10151 gets 300 + 1 * 70 = 370, and each rating uses its own divisor and step.
  db().exec(
      "UPDATE players SET contact = 300 + id % 7 * 70, power = 350 + id % 5 * 90, "
      "eye = 420 + id % 3 * 110, speed = 300 + id % 11 * 40, c_glove = 250 + id % 13 * 40, "
      "if_glove = 330 + id % 4 * 120, of_glove = 280 + id % 9 * 60, arm = 310 + id % 6 * 80, "
      "stamina = 260 + id % 8 * 70, fastball = 340 + id % 7 * 75, offspeed = 300 + id % 5 * 95, "
      "control = 360 + id % 3 * 130, iq = 290 + id % 10 * 55");
  test::LeagueBuilder builder = build();
  // A custom card: hitters at positions other than their listed ones, bench players among them.
  const char* positions[] = {"SS", "C", "CF", "1B", "3B", "RF", "LF", "2B", "DH"};
  const std::int64_t order[] = {10104, 10110, 10109, 10101, 10103, 10106, 10112, 10107, 10113};
  for (int i = 0; i < 9; ++i)
    builder.add(league::LineupCardRow{101, "order", i, order[i], std::string(positions[i])});
  for (int i = 0; i < 4; ++i)
    builder.add(league::LineupCardRow{101, "rotation", i, 10152 + i, std::nullopt});
  // 10151, a starter by listing, is the setup man here, so a rating taken by his listed position
  // and not by his role would differ.
  builder.add(league::LineupCardRow{101, "setup", 0, 10151, std::nullopt});

  const Json screen = call("lineup");
  // If the card had not been accepted, the screen would show another lineup and the comparison
  // would prove little.
  ASSERT_TRUE(screen["custom"].get<bool>());
  const Json preview = call("season_preview");
  // Finds a player's row by id, since the screen's rows aren't in the order of the card. An id
  // without a row gives a null value.
  auto row_of = [](const Json& rows, std::int64_t id) {
    for (const Json& row : rows)
      if (row["player_id"] == id) return row;
    return Json();
  };
  ASSERT_EQ(preview["lineup"].size(), 9u);
  // The order of the ratings in "ovr_at", which isn't the batting order. The first hitter plays
  // SS, which is index 3 here, so his rating is ovr_at[3].
  const std::vector<std::string> codes = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"};
  for (std::size_t i = 0; i < 9; ++i) {
    const Json& player = preview["lineup"][i]["player"];
    const std::size_t at = static_cast<std::size_t>(
        std::find(codes.begin(), codes.end(), positions[i]) - codes.begin());
    EXPECT_EQ(player["id"], order[i]);
    EXPECT_EQ(player["ovr"], row_of(screen["hitters"], order[i]).value("ovr_at", Json())[at])
        << positions[i];
  }
  ASSERT_EQ(preview["staff"].size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const Json& player = preview["staff"][i]["player"];
    const std::int64_t id = i < 4 ? 10152 + static_cast<std::int64_t>(i) : 10151;
    EXPECT_EQ(player["id"], id);
    // The four starters are compared with the screen's "sp" rating and the setup man with "rp".
    EXPECT_EQ(player["ovr"], row_of(screen["pitchers"], id)[i < 4 ? "sp" : "rp"]) << i;
  }
}

// The reply is kept between writes; after a game or a roster change it is what a fresh build
// gives, and no longer what was kept before.
TEST_F(SeasonPreviewCmd, AfterEachWriteEqualsAFreshBuild) {
  add_league("regular_season", 101);
  Json previous = call("season_preview");
  EXPECT_EQ(call("season_preview"), previous);
  // Plain SQL, so no code of the app that makes a write gets a chance to drop the kept reply. The
  // change itself must be noticed.
  const char* writes[] = {
      "UPDATE games SET home_runs = 5, away_runs = 2 WHERE id = 1",
      "UPDATE players SET contact = 800, power = 800, eye = 800 WHERE program_id = 101",
  };
  for (const char* write : writes) {
    SCOPED_TRACE(write);
    db().exec(write);
    // Must be asked for before the kept values are forgotten. The next call then has to build the
    // reply anew, and that one is the measure.
    const Json kept = call("season_preview");
    db::forget_kept_values(db().handle());
    EXPECT_EQ(kept, call("season_preview"));
    // Guards the check above: if a write didn't change the reply, an outdated one would equal a
    // fresh one.
    EXPECT_NE(kept, previous);
    previous = kept;
  }
}

// The league has rosters at first, so only the missing program can cause the first refusal. Then
// 101 is chosen and its players leave, which leads to the second.
TEST_F(SeasonPreviewCmd, RefusesWithoutProgramOrRoster) {
  add_league("preseason");
  EXPECT_EQ(refusal("season_preview"), "choose a program first");
  db().exec("UPDATE game SET user_program_id = 101");
  db().exec("UPDATE players SET status = 'departed' WHERE program_id = 101");
  EXPECT_EQ(refusal("season_preview"), "no roster");
}

}  // namespace
}  // namespace app::preview
