/*
 * Checks how a save's state is loaded from its database and turned into JSON. Each test makes a
 * fixture save, alters its rows with SQL, then loads the state and compares either the struct or
 * the JSON built from it. The tests cover the order of the keys, the step from the next unplayed
 * day to a week, and the titles filled in for a save's universe. Rows that can't be read must give
 * a damaged-save error, not a state with made-up values.
 */
#include "app/save/save_state.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;

class SaveStateTest : public ::testing::Test {
 protected:
  // The counter gives each save its own file, state-0.sqlite, state-1.sqlite and so on, so one
  // test can make several. The default program 10 is also the default home side in game() below.
  db::Connection save(const std::string& phase, std::optional<std::int64_t> program = 10) {
    return test::make_fixture_save(
        data.data() / "saves" / ("state-" + std::to_string(count++) + ".sqlite"), phase, program);
  }
  test::ScopedDataDir data;
  int count = 0;
};

// Missing runs are what mark a game as unplayed; a played one ends 1-0 for the home side.
std::string game(int id, int day, bool played, int managed = 0, int home = 10, int away = 11) {
  return league::sql(
      league::Game{.id = id,
                   .day = day,
                   .home_id = home,
                   .away_id = away,
                   .home_runs = played ? std::optional<std::int64_t>(1) : std::nullopt,
                   .away_runs = played ? std::optional<std::int64_t>(0) : std::nullopt,
                   .managed = managed != 0});
}

TEST_F(SaveStateTest, HasEveryMemberInOrder) {
  auto connection = save("regular_season");
  // Game 1 is played, so the next day is 9, the day of game 2. That day falls in week 9 / 7 + 1 =
  // 2, and the unplayed game keeps can_advance false.
  connection.exec(game(1, 0, true) + game(2, 9, false, 1) +
                  "UPDATE game SET recruiting_week = 3, signing_wave = 2, transfers_enabled = 1,"
                  " rules = '{\"promotion\":2}';");
  Json json = save::save_state_json(save::load_save_state("fixture-save", connection));
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  // The comparison includes the order, so the JSON type has to keep keys as inserted; sorted keys
  // would put can_advance first.
  EXPECT_EQ(keys, (std::vector<std::string>{"naming", "save_id", "name", "year", "phase",
                                            "user_program_id", "transfers_enabled", "next_day",
                                            "week", "can_advance", "recruiting_week",
                                            "signing_wave", "game_day", "standing", "promotion"}));
  EXPECT_EQ(json["save_id"], "fixture-save");
  EXPECT_EQ(json["name"], "Fixture Save");
  EXPECT_EQ(json["year"], 2027);
  EXPECT_EQ(json["phase"], "regular_season");
  EXPECT_EQ(json["user_program_id"], 10);
  EXPECT_EQ(json["transfers_enabled"], true);
  EXPECT_EQ(json["next_day"], 9);
  EXPECT_EQ(json["week"], 2);
  EXPECT_EQ(json["can_advance"], false);
  EXPECT_EQ(json["recruiting_week"], 3);
  EXPECT_EQ(json["signing_wave"], 2);
  // game_day points at game 2, which is managed and unplayed on the next day. Comparing the dumped
  // text fixes its key order as well.
  EXPECT_EQ(json["game_day"].dump(), R"({"game_id":2,"started":false})");
  // A member without a value stays in the object as null, which is why the key list above still
  // has it.
  EXPECT_TRUE(json["standing"].is_null());
  EXPECT_EQ(json["promotion"], 2);
  EXPECT_EQ(json["naming"]["playoff"], "National Tournament");
  EXPECT_EQ(json["naming"].size(), 13u);
}

TEST_F(SaveStateTest, WeekFollowsTheNextUnplayedDay) {
  // Days on both sides of each seven-day boundary: 13 / 7 + 1 = 2, while 14 / 7 + 1 = 3.
  const std::pair<int, int> cases[] = {{0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}};
  for (auto [day, week] : cases) {
    auto connection = save("regular_season");
    // The later game shows that the earliest unplayed day counts: for day 6 the other game is on
    // day 9, which would give week 2 instead of 1.
    connection.exec(game(1, day, false) + game(2, day + 3, false));
    auto state = save::load_save_state("s", connection);
    EXPECT_EQ(state.next_day, day);
    EXPECT_EQ(state.week, week) << "day " << day;
  }
  // -1 / 7 floored is -1, and adding 1 gives week 0; truncation would give 0 + 1 = 1, the same
  // week as day 0.
  EXPECT_EQ(save::week_of_day(-1), 0);  // floors, never truncates toward zero
}

TEST_F(SaveStateTest, AllGamesPlayedGivesNoDayOrWeek) {
  auto connection = save("regular_season");
  connection.exec(game(1, 3, true) + game(2, 4, true));
  // Both games have runs, so there is no next day to derive a week from. Both members become null,
  // not 0, because day 0 is a real day.
  Json json = save::save_state_json(save::load_save_state("s", connection));
  EXPECT_TRUE(json["next_day"].is_null());
  EXPECT_TRUE(json["week"].is_null());
  EXPECT_EQ(json["can_advance"], true);
}

TEST_F(SaveStateTest, MissingGameRowIsADamagedSave) {
  auto connection = save("preseason");
  connection.exec("DELETE FROM game;");
  try {
    save::load_save_state("s", connection);
    // FAIL returns from the test, so a load that doesn't throw can't slip through to the checks
    // that follow.
    FAIL() << "expected a damaged save";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: missing game row");
  }
  // The plain game-row reader reports the missing row as a database error instead.
  try {
    save::load_game_row(connection);
    FAIL() << "expected a database error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.kind(), AppError::Kind::Db);
  }
}

TEST_F(SaveStateTest, UnknownPhaseIsADamagedSave) {
  auto connection = save("preseason");
  // Replaces the fixture's valid phase; the message must quote the stored text so that the bad
  // value can be found.
  connection.exec("UPDATE game SET phase = 'halftime';");
  try {
    save::load_save_state("s", connection);
    FAIL() << "expected a damaged save";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: unknown phase 'halftime'");
  }
}

TEST_F(SaveStateTest, StoredNamingThatDoesNotReadIsADamagedSave) {
  auto connection = save("preseason");
  // This is well-formed JSON with a number where a title belongs, so the load has to check the
  // type and not just parse.
  connection.exec("UPDATE game SET naming = '{\"playoff\": 3}';");
  try {
    save::load_save_state("s", connection);
    FAIL() << "expected a damaged save";
  } catch (const AppError& error) {
    EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // detail after the prefix is left open.
    EXPECT_EQ(error.message().rfind("save file is damaged: ", 0), 0u) << error.message();
  }
}

TEST_F(SaveStateTest, RealWorldSaveFillsMissingTitlesFromTheRealWorldNaming) {
  // A null universe or naming stands for NULL in the column. A stored title wins over the
  // defaults, and each title it lacks comes from the defaults of the save's universe: in the
  // fourth case the playoff is the stored "Big Dance" while gold_glove is still "Gold Glove".
  struct NamingCase {
    const char* universe;
    const char* naming;
    const char* playoff;
    const char* gold_glove;
  };
  const NamingCase cases[] = {
      {"Real World 2027", nullptr, "NCAA Tournament", "Gold Glove"},
      {"Fictional D1", nullptr, "National Tournament", "Fielding Award"},
      {nullptr, nullptr, "National Tournament", "Fielding Award"},
      {"Real World 2027", R"({"playoff":"Big Dance"})", "Big Dance", "Gold Glove"},
      {"Fictional D1", R"({"playoff":"Big Dance"})", "Big Dance", "Fielding Award"},
  };
  for (const auto& c : cases) {
    auto connection = save("preseason");
    auto update = connection.prepare("UPDATE game SET universe = ?1, naming = ?2");
    // The pointer is tested first because a std::string can't be built from a null one; an empty
    // optional binds NULL.
    update.bind(1, c.universe ? std::optional<std::string>(c.universe) : std::nullopt);
    update.bind(2, c.naming ? std::optional<std::string>(c.naming) : std::nullopt);
    update.run();
    Json naming = save::save_state_json(save::load_save_state("s", connection))["naming"];
    EXPECT_EQ(naming["playoff"], c.playoff) << (c.universe ? c.universe : "null");
    EXPECT_EQ(naming["gold_glove"], c.gold_glove) << (c.universe ? c.universe : "null");
  }
}

}  // namespace
}  // namespace app
