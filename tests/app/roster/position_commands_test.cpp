// relist_player, position_board and release_player through the dispatcher: the moves and their
// record of the original position, the refusals in order, and what a release leaves behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/roster/program_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::roster {
namespace {

namespace league = test::league;
using test::rated;

// Tests that loop over the phases skip the one in which the command is allowed, by comparing with
// these same strings.
constexpr const char* kPhases[] = {"preseason",       "regular_season",     "postseason",
                                   "postseason_wrap", "program_investment", "roster_attrition",
                                   "recruiting",      "class_rankings",     "development"};

// Program 1 is the player's: catcher 1, shortstop 2, starter 3, designated hitter 4, reliever 7,
// signee 5 (class of 2027), shortstop 6 whom a training pick has touched; player 20 plays for
// program 2 and recruit 21 for nobody yet.
class PositionCommands : public ::testing::Test {
 protected:
  // Runs before each test on a fresh context, so moves and releases in one test can't reach
  // another. A failed assertion here also keeps the test body from running.
  void SetUp() override {
    db::Connection& connection = test::open_program_save(context, "preseason", 1);
    test::LeagueBuilder builder(connection);
    builder.add(league::Coach{1, 1, "Hal", "Hunt", "head", 50, {}, 50, 50});
    league::Player catcher = rated(1, 1, "C", 500);
    catcher.first_name = "Ada";
    catcher.last_name = "Ames";
    // The other ratings stay at 500, so this glove makes him better at catcher than elsewhere,
    // which the board test relies on.
    catcher.c_glove = 800;
    catcher.potential = "B+";
    builder.add(catcher);
    builder.add({rated(2, 1, "SS", 550), rated(3, 1, "SP", 600), rated(4, 1, "DH", 400),
                 rated(7, 1, "RP", 450), rated(6, 1, "SS", 450), rated(20, 2, "SS", 500)});
    league::Player signee = rated(5, 1, "SS", 700);
    // A player whose high school class equals the save's year is a signee: he belongs to the
    // program but isn't on the board and can't be moved yet.
    signee.hs_class = test::kSaveYear;
    builder.add(signee);
    league::Player recruit = rated(21, 1, "SS", 500);
    recruit.status = "recruit";
    builder.add(recruit);
    // Training goes through the real command, so player 6 carries exactly the record that
    // relisting looks for. It has to happen while the save is in the preseason, before a test
    // changes the phase.
    ASSERT_TRUE(ask("train", {{"playerId", 6}, {"rating", 0}}).ok);
  }
  // Writes the phase straight into the single game row, without the work of advancing through the
  // season, so the players stay as SetUp left them.
  void set_phase(const std::string& phase) { db().exec("UPDATE game SET phase = '" + phase + "'"); }
  dispatch::Reply ask(const char* command, const Json& args = Json::object()) {
    return test::ask(context, command, args);
  }
  dispatch::Reply relist(std::int64_t player, const char* position) {
    return ask("relist_player", {{"playerId", player}, {"position", position}});
  }
  db::Connection& db() { return context.session.open->connection; }
  std::string listed(std::int64_t player) {
    return test::query_text(db(), "SELECT position FROM players WHERE id = ?1", player);
  }
  std::int64_t changes() { return db().query_int("SELECT COUNT(*) FROM position_changes"); }
  // The result points into the board passed in, so that board must outlive it. Passing a temporary
  // is fine only for a comparison with nullptr, as the release test does.
  static const Json* row_of(const Json& board, std::int64_t id) {
    for (const Json& row : board)
      if (row["id"] == id) return &row;
    return nullptr;
  }
  AppContext context;
};

TEST_F(PositionCommands, AMoveRecordsWhereHeStartedUntilHeIsBackThere) {
  struct Step {
    const char* to;
    std::int64_t rows;
  };
  // The first move from C writes a row, the second keeps that row with C as the origin instead of
  // 1B, and the return to C deletes it.
  for (const Step& step : {Step{"1B", 1}, Step{"2B", 1}, Step{"C", 0}}) {
    const dispatch::Reply reply = relist(1, step.to);
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(listed(1), step.to);
    EXPECT_EQ(changes(), step.rows) << step.to;
    if (step.rows == 1) {
      EXPECT_EQ(test::query_text(db(),
                                 "SELECT from_position FROM position_changes WHERE "
                                 "player_id = ?1 AND year = 2027",
                                 1),
                "C");
    }
    // A successful move answers with the updated board, so the new listing can be read from the
    // reply itself.
    const Json* row = row_of(reply.value, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)["listed"], step.to);
    EXPECT_EQ((*row)["original"], "C");
  }
  // A starter may become a reliever, and a designated hitter may take a fielding position, even
  // catcher.
  ASSERT_TRUE(relist(3, "RP").ok);
  ASSERT_TRUE(relist(4, "C").ok);
  EXPECT_EQ(listed(3), "RP");
  EXPECT_EQ(listed(4), "C");
}

TEST_F(PositionCommands, RefusalsInOrderWriteNothing) {
  struct Case {
    const char* label;
    std::int64_t player;
    const char* position;
    const char* error;
  };
  // Each case fails for one reason, and the whole table runs in the preseason so the phase never
  // interferes. The last case shows that the training check comes before the shortcut for a
  // player's own position: player 6 is refused even at SS.
  const Case cases[] = {
      {"unknown code", 1, "XX", "no such position"},
      {"another program's player", 20, "1B", "that player isn't on your roster"},
      {"a recruit", 21, "1B", "that player isn't on your roster"},
      {"unknown player", 999, "1B", "that player isn't on your roster"},
      {"a signee", 5, "1B", "signees arrive next season"},
      {"pitcher to the field", 3, "C", "pitchers move between SP and RP"},
      {"hitter to the mound", 2, "SP", "hitters can't move to the mound"},
      {"trained player", 6, "2B", "he's already been trained at his position this preseason"},
      {"trained, same spot", 6, "SS", "he's already been trained at his position this preseason"},
  };
  for (const Case& c : cases) {
    const std::string before = listed(c.player);
    EXPECT_EQ(relist(c.player, c.position).error, c.error) << c.label;
    EXPECT_EQ(listed(c.player), before) << c.label;
    EXPECT_EQ(changes(), 0) << c.label;
  }
  // Player 2 is already at SS and untrained, so the call succeeds without a row and still returns
  // the same board as position_board.
  const dispatch::Reply same = relist(2, "SS");
  ASSERT_TRUE(same.ok) << same.error;
  EXPECT_EQ(changes(), 0) << "his own position writes nothing";
  EXPECT_EQ(same.value, ask("position_board").value);
}

TEST_F(PositionCommands, OnlyThePreseasonMovesPlayersWhileTheBoardAnswersAlways) {
  for (const std::string name : kPhases) {
    set_phase(name);
    EXPECT_TRUE(ask("position_board").ok) << name;
    // The code is checked before the phase: an unknown position gets the same refusal in all nine
    // phases.
    EXPECT_EQ(relist(1, "XX").error, "no such position") << name;
    // In the preseason the move to 1B would succeed, so the refusal below applies to the other
    // eight phases.
    if (name == "preseason") continue;
    EXPECT_EQ(relist(1, "1B").error, "positions change in the preseason") << name;
    EXPECT_EQ(listed(1), "C") << name;
  }
}

TEST_F(PositionCommands, TheBoardListsTheRosterBySideWithoutSignees) {
  const dispatch::Reply reply = ask("position_board");
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& board = reply.value;
  std::vector<std::int64_t> ids;
  for (const Json& row : board) ids.push_back(row["id"]);
  // C is 1; SS has 2 at 550 before 6 at 450; then DH 4, SP 3 and RP 7. Signee 5, recruit 21 and
  // player 20 of the other program are left out.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 6, 4, 3, 7})) << "by position code, then overall";
  const Json& catcher = *row_of(board, 1);
  std::vector<std::string> keys;
  for (const auto& item : catcher.items()) keys.push_back(item.key());
  // Compares the keys as a list, so their order in the reply is fixed along with their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "class", "potential", "listed",
                                            "original", "ovr_at", "trained"}));
  EXPECT_EQ(catcher["name"], "Ada Ames");
  EXPECT_EQ(catcher["class"], "FR");
  EXPECT_EQ(catcher["potential"], "B+");
  // A hitter has one overall for each of nine positions, with catcher first and DH last; a pitcher
  // has only two, for SP and RP.
  ASSERT_EQ(catcher["ovr_at"].size(), 9u);
  EXPECT_GT(catcher["ovr_at"][0], catcher["ovr_at"][1]) << "his glove counts behind the plate";
  // Ratings are stored in tenths, so 400 throughout shows as 40 and the starter's 600 as 60.
  EXPECT_EQ((*row_of(board, 4))["ovr_at"][8], 40) << "DH";
  EXPECT_EQ((*row_of(board, 3))["ovr_at"], Json({60, 60}));
  for (const Json& row : board) EXPECT_EQ(row["trained"], row["id"] == 6) << row["id"];
}

TEST_F(PositionCommands, ReleasingOnlyInRosterTurnover) {
  for (const std::string name : kPhases) {
    if (name == "roster_attrition") continue;
    set_phase(name);
    EXPECT_EQ(ask("release_player", {{"playerId", 2}}).error,
              "players can only be released during roster turnover")
        << name;
  }
  // Checked once after the loop: none of the eight refused calls released anybody.
  EXPECT_EQ(db().query_int("SELECT COUNT(*) FROM players WHERE status = 'departed'"), 0);

  set_phase("roster_attrition");
  const dispatch::Reply released = ask("release_player", {{"playerId", 2}});
  ASSERT_TRUE(released.ok) << released.error;
  EXPECT_TRUE(released.value.is_null());
  // A release changes the status only. He stays tied to program 1 and keeps his ratings, here
  // contact 550.
  EXPECT_EQ(db().query_int("SELECT COUNT(*) FROM players WHERE id = 2 AND status = 'departed' "
                           "AND program_id = 1 AND contact = 550"),
            1)
      << "he keeps his row";
  EXPECT_EQ(row_of(ask("position_board").value, 2), nullptr);
  // Program 1 had seven players besides the recruit, so six remain. Unlike the board, the roster
  // command includes the signee.
  EXPECT_EQ(ask("roster", {{"programId", 1}}).value["players"].size(), 6u)
      << "five left, with the signee";

  // Player 2 is now departed, so a second release is refused like one for a stranger, a recruit or
  // an unknown id.
  for (std::int64_t player : {2, 20, 21, 999})
    EXPECT_EQ(ask("release_player", {{"playerId", player}}).error,
              "that player isn't on your roster")
        << player;
  EXPECT_EQ(db().query_int("SELECT COUNT(*) FROM players WHERE status = 'departed'"), 1);
}

TEST(PositionCommandsFrame, NeedAProgram) {
  AppContext context;
  test::open_program_save(context, "roster_attrition");
  test::LeagueBuilder(context.session.open->connection).add(rated(2, 1, "SS", 500));
  // Without a program no player can be on the user's roster, so release gives this refusal,
  // whereas the other two commands ask for a program to be chosen.
  EXPECT_EQ(test::ask(context, "release_player", {{"playerId", 2}}).error,
            "that player isn't on your roster");
  EXPECT_EQ(test::ask(context, "position_board").error, "choose a program first");
  // Relisting needs the preseason; moving there first leaves the absent program as the reason for
  // the refusal.
  context.session.open->connection.exec("UPDATE game SET phase = 'preseason'");
  EXPECT_EQ(test::ask(context, "relist_player", {{"playerId", 2}, {"position", "1B"}}).error,
            "choose a program first");
  // A context with no save opened. One set of arguments serves all three commands, since each
  // stops before it needs them.
  AppContext none;
  for (const char* command : {"position_board", "relist_player", "release_player"})
    EXPECT_EQ(test::ask(none, command, {{"playerId", 2}, {"position", "1B"}}).error,
              "no save is open");
}

TEST(PositionCommandsLog, RefusalsAreNotLoggedButADamagedSaveIs) {
  // Sends the log to a directory of this test's own, so the check that no log file exists isn't
  // upset by other runs.
  test::ScopedDataDir data;
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "preseason", 1);
  test::LeagueBuilder builder(connection);
  builder.add(rated(1, 1, "SP", 500));
  EXPECT_EQ(test::ask(context, "relist_player", {{"playerId", 1}, {"position", "C"}}).error,
            "pitchers move between SP and RP");
  EXPECT_EQ(test::ask(context, "release_player", {{"playerId", 1}}).error,
            "players can only be released during roster turnover");
  EXPECT_EQ(test::ask(context, "save_lineup",
                      {{"card", {{"order", Json::array()}, {"rotation", Json::array()}}}})
                .error,
            "a lineup needs nine hitters");
  // Must come before the damaged player is added, because that failure writes the log file. Three
  // refusals from different commands haven't even created it.
  EXPECT_FALSE(std::filesystem::exists(data.logs() / "app.log"));

  // XX is stored as the player's current position. The request below asks for the valid C, so the
  // error comes from reading the save and not from the argument.
  builder.add(rated(2, 1, "XX", 500));

  EXPECT_EQ(test::ask(context, "relist_player", {{"playerId", 2}, {"position", "C"}}).error,
            "save file is damaged: unknown position: XX");
  std::ifstream in(data.logs() / "app.log");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("unknown position: XX"), std::string::npos) << log.str();
}

}  // namespace
}  // namespace app::roster
