// The berth marks once the regular season is over: every row of a race is in or out, the same
// programs the conference tournament seeds; and once the season is closed each row says how the
// program's season ended.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/season/brackets_store.hpp"
#include "app/season/open_postseason_step.hpp"
#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;
using Ids = std::set<std::int64_t>;

// Conference 1 of five programs (four berths). 102 and 103 win their conference games, 101 goes
// 1-1; 104 and 105 are level at 0-1 with no game left, so their places come from the tie-break
// alone: the overall share (105 beat 201) without promotion, the RPI with it.
class FinishedRace : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 5);
    add_conference(2, 4);
    set_game_row("regular_season");
    add_game(1, 1, 101, 104, 5, 1, true);
    add_game(2, 1, 102, 105, 5, 1, true);
    add_game(3, 2, 103, 101, 5, 1, true);
    add_game(4, 3, 105, 201, 5, 1);
    add_game(5, 4, 202, 104, 5, 1);
  }
  Json race() {
    for (const Json& table : call("standings"))
      if (table["conference_id"] == 1) return table;
    ADD_FAILURE() << "no table 1";
    return Json();
  }
  static Ids with_berth(const Json& table, const char* state) {
    Ids ids;
    for (const Json& row : table["rows"])
      if (row["berth"] == state) ids.insert(row["program_id"].get<std::int64_t>());
    return ids;
  }
  // The programs of conference 1's tournament, as the postseason's opening seeds it.
  Ids seeded() {
    db::Transaction transaction(db());
    season::open_postseason(transaction, 2027);
    transaction.commit();
    Ids ids;
    for (const season::Bracket& bracket : season::load_brackets(db(), 2027))
      if (bracket.stage == "conference" && bracket.number / 10 == 1)
        for (std::int64_t id : season::load_bracket_teams(db(), bracket.id)) ids.insert(id);
    return ids;
  }
};

TEST_F(FinishedRace, EveryRowIsInOrOutAsTheTournamentIsSeeded) {
  for (const char* rules : {R"({"promotion":0})", R"({"promotion":1})"}) {
    SCOPED_TRACE(rules);
    context.session.open.reset();
    SetUp();
    set_rules(rules);
    const Json table = race();
    ASSERT_EQ(table["berths"], 4);
    EXPECT_EQ(table["rows"][3]["conf_l"], table["rows"][4]["conf_l"]) << "level at the cut";
    const Ids clinched = with_berth(table, "clinched");
    EXPECT_EQ(clinched.size(), 4u);
    EXPECT_EQ(with_berth(table, "out").size(), 1u);
    EXPECT_TRUE(with_berth(table, "alive").empty());
    EXPECT_EQ(table["rows"][4]["berth"], "out") << "the last row is below the cut";

    const Ids field = seeded();
    EXPECT_EQ(clinched, field);
    db().exec("UPDATE game SET phase = 'postseason'");
    EXPECT_EQ(with_berth(race(), "clinched"), field) << "the marks hold in the postseason";
  }
}

TEST_F(FinishedRace, UntilTheRegularSeasonIsPlayedNoRaceIsDecided) {
  struct Case {
    const char* label;
    const char* change;
    std::size_t alive;
  };
  for (const Case& c : {Case{"a game of the other conference left",
                             "INSERT INTO games (year, day, stage, conference, home_id, away_id) "
                             "VALUES (2027, 5, 'regular', 0, 203, 204)",
                             2},
                        Case{"no game yet", "DELETE FROM games", 5}}) {
    SCOPED_TRACE(c.label);
    context.session.open.reset();
    SetUp();
    db().exec(c.change);
    EXPECT_EQ(with_berth(race(), "alive").size(), c.alive);
  }
}

TEST_F(FinishedRace, AClosedSeasonSaysHowEachEnded) {
  const Json open = race();
  for (const Json& row : open["rows"]) EXPECT_TRUE(row["finish"].is_null()) << "still open";
  const std::pair<std::int64_t, const char*> finishes[] = {
      {101, "conference"}, {102, "champion"}, {103, "regional"}, {104, "none"}, {105, "Finals"}};
  for (std::int64_t place = 1; const auto& [program, finish] : finishes)
    build().add(league::Season{
        .program_id = program, .conf_rank = place++, .finish = finish, .conference_id = 1});
  db().exec("UPDATE game SET phase = 'postseason_wrap'");
  const Json closed = race();
  std::map<std::int64_t, std::string> shown;
  for (const Json& row : closed["rows"])
    shown[row["program_id"].get<std::int64_t>()] = row["finish"].get<std::string>();
  EXPECT_EQ(
      shown,
      (std::map<std::int64_t, std::string>{
          {101, "conference"}, {102, "champion"}, {103, "regional"}, {104, "none"}, {105, "none"}}))
      << "a stored text that names no finish reads as none";
}

}  // namespace
}  // namespace app::results
