// standings_odds and its cache: when it projects, what it stores, and what the cache keeps.
#include <gtest/gtest.h>

#include "app/projection/standings_odds_store.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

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
  store_cached_odds(db(), 2026, 7, odds);
  store_cached_odds(db(), 2027, kOpeningPlayed, odds);
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds WHERE year = 2026"), 0);
  for (std::int64_t played : {10, 24, 40}) store_cached_odds(db(), 2027, played, odds);
  EXPECT_EQ(stored_counts(2027), (std::vector<std::int64_t>{-1, 24, 40}));
  EXPECT_EQ(load_cached_odds(db(), 2027, 40), odds);
  EXPECT_TRUE(load_cached_odds(db(), 2027, 10).empty());
  store_cached_odds(db(), 2028, 0, odds);
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds WHERE year < 2028"), 0);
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
