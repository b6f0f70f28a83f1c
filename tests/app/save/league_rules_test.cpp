/*
 * Checks how the `league_rules` command reads the rules kept as JSON text in the save's `game`
 * row: left as the fixture made them, stored, unreadable, or with no save open. Setup makes a save
 * and puts its connection straight into the session, so no `open_save` runs and the tests change
 * the row through the session's connection. They then compare the reply and, for the two refusals,
 * what the app's log holds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/save/rules_store.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

class LeagueRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::make_fixture_save(path());
    std::lock_guard lock(context.session.mutex);
    context.session.open.emplace("rules", db::open_save_db(path().string()));
  }
  std::filesystem::path path() const { return data.data() / "saves" / "rules.sqlite"; }
  // Usable only while a save is open, since it dereferences the session's optional without a
  // check.
  db::Connection& connection() { return context.session.open->connection; }
  dispatch::Reply ask() { return dispatch::invoke(context, "league_rules", Json::object()); }
  // A log file that isn't there reads as an empty string, so a comparison with "" also holds when
  // nothing was ever logged.
  std::string log() {
    std::ifstream in(data.logs() / "app.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  test::ScopedDataDir data;
  AppContext context;
};

TEST_F(LeagueRulesTest, NullRulesAnswerTheDefaultsInKeyOrder) {
  dispatch::Reply reply = ask();
  ASSERT_TRUE(reply.ok) << reply.error;
  // Comparing the dumped text pins the order of the keys as well as their values.
  EXPECT_EQ(
      reply.value.dump(),
      R"({"field":64,"automatic_bids":true,"conference_tournaments":"standard","hosting_standards":true,)"
      R"("conference_weekends":10,"midweek_games":true,"coach_firing":true,"conference_invites":true,)"
      R"("promotion":0})");
}

TEST_F(LeagueRulesTest, StoredRulesAreCompactAndReadBack) {
  engine::Rules rules;
  // Each value differs from its default (64, `standard`, 0), so a reply that ignored the stored
  // text would fail.
  rules.field = 16;
  rules.conference_tournaments = engine::ConferenceTournaments::FourTeam;
  rules.promotion = 2;
  {
    db::Transaction transaction(connection());
    save::store_rules(transaction, rules);
    transaction.commit();
  }
  auto stored = connection().prepare("SELECT rules FROM game");
  ASSERT_TRUE(stored.step());
  EXPECT_EQ(stored.column_text(0), engine::serialize_rules(rules));
  EXPECT_EQ(save::load_rules(connection()), rules);
  dispatch::Reply reply = ask();
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["field"], 16);
  EXPECT_EQ(reply.value["conference_tournaments"], "four_team");
  EXPECT_EQ(reply.value["promotion"], 2);
}

TEST_F(LeagueRulesTest, UnreadableRulesAreADamagedSaveThatIsLoggedAndKept) {
  const char* stored = R"({"conference_tournaments":"Four_Team"})";
  connection().prepare("UPDATE game SET rules = ?1").bind(1, stored).run();
  // Column 37 is the closing quote of the value: the brace is column 1, the quoted key 2 to 25,
  // the colon 26 and the quoted `Four_Team` 27 to 37.
  const std::string expected =
      "save file is damaged: league rules: unknown variant `Four_Team`, expected one of "
      "`standard`, `four_team`,"
      " `none` at line 1 column 37";
  dispatch::Reply reply = ask();
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, expected);
  EXPECT_NE(log().find("] " + expected + "\n"), std::string::npos) << log();
  // Nothing is repaired: the text stays and the next read fails the same way.
  auto text = connection().prepare("SELECT rules FROM game");
  ASSERT_TRUE(text.step());
  EXPECT_EQ(text.column_text(0), stored);
  EXPECT_EQ(ask().error, expected);
}

TEST_F(LeagueRulesTest, NoSaveOpenIsRefusedWithoutALogLine) {
  {
    std::lock_guard lock(context.session.mutex);
    context.session.open.reset();
  }
  dispatch::Reply reply = ask();
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "no save is open");
  EXPECT_EQ(log(), "");
}

}  // namespace
}  // namespace app
