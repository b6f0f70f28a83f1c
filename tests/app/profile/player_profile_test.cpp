// player_profile through the dispatcher: identity, status and class, playing position, season
// lines with WAR, fielding, honours, signing and booster.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/app/profile/profile_league.hpp"

namespace app::profile {
namespace {

using test::kSaveYear;
using test::rated;
using namespace test::league;

// Checks success with EXPECT, since a function returning a value cannot use ASSERT. A test that
// wants a refusal has to ask the dispatcher directly, as the next one does.
Json profile_of(AppContext& context, std::int64_t player) {
  const dispatch::Reply reply = test::ask(context, "player_profile", {{"playerId", player}});
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

TEST(PlayerProfile, UnknownPlayerIsRefused) {
  AppContext context;
  test::open_program_save(context);
  const dispatch::Reply reply = test::ask(context, "player_profile", {{"playerId", 42}});
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "no such player");
}

// The expected keys are not alphabetical, so this test depends on Json keeping insertion order.
// Moving a field in the card breaks it even when the values are right.
TEST(PlayerProfile, WritesTheCardInKeyOrder) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player player = rated(7, 1, "CF", 600);
  player.first_name = "Max";
  player.last_name = "Moe";
  player.stars = 4;
  player.national_rank = 31;
  player.potential = "B+";
  test::LeagueBuilder(connection)
      .add(player)
      .add(Commitment{.recruit_id = 7, .program_id = 1, .year = 2025, .wave = 2});
  // These two columns are written by SQL, and the update has to come after the builder has added
  // row 7 or it would match nothing.
  connection.exec("UPDATE players SET position_rank = 5, recruit_position = 'SS' WHERE id = 7");
  const Json card = profile_of(context, 7);
  std::vector<std::string> keys;
  for (const auto& [key, value] : card.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "id",      "first_name",    "last_name",     "position",
                      "playing", "class",         "status",        "bats",
                      "throws",  "hometown",      "home_state",    "program",
                      "stars",   "national_rank", "position_rank", "recruit_position",
                      "signed",  "potential",     "ovr",           "ratings",
                      "seasons", "fielding",      "games",         "rating_history",
                      "honors",  "booster"}));
  EXPECT_EQ(card["program"].dump(),
            R"({"id":1,"school":"Alder","nickname":"Ants","conference":"N",)"
            R"("colors":{"primary":"#112233","secondary":"#445566"}})");
  // The signing is a pair of year and wave, taken from the commitment row.
  EXPECT_EQ(card["signed"], Json::array({2025, 2}));
  EXPECT_EQ(card["recruit_position"], "SS");
  EXPECT_EQ(card["position_rank"], 5);
  // Ratings are stored in tenths of the shown scale: 600 appears as 60.
  EXPECT_EQ(card["ovr"], 60);
  EXPECT_EQ(card["ratings"], Json::array({60, 60, 60, 60, 60, 60, 60, 60}));
  // Without any growth rows the history still holds one entry, made from the current ratings.
  EXPECT_EQ(card["rating_history"].dump(),
            R"([{"year":2027,"class":"FR","ovr":60,"ratings":[60,60,60,60,60,60,60,60]}])");
  EXPECT_TRUE(card["booster"].is_null());
}

// Covers how the stored status, the high school class and the seasons played combine into the
// shown status and class. A rostered player whose class is the save year is "incoming"; one year
// earlier he is FR, four years earlier SR, and five gives "--". For class 2021, the four seasons
// 2022 to 2025 read as graduated, while three, five or none read as left.
TEST(PlayerProfile, StatusAndClassShown) {
  struct Case {
    const char* status;
    std::int64_t hs_class;
    std::vector<std::int64_t> season_years;
    const char* shown;
    const char* class_label;
  };
  const Case cases[] = {
      {"rostered", kSaveYear, {}, "incoming", "IN"},
      {"rostered", kSaveYear - 1, {}, "rostered", "FR"},
      {"rostered", kSaveYear - 4, {}, "rostered", "SR"},
      {"rostered", kSaveYear - 5, {}, "rostered", "--"},
      {"departed", 2021, {2022, 2023, 2024, 2025}, "graduated", "--"},
      {"departed", 2021, {2022, 2023, 2024}, "left", "--"},
      {"departed", 2021, {2022, 2023, 2024, 2025, 2026}, "left", "--"},
      {"departed", 2021, {}, "left", "--"},
      {"unsigned", kSaveYear, {}, "unsigned", "--"},
      {"recruit", kSaveYear + 1, {}, "recruit", "--"},
  };
  for (const Case& c : cases) {
    // Each case needs a save of its own because the player id is 1 every time.
    AppContext context;
    db::Connection& connection = test::open_program_save(context);
    Player player = rated(1, 1, "SS", 550);
    player.status = c.status;
    player.hs_class = c.hs_class;
    test::LeagueBuilder builder(connection);
    builder.add(player);
    // The season rows leave the player id at its default, so the count checked at the end of the
    // loop depends on that default being this player.
    for (std::int64_t year : c.season_years) builder.add(PlayerSeason{.year = year});
    const Json card = profile_of(context, 1);
    EXPECT_EQ(card["status"], c.shown) << c.status << " " << c.hs_class;
    EXPECT_EQ(card["class"], c.class_label) << c.status << " " << c.hs_class;
    // No box lines are added, so there is nothing to derive a playing position from.
    EXPECT_TRUE(card["playing"].is_null());
    // The conversion to std::string matters: comparing the pointer with a literal would compare
    // addresses, not text. Unsigned is the one status here that hides potential, overall, ratings
    // and history; a recruit still shows them.
    const bool hidden = std::string(c.status) == "unsigned";
    EXPECT_EQ(card["potential"].is_null(), hidden) << c.status;
    EXPECT_EQ(card["ovr"].is_null(), hidden) << c.status;
    EXPECT_EQ(card["ratings"].is_null(), hidden) << c.status;
    EXPECT_EQ(card["rating_history"].empty(), hidden) << c.status;
    EXPECT_EQ(card["seasons"].size(), c.season_years.size());
  }
}

// A playing position is reported when it differs from the listed one and has enough of this
// season's lines behind it. With 21 games played, ten at 2B are enough and nine are not.
TEST(PlayerProfile, PlayingPositionCountsThisSeasonsBoxLines) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  builder.add({rated(1, 1, "SS", 500), rated(2, 1, "SS", 500), rated(3, 1, "RP", 500)});
  test::add_played_games(builder, 1, 21);
  // Player 1: ten games at 2B and eleven without a position, which count for nothing.
  test::add_lines_at(builder, 1, 1, 10, "2B");
  // The eleven blank lines cover games 11 to 21. They outnumber the ten at 2B, so counting them as
  // a position would change the result.
  test::add_lines_at(builder, 1, 11, 11, "");
  // Player 2: ten games at 2B last year do not count this year.
  builder.add(Game{.id = 100, .year = kSaveYear - 1, .home_runs = 1, .away_runs = 0});
  // Nine lines this year plus one in last year's game 100 would reach ten if the year were
  // ignored. The id 100 stays clear of games 1 to 21.
  test::add_lines_at(builder, 2, 1, 9, "2B");
  test::add_lines_at(builder, 2, 100, 1, "2B");
  // Player 3, a listed reliever, started three of his six appearances.
  for (int game = 1; game <= 6; ++game)
    builder.add(PitchingLine{.game_id = game, .player_id = 3, .seq = game <= 3 ? 0 : 2});

  const Json first = profile_of(context, 1);
  EXPECT_EQ(first["playing"], "2B");
  // His overall is taken at the position he is playing: rated evenly, it stays 50.
  EXPECT_EQ(first["ovr"], 50);
  EXPECT_TRUE(profile_of(context, 2)["playing"].is_null());
  // Lines with seq 0 are starts and those with seq 2 are relief, so three starts in six
  // appearances, exactly half, are enough to show him as SP.
  EXPECT_EQ(profile_of(context, 3)["playing"], "SP");
}

// The two hitters differ only in the position on their box lines, so any gap in WAR comes from the
// positional adjustment. The second falls back on his listed shortstop.
TEST(PlayerProfile, DesignatedHitterLinesCountInWarButNotInFielding) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  // Two equal hitters; the first's games are at DH, the second's box lines name no position.
  builder.add({rated(1, 1, "SS", 500), rated(2, 1, "SS", 500), rated(3, 2, "SP", 500)});
  test::add_played_games(builder, 1, 10);
  test::add_lines_at(builder, 1, 1, 10, "DH");
  test::add_lines_at(builder, 2, 1, 10, "");
  // Ten equal outings add up to 240 outs and 30 earned runs, giving the year the pitching totals
  // behind the FIP base checked at the end.
  for (int game = 1; game <= 10; ++game)
    builder.add(PitchingLine{.game_id = game,
                             .player_id = 3,
                             .program_id = 2,
                             .outs = 24,
                             .h = 8,
                             .r = 4,
                             .er = 3,
                             .bb = 2,
                             .so = 6,
                             .hr = 1});

  const Json hitter = profile_of(context, 1);
  const Json other = profile_of(context, 2);
  // Games at DH produce no fielding entry at all, not one filled with zeros.
  EXPECT_EQ(hitter["fielding"], Json::array());
  // The sizes are asserted before element 0 is read, so a missing season stops the test instead of
  // reading past the array.
  ASSERT_EQ(hitter["seasons"].size(), 1u);
  ASSERT_EQ(other["seasons"].size(), 1u);
  // The DH line gives him the DH adjustment instead of his listed shortstop's.
  EXPECT_LT(hitter["seasons"][0]["war"].get<double>(), other["seasons"][0]["war"].get<double>());
  // The pitcher's line of a year with a context carries its FIP base.
  const Json pitcher = profile_of(context, 3);
  EXPECT_NE(pitcher["seasons"][0]["pitching"]["fip_base"].get<double>(), 0.0);
}

// The season row is the sole data for 2020: no games or box lines are added from which league
// averages could be worked out. WAR and the FIP base must then be exactly 0, while the player's
// own counts, such as 30 outs, still come through.
TEST(PlayerProfile, SeasonOfAYearWithoutContextIsValuedAtZero) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player player = rated(1, 1, "SP", 500);
  player.hs_class = 2019;
  player.status = "departed";
  test::LeagueBuilder(connection)
      .add(player)
      .add(
          PlayerSeason{.year = 2020,
                       .counts = {{"pa", 40}, {"h", 12}, {"p_outs", 30}, {"p_g", 3}, {"p_er", 4}}});
  const Json card = profile_of(context, 1);
  ASSERT_EQ(card["seasons"].size(), 1u);
  EXPECT_EQ(card["seasons"][0]["war"], 0.0);
  EXPECT_EQ(card["seasons"][0]["pitching"]["fip_base"], 0.0);
  EXPECT_EQ(card["seasons"][0]["pitching"]["outs"], 30);
  // The class belongs to the season, not to today: 2020 is one year after class 2019, so it reads
  // FR although he has since departed.
  EXPECT_EQ(card["seasons"][0]["class"], "FR");
}

// Honors run by year first, and within a year those without a conference come before those with
// one. The gold glove is added first and must end up last.
TEST(PlayerProfile, HonorsNationalFirstWithinAYear) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  // An unrecognised kind is shown as "all_conference" and keeps its year, conference and team. The
  // gold glove names no team, so the 1 expected below is the default.
  test::LeagueBuilder(connection)
      .add(rated(1, 1, "SS", 500))
      .add({Award{.year = 2026, .kind = "gold_glove", .conference_id = 1},
            Award{.year = 2026, .kind = "all_american", .team = 2},
            Award{.year = 2025, .kind = "no_such_award", .conference_id = 1, .team = 3}});
  // The slot is filled in by SQL once the awards exist. The other two keep a null slot, so both
  // forms are covered.
  connection.exec("UPDATE awards SET slot = 'SS' WHERE kind = 'gold_glove'");
  EXPECT_EQ(profile_of(context, 1)["honors"].dump(),
            R"([{"year":2025,"kind":"all_conference","conference":"N","team":3,"slot":null},)"
            R"({"year":2026,"kind":"all_american","conference":null,"team":2,"slot":null},)"
            R"({"year":2026,"kind":"gold_glove","conference":"N","team":1,"slot":"SS"}])");
}

// A current booster is described by his program id and joining year, with "left" null. Once he has
// stopped, the program id is empty, and the school comes from the program he left, along with the
// year he left it.
TEST(PlayerProfile, BoosterLinkWhileBoostingAndAfter) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player still = rated(1, 1, "SS", 500);
  Player stopped = rated(2, 1, "SS", 500);
  // Looping over pointers changes the two players themselves; looping over values would edit
  // copies and leave both rostered.
  for (Player* player : {&still, &stopped}) {
    player->status = "departed";
    player->program_id = std::nullopt;
  }
  test::LeagueBuilder(connection)
      .add({still, stopped})
      .add({Booster{.program_id = 1, .joined_year = 2025, .player_id = 1},
            Booster{.program_id = std::nullopt,
                    .joined_year = 2024,
                    .player_id = 2,
                    .left_program = 2,
                    .left_year = 2026}});
  const Json first = profile_of(context, 1);
  // The player has no program of his own any more, so the school in the booster block must come
  // from the booster row.
  EXPECT_TRUE(first["program"].is_null());
  EXPECT_EQ(first["booster"].dump(),
            R"({"program_id":1,"school":"Alder","joined":2025,"left":null})");
  EXPECT_EQ(profile_of(context, 2)["booster"].dump(),
            R"({"program_id":2,"school":"Birch","joined":2024,"left":2026})");
}

}  // namespace
}  // namespace app::profile
