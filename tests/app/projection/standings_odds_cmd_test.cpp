// standings_odds and its cache: when it projects, what it stores, and what the cache keeps.
#include <gtest/gtest.h>

#include "app/db/open_save_db.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/standings_odds_store.hpp"
#include "app/save/upgrade_save.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

namespace league = test::league;

class StandingsOddsCmd : public test::ProjectionSave {
 protected:
  std::vector<std::int64_t> stored_counts(std::int64_t year) {
    auto statement =
        db().prepare("SELECT DISTINCT played FROM standings_odds WHERE year = ?1 ORDER BY played");
    statement.bind(1, year);
    std::vector<std::int64_t> counts;
    while (statement.step()) counts.push_back(statement.column_int(0));
    return counts;
  }
};

TEST_F(StandingsOddsCmd, PreseasonProjectsWithoutOpeningLineOrCache) {
  add_league("preseason");
  const Json reply = call("standings_odds");
  ASSERT_EQ(reply.size(), 10u);
  EXPECT_EQ(reply[0]["program_id"], 101);
  EXPECT_EQ(reply[9]["program_id"], 205);
  double titles = 0;
  for (const Json& row : reply) {
    EXPECT_TRUE(row["opening"].is_null());
    EXPECT_EQ(row.size(), 3u);
    EXPECT_EQ(row["now"].size(), 3u);
    titles += row["now"]["conf_title"].get<double>();
  }
  EXPECT_GE(titles, 2.0);  // one title or more per conference and run
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds"), 0);
}

TEST_F(StandingsOddsCmd, RegularSeasonCachesOpeningAndCurrentOddsOnce) {
  add_league();
  const Json first = call("standings_odds");
  EXPECT_EQ(stored_counts(2027), (std::vector<std::int64_t>{-1, 0}));
  for (const Json& row : first) EXPECT_EQ(row["now"], row["opening"]);  // nothing played yet

  // A second call reads the cache: a marked row comes back as stored.
  db().exec("UPDATE standings_odds SET field = 0.25 WHERE program_id = 101 AND played = 0");
  const Json second = call("standings_odds");
  EXPECT_EQ(second[0]["now"]["field"], 0.25);
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds"), 20);

  // A new result: the current odds are projected again, the opening line is only read.
  play(1, 9, 0);
  db().exec("UPDATE standings_odds SET cws = 0.5 WHERE program_id = 101 AND played = -1");
  const Json third = call("standings_odds");
  EXPECT_EQ(stored_counts(2027), (std::vector<std::int64_t>{-1, 0, 1}));
  EXPECT_EQ(third[0]["opening"]["cws"], 0.5);
  EXPECT_GT(third[0]["now"]["conf_title"].get<double>(),
            first[0]["now"]["conf_title"].get<double>());
}

TEST_F(StandingsOddsCmd, AProgramWithoutAnOpeningRowHasNullOpening) {
  add_league();
  call("standings_odds");
  db().exec("DELETE FROM standings_odds WHERE program_id = 205 AND played = -1");
  const Json reply = call("standings_odds");
  EXPECT_TRUE(reply[9]["opening"].is_null());
  EXPECT_FALSE(reply[8]["opening"].is_null());
}

TEST_F(StandingsOddsCmd, OtherPhasesAnswerNull) {
  for (const char* phase : {"postseason", "recruiting"}) {
    context.session.open.reset();
    SetUp();
    add_league(phase);
    EXPECT_TRUE(call("standings_odds").is_null()) << phase;
  }
}

TEST_F(StandingsOddsCmd, StoreKeepsTwoLargestCountsAndOneYear) {
  add_league();
  const OddsMap odds{{101, {0.5, 0.25, 0.125}}, {102, {0.1, 0.2, 0.3}}};
  store_cached_odds(db(), 2026, 7, 3, odds);
  store_cached_odds(db(), 2027, kOpeningPlayed, 3, odds);
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds WHERE year = 2026"), 0);
  for (std::int64_t played : {10, 24, 40}) store_cached_odds(db(), 2027, played, 3, odds);
  EXPECT_EQ(stored_counts(2027), (std::vector<std::int64_t>{-1, 24, 40}));
  EXPECT_EQ(load_cached_odds(db(), 2027, 40, 3), odds);
  EXPECT_TRUE(load_cached_odds(db(), 2027, 10, 3).empty());
  store_cached_odds(db(), 2028, 0, 3, odds);
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds WHERE year < 2028"), 0);
}

// A count's odds are those of the strengths they were projected from; new strengths replace
// them whole, also a program the new line lacks.
TEST_F(StandingsOddsCmd, StoredOddsAnswerOnlyTheirStrengths) {
  add_league();
  const OddsMap odds{{101, {0.5, 0.25, 0.125}}, {102, {0.1, 0.2, 0.3}}};
  store_cached_odds(db(), 2027, 5, 3, odds);
  EXPECT_TRUE(load_cached_odds(db(), 2027, 5, 4).empty());
  EXPECT_EQ(load_cached_odds(db(), 2027, 5, std::nullopt), odds);
  const OddsMap stronger{{101, {0.75, 0.5, 0.25}}};
  store_cached_odds(db(), 2027, 5, 4, stronger);
  EXPECT_TRUE(load_cached_odds(db(), 2027, 5, 3).empty());
  EXPECT_EQ(load_cached_odds(db(), 2027, 5, std::nullopt), stronger);
}

// What a player sees of the odds after a season opened, two days played and a weaker lineup
// saved; `look` reads the odds between the days and the lineup.
struct OddsSeen {
  Json before_change;
  Json odds;
  Json week;
  Json preview;
};

class StandingsOddsReads : public StandingsOddsCmd {
 protected:
  // 101's card bats its bench hitters, weakened by the test.
  void save_weak_lineup() {
    Json order = Json::array();
    const std::pair<std::int64_t, const char*> slots[] = {
        {10110, "C"},  {10111, "SS"}, {10112, "CF"}, {10104, "2B"}, {10105, "3B"},
        {10106, "RF"}, {10107, "LF"}, {10113, "1B"}, {10109, "DH"}};
    for (const auto& [player, position] : slots)
      order.push_back({{"player_id", player}, {"position", position}});
    call("save_lineup", {{"card",
                          {{"order", order},
                           {"rotation", {10151, 10152, 10153, 10154}},
                           {"closer", 10155},
                           {"setup", 10156}}}});
  }

  OddsSeen play_season(bool look) {
    context.session.open.reset();
    SetUp();
    add_league("preseason", 101);
    // The bench hitters are weak, so a card that bats them weakens the lineup.
    db().exec(
        "UPDATE players SET contact = 200, power = 200, eye = 200, speed = 200 "
        "WHERE id BETWEEN 10110 AND 10113");
    EXPECT_EQ(call("advance")["phase"], "regular_season");
    for (league::Id game : {1, 2, 11, 12}) play(game, 4, 3);  // days 0 and 1
    OddsSeen seen;
    if (look) seen.before_change = call("standings_odds");
    save_weak_lineup();
    seen.odds = call("standings_odds");
    seen.week = call("season_week_report", {{"fromWeek", 1}, {"toWeek", 1}});
    seen.preview = call("season_preview");
    return seen;
  }
};

// The same save and the same choices give the same odds, whatever was read on the way: the
// opening line is the one drawn as the season opened, today's follows the lineup saved.
TEST_F(StandingsOddsReads, TheOddsAreTheSameWhateverWasRead) {
  const OddsSeen read = play_season(true);
  const OddsSeen unread = play_season(false);
  ASSERT_EQ(read.odds.size(), 10u);
  EXPECT_EQ(read.odds, unread.odds);
  EXPECT_EQ(read.week["odds"], unread.week["odds"]);
  EXPECT_EQ(read.preview["projection"], unread.preview["projection"]);

  const Json& mine = read.odds[0];
  ASSERT_EQ(mine["program_id"], 101);
  EXPECT_EQ(read.before_change[0]["opening"], mine["opening"]) << "the opening line holds";
  EXPECT_LT(mine["now"]["conf_title"].get<double>(),
            read.before_change[0]["now"]["conf_title"].get<double>())
      << "today's line follows the weaker lineup";
  // The week report's line before week 1 is the opening line, its line after it today's.
  EXPECT_EQ(read.week["odds"]["before"], mine["opening"]);
  EXPECT_EQ(read.week["odds"]["after"], mine["now"]);
  EXPECT_EQ(read.preview["projection"]["conf_title"], mine["now"]["conf_title"]);
}

// The season opens on the teams as they open it: the line first read after a weaker lineup was
// saved is still the preseason's.
TEST_F(StandingsOddsReads, TheOpeningLineIsTheTeamsAsTheSeasonOpened) {
  add_league("preseason", 101);
  db().exec(
      "UPDATE players SET contact = 200, power = 200, eye = 200, speed = 200 "
      "WHERE id BETWEEN 10110 AND 10113");
  const Json preseason = call("standings_odds");
  ASSERT_EQ(call("advance")["phase"], "regular_season");
  EXPECT_EQ(count("SELECT COUNT(*) FROM opening_strengths WHERE year = 2027"), 10);
  save_weak_lineup();
  const Json opened = call("standings_odds");
  ASSERT_EQ(opened.size(), preseason.size());
  for (std::size_t i = 0; i < opened.size(); ++i)
    EXPECT_EQ(opened[i]["opening"], preseason[i]["now"]) << opened[i]["program_id"];
  EXPECT_NE(opened[0]["now"], opened[0]["opening"]) << "today's line has the weaker lineup";
}

// A save from before the season's opening strengths were kept, in the regular season with no
// odds read: once opened, its opening line is the same whether the odds are read before or
// after a weaker lineup is saved, and the week report goes by that line.
TEST_F(StandingsOddsReads, AnOlderSaveOpensOnOneLineWhateverIsReadFirst) {
  auto open_and_play = [&](bool look) {
    context.session.open.reset();
    SetUp();
    add_league("regular_season", 101);
    db().exec(
        "UPDATE players SET contact = 200, power = 200, eye = 200, speed = 200 "
        "WHERE id BETWEEN 10110 AND 10113");
    for (league::Id game : {1, 2, 11, 12}) play(game, 4, 3);
    save::upgrade_save(db());
    if (look) call("standings_odds");
    save_weak_lineup();
    OddsSeen seen;
    seen.odds = call("standings_odds");
    seen.week = call("season_week_report", {{"fromWeek", 1}, {"toWeek", 1}});
    return seen;
  };
  const OddsSeen read = open_and_play(true);
  const OddsSeen unread = open_and_play(false);
  ASSERT_EQ(read.odds.size(), 10u);
  for (std::size_t i = 0; i < read.odds.size(); ++i)
    EXPECT_EQ(read.odds[i]["opening"], unread.odds[i]["opening"]) << read.odds[i]["program_id"];
  EXPECT_EQ(read.week["odds"], unread.week["odds"]);
  EXPECT_EQ(read.week["odds"]["before"], read.odds[0]["opening"]);
}

// A save from before the odds named their strengths keeps its opening line; its current lines,
// kept whatever the strengths, are projected again.
TEST(StandingsOddsUpgrade, KeepsTheOpeningLineAndDropsTheCurrentOnes) {
  db::Connection connection = db::open_memory_save();
  db::apply_migrations(connection, 55);
  connection.exec("INSERT INTO conferences (id, name, abbrev) VALUES (1, 'One', 'C1')");
  connection.exec(
      "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, "
      "prestige, roster_limit) VALUES (7, 1, 'S', 'N', 'C', 'ST', 0, 0, 50, 35)");
  connection.exec(
      "INSERT INTO standings_odds VALUES (2027, -1, 7, 0.5, 0.25, 0.125), "
      "(2027, 12, 7, 0.75, 0.5, 0.25)");
  db::apply_migrations(connection);
  EXPECT_EQ(load_cached_odds(connection, 2027, kOpeningPlayed, std::nullopt),
            (OddsMap{{7, {0.5, 0.25, 0.125}}}));
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM standings_odds WHERE played >= 0"), 0);
}

TEST_F(StandingsOddsCmd, ADamagedFieldIsAnErrorReply) {
  add_league();
  set_rules(R"({"field":48})");
  EXPECT_EQ(refusal("standings_odds"),
            "save file is damaged: league rules: a field of 48 isn't supported");
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds"), 0);
}

}  // namespace
}  // namespace app::projection
