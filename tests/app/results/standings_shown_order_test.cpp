// The order the standings show at the two ends of a season: before a conference's first game
// it is the preseason poll's, and once the regular season is over it is the places that season
// left, whatever the postseason adds to the records.
#include <gtest/gtest.h>

#include <map>

#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;
using Ids = std::vector<std::int64_t>;

class ShownOrder : public test::ResultsSave {
 protected:
  Json table(std::int64_t conference) {
    for (const Json& entry : call("standings"))
      if (entry["conference_id"] == conference) return entry;
    ADD_FAILURE() << "no table " << conference;
    return Json();
  }
  static Ids order(const Json& table) {
    Ids ids;
    for (const Json& row : table["rows"]) ids.push_back(row["program_id"]);
    return ids;
  }
  static Json row_of(const Json& table, std::int64_t program) {
    for (const Json& row : table["rows"])
      if (row["program_id"] == program) return row;
    ADD_FAILURE() << "no row " << program;
    return Json();
  }
  static double share(const Json& row) {
    return row["w"].get<double>() / (row["w"].get<double>() + row["l"].get<double>());
  }
  void add_poll(std::initializer_list<std::pair<std::int64_t, std::int64_t>> ranks) {
    for (const auto& [program, rank] : ranks)
      build().add(league::PreseasonRank{.program_id = program, .rank = rank});
  }
};

// Two tiers of four. In the lower tier 101 and 102 both go 1-0 in conference play; 101 is 2-0
// overall with a win over 201, the upper tier's leader, and 102 1-1 after a loss to 204.
class AfterTheRegularSeason : public ShownOrder {
 protected:
  void SetUp() override {
    ShownOrder::SetUp();
    add_conference(1, 4);
    add_conference(2, 4);
    db().exec("UPDATE conferences SET tier = 3 - id");
    set_game_row("postseason");
    add_game(1, 1, 101, 103, 5, 1, true);
    add_game(2, 1, 102, 104, 5, 1, true);
    add_game(3, 2, 201, 101, 1, 5);
    add_game(4, 3, 201, 202, 5, 1, true);
    add_game(5, 4, 201, 203, 5, 1, true);
    add_game(6, 5, 204, 102, 5, 1);
  }
  // 102 wins three postseason games against 201 and 101 loses two to 202: both the overall
  // share and the RPI of the whole year now favour 102.
  void play_postseason() {
    for (int i = 0; i < 3; ++i) add_game(10 + i, 60 + i, 201, 102, 1, 5, false, "regional");
    for (int i = 0; i < 2; ++i) add_game(20 + i, 60 + i, 202, 101, 5, 1, false, "regional");
  }
};

TEST_F(AfterTheRegularSeason, ThePostseasonMovesNoOne) {
  struct Case {
    const char* rules;
    const char* key;  // what decides between 101 and 102 at level conference shares
  };
  for (const Case& c :
       {Case{R"({"promotion":0})", "overall share"}, Case{R"({"promotion":1})", "RPI"}}) {
    SCOPED_TRACE(c.key);
    context.session.open.reset();
    SetUp();
    set_rules(c.rules);
    const Json regular = table(1);
    ASSERT_EQ(order(regular), (Ids{101, 102, 103, 104})) << "the regular season's order";

    play_postseason();
    const Json after = table(1);
    const Json first = row_of(after, 101), second = row_of(after, 102);
    ASSERT_LT(share(first), share(second)) << "the records count the postseason";
    ASSERT_LT(first["rpi"].get<double>(), second["rpi"].get<double>());
    EXPECT_EQ(order(after), (Ids{101, 102, 103, 104}));
  }
}

TEST_F(AfterTheRegularSeason, TheMarksFollowTheRegularSeasonLeader) {
  set_rules(R"({"promotion":1})");
  play_postseason();
  const Json lower = table(1);
  EXPECT_EQ(lower["up"], 1);
  EXPECT_EQ(lower["rows"][0]["program_id"], 101) << "the one program marked to go up";
}

TEST_F(AfterTheRegularSeason, StoredPlacesAreShownOnceTheSeasonIsClosed) {
  set_rules(R"({"promotion":1})");
  play_postseason();
  db().exec("UPDATE game SET phase = 'postseason_wrap'");
  // Places as a save of an earlier build stored them; the promotions and the history read these.
  const std::pair<std::int64_t, std::int64_t> places[] = {{101, 2}, {102, 1}, {103, 4}, {104, 3},
                                                          {201, 1}, {202, 2}, {203, 3}, {204, 4}};
  for (const auto& [program, place] : places)
    build().add(
        league::Season{.program_id = program, .conf_rank = place, .conference_id = program / 100});
  EXPECT_EQ(order(table(1)), (Ids{102, 101, 104, 103}));
  EXPECT_EQ(order(table(2)), (Ids{201, 202, 203, 204}));
}

// Beside the places stands the RPI that set them: the regular season's, however far the
// postseason has gone and once the places are stored; the year's RPI stays the national figure.
TEST_F(AfterTheRegularSeason, TheRowsShowTheRegularSeasonRpiThatSetThePlaces) {
  set_rules(R"({"promotion":1})");
  const Json regular = table(1);
  std::map<std::int64_t, Json> regular_ranks;
  for (const Json& row : regular["rows"]) {
    EXPECT_EQ(row.at("regular_rpi_rank"), row["rpi_rank"]) << "no postseason game yet";
    regular_ranks[row["program_id"].get<std::int64_t>()] = row["rpi_rank"];
  }
  ASSERT_LT(regular_ranks[101], regular_ranks[102]) << "the tie-break of the level pair";

  play_postseason();
  const auto expect_regular_ranks = [&](const Json& shown) {
    ASSERT_EQ(order(shown), (Ids{101, 102, 103, 104}));
    for (const Json& row : shown["rows"])
      EXPECT_EQ(row.at("regular_rpi_rank"), regular_ranks[row["program_id"].get<std::int64_t>()])
          << row["program_id"];
    EXPECT_GT(row_of(shown, 101)["rpi_rank"], row_of(shown, 102)["rpi_rank"])
        << "the year's RPI, postseason included";
  };
  {
    SCOPED_TRACE("in the postseason");
    expect_regular_ranks(table(1));
  }
  db().exec("UPDATE game SET phase = 'postseason_wrap'");
  for (std::int64_t place = 1; std::int64_t program : {101, 102, 103, 104})
    build().add(league::Season{.program_id = program, .conf_rank = place++, .conference_id = 1});
  {
    SCOPED_TRACE("with the places stored");
    expect_regular_ranks(table(1));
  }
}

TEST_F(AfterTheRegularSeason, WhileTheRegularSeasonRunsItsRpiIsTheYearsAlone) {
  add_game(30, 6, 103, 104, {}, {}, true);
  const Json running = table(1);
  ASSERT_EQ(running["rows"].size(), 4u);
  for (const Json& row : running["rows"]) {
    EXPECT_FALSE(row["rpi_rank"].is_null());
    EXPECT_TRUE(row.at("regular_rpi_rank").is_null()) << row["program_id"];
  }
}

TEST_F(AfterTheRegularSeason, ATableFollowsTheConferenceItWasPlayedIn) {
  set_rules(R"({"promotion":1})");
  play_postseason();
  db().exec("UPDATE game SET phase = 'program_investment'");
  const std::pair<std::int64_t, std::int64_t> places[] = {{101, 1}, {102, 2}, {103, 3}, {104, 4},
                                                          {201, 1}, {202, 2}, {203, 3}, {204, 4}};
  for (const auto& [program, place] : places)
    build().add(
        league::Season{.program_id = program, .conf_rank = place, .conference_id = program / 100});
  // The moves are carried out: 101 goes up and 204 down.
  db().exec("UPDATE programs SET conference_id = 2 WHERE id = 101");
  db().exec("UPDATE programs SET conference_id = 1 WHERE id = 204");
  EXPECT_EQ(order(table(1)), (Ids{101, 102, 103, 104}));
  EXPECT_EQ(order(table(2)), (Ids{201, 202, 203, 204}));
}

class BeforeTheFirstGame : public ShownOrder {
 protected:
  void SetUp() override {
    ShownOrder::SetUp();
    add_conference(1, 5);
    add_conference(2, 4);
    set_game_row("preseason");
    // 106 joined after the poll was taken.
    build().add(league::Program{.id = 106, .conference_id = 1, .school = "School 106"});
    add_poll(
        {{105, 1}, {202, 2}, {103, 3}, {201, 4}, {101, 5}, {104, 6}, {204, 7}, {102, 8}, {203, 9}});
    add_game(1, 10, 102, 104, {}, {}, true);
    add_game(2, 10, 201, 202, {}, {}, true);
  }
};

TEST_F(BeforeTheFirstGame, TablesComeInThePreseasonPicks) {
  const Json first = table(1);
  EXPECT_EQ(order(first), (Ids{105, 103, 101, 104, 102, 106}));
  EXPECT_EQ(first["berths"], 4);
  EXPECT_EQ(row_of(first, 105)["berth"], "alive") << "the favourite is above the cut, not out";
  EXPECT_EQ(order(table(2)), (Ids{202, 201, 204, 203}));
}

TEST_F(BeforeTheFirstGame, AConferenceLeavesThePicksWithItsFirstGame) {
  db().exec("UPDATE games SET home_runs = 5, away_runs = 1 WHERE id = 1");
  // 102 leads by its win, 104 follows by its RPI rank, the rest by program id as the sort has it.
  EXPECT_EQ(order(table(1)), (Ids{102, 104, 101, 103, 105, 106}));
  EXPECT_EQ(order(table(2)), (Ids{202, 201, 204, 203})) << "conference 2 has not played";
}

TEST_F(BeforeTheFirstGame, WithoutAPollTheRowsStayInProgramOrder) {
  db().exec("DELETE FROM preseason_rankings");
  EXPECT_EQ(order(table(1)), (Ids{101, 102, 103, 104, 105, 106}));
}

}  // namespace
}  // namespace app::results
