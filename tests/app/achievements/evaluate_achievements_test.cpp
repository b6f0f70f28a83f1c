/*
 * Runs the achievement evaluation against an in-memory save and a scoped data folder, and checks
 * what it queues, writes and logs. Most cases insert rows that meet known conditions, call
 * evaluate_achievements, then compare the save's unlocks with the earned record on disk. That
 * record decides what counts as new, so the cases also cover it being complete, damaged, oversized
 * or impossible to write. A statement counter shows when the save is not queried at all. The last
 * cases go through the command dispatcher and look at the replies instead.
 */
#include "app/achievements/evaluate_achievements.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/achievements/achievement_table.hpp"
#include "app/achievements/achievements_file.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "tests/app/achievements/achievement_rows.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

// Keeps the queue's order, so comparing the result checks the order of the unlocks as well as
// which ones are there.
std::vector<std::string> ids_of(const std::vector<Unlock>& unlocks) {
  std::vector<std::string> ids;
  for (const auto& unlock : unlocks) ids.push_back(unlock.id);
  return ids;
}

// Counts the statements SQLite starts on a connection.
class StatementCounter {
 public:
  // SQLite keeps the `this` pointer and holds one trace callback per connection. The counter must
  // therefore stay where it was built, end before the connection closes, and not overlap another
  // counter on the same connection.
  explicit StatementCounter(sqlite3* db) : db_(db) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementCounter::on_statement, this);
  }
  // An empty event mask turns tracing off, so later statements don't call back into a destroyed
  // counter.
  ~StatementCounter() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  int count() const { return count_; }

 private:
  static int on_statement(unsigned, void* self, void*, void*) {
    ++static_cast<StatementCounter*>(self)->count_;
    return 0;
  }
  sqlite3* db_;
  int count_ = 0;
};

class EvaluateAchievements : public ::testing::Test {
 protected:
  fs::path file() const { return dir.data() / "achievements.json"; }
  void write_file(const std::string& text) {
    fs::create_directories(dir.data());
    platform::replace_file_atomically(file(), text);
  }
  // The fallback is not valid JSON, so an absent file fails both a text comparison and a parse.
  std::string read_file() const { return platform::read_text_file(file()).value_or("<missing>"); }
  std::string log() const { return platform::read_text_file(dir.logs() / "app.log").value_or(""); }

  test::ScopedDataDir dir;
  OpenSave save{"career", test::make_achievement_save()};
};

TEST_F(EvaluateAchievements, NewlyMetAreStampedTogetherWrittenAndQueuedInTableOrder) {
  // One signing meets two conditions: the only class added ranks first, which is also within the
  // top ten. The win is inserted last yet expected first, since the queue follows the table and
  // not the order of the rows.
  save.connection.exec(test::signing_sql(100, 1, test::kYear, "3", "1") +
                       test::wins_sql(1, test::kYear, 1));
  // Reading the clock on both sides of the call bounds the stamp without needing a fixed clock.
  const auto before = platform::unix_seconds_now();
  achievements::evaluate_achievements(save);
  const auto after = platform::unix_seconds_now();

  ASSERT_EQ(ids_of(save.unlocks),
            (std::vector<std::string>{"first_win", "top10_class", "top_class"}));
  const auto stamp = save.unlocks[0].unlocked.value();
  EXPECT_GE(stamp, static_cast<std::int64_t>(before));
  EXPECT_LE(stamp, static_cast<std::int64_t>(after));
  for (const auto& unlock : save.unlocks) EXPECT_EQ(unlock.unlocked, stamp);
  EXPECT_EQ(save.unlocks[1].name, "Top Ten Class");
  EXPECT_EQ(save.unlocks[1].description, "Sign a top-10 class");

  const std::string s = std::to_string(stamp);
  EXPECT_EQ(read_file(), "{\n  \"first_win\": " + s + ",\n  \"top10_class\": " + s +
                             ",\n  \"top_class\": " + s + "\n}");
}

TEST_F(EvaluateAchievements, EarnedOnesKeepTheirTimeAndNothingNewWritesNothing) {
  // Kept on one line on purpose: the game writes its record indented, so even a rewrite with the
  // same entries would change the text and be noticed.
  const std::string earned = "{\"zz_retired\": 3, \"first_win\": 7}";
  write_file(earned);
  save.connection.exec(test::wins_sql(1, test::kYear, 1));
  achievements::evaluate_achievements(save);
  EXPECT_TRUE(save.unlocks.empty());
  EXPECT_EQ(read_file(), earned);

  // A new one is added beside them; the foreign key stays.
  save.connection.exec(test::evaluations_sql(1, 1, 2029, 1, 0, 10, "fired"));
  // The win still meets its condition here, but its id is already in the file, so only the firing
  // is queued.
  achievements::evaluate_achievements(save);
  ASSERT_EQ(ids_of(save.unlocks), std::vector<std::string>{"fired"});
  auto record = nlohmann::json::parse(read_file());
  EXPECT_EQ(record["first_win"], 7);
  EXPECT_EQ(record["zz_retired"], 3);
  EXPECT_EQ(record["fired"], save.unlocks[0].unlocked.value());
}

TEST_F(EvaluateAchievements, WithAllEarnedRunsNoQuery) {
  nlohmann::json record = nlohmann::json::object();
  for (const auto& a : achievements::kAchievements) record[std::string(a.id)] = 1;
  write_file(record.dump());
  {
    // The inner block ends this counter before the second one registers; otherwise its destructor
    // would switch off the later trace.
    StatementCounter counter(save.connection.handle());
    achievements::evaluate_achievements(save);
    EXPECT_EQ(counter.count(), 0);
  }
  // With one missing (even with a foreign key in its place) the save is queried.
  record.erase("lifer");
  // Brings the record back to its former number of entries, so comparing counts alone would
  // wrongly take it as complete. The check has to go by id.
  record["zz_other"] = 1;
  write_file(record.dump());
  StatementCounter counter(save.connection.handle());
  achievements::evaluate_achievements(save);
  EXPECT_GT(counter.count(), 0);
  EXPECT_TRUE(save.unlocks.empty());
}

TEST_F(EvaluateAchievements, DamagedFileIsMovedAsideNotOverwritten) {
  // Cut off in the middle of a number. The first entry looks whole but is not salvaged: first_win
  // gets a new time and champion is gone from the new record.
  const std::string torn = "{\"first_win\": 1700000000, \"champion\": 17";
  write_file(torn);
  save.connection.exec(test::wins_sql(1, test::kYear, 1));
  achievements::evaluate_achievements(save);

  // Read as empty: what is met now counts as new.
  ASSERT_EQ(ids_of(save.unlocks), std::vector<std::string>{"first_win"});
  auto record = nlohmann::json::parse(read_file());
  EXPECT_EQ(record, (nlohmann::json{{"first_win", save.unlocks[0].unlocked.value()}}));

  // The end of the kept file's name isn't known here, so it is found by its prefix.
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir.data()))
    if (entry.path().filename().string().starts_with("achievements.json.damaged-"))
      aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(platform::read_text_file(aside[0]), torn);
  EXPECT_NE(log().find("achievements: achievements.json was damaged; kept as " +
                       aside[0].filename().string()),
            std::string::npos)
      << log();
}

// A record past the bound the game reads is passed over unread, as a damaged one would be.
TEST_F(EvaluateAchievements, ARecordPastTheBoundIsPassedOver) {
  // Padding with spaces keeps this valid JSON, so only its size can rule it out: the text around
  // the padding adds 25 bytes to the bound.
  write_file("{\"first_win\": 1700000000" + std::string(platform::kMaxKeptFileBytes, ' ') + "}");
  const achievements::AchievementsFile read = achievements::read_achievements_file();
  EXPECT_TRUE(read.earned.empty());
  EXPECT_TRUE(read.damaged);
  EXPECT_NE(log().find("passed over " + file().string() + ": larger than "), std::string::npos)
      << log();
}

TEST_F(EvaluateAchievements, FailedQueryIsLoggedAndChangesNothing) {
  // The win alone would unlock first_win, but one failing query drops the whole evaluation,
  // including conditions already met.
  save.connection.exec(test::wins_sql(1, test::kYear, 1) + "DROP TABLE awards;");
  achievements::evaluate_achievements(save);
  EXPECT_TRUE(save.unlocks.empty());
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_NE(log().find("] achievements: database error: no such table: awards\n"),
            std::string::npos)
      << log();
}

TEST_F(EvaluateAchievements, FailedWriteStillQueues) {
  // A plain file where the data folder should be: nothing can be written under it.
  fs::create_directories(dir.share());
  { std::ofstream(dir.data()) << "x"; }
  save.connection.exec(test::wins_sql(1, test::kYear, 1));
  achievements::evaluate_achievements(save);
  // The player is still told of the unlock even though it could not be recorded.
  EXPECT_EQ(ids_of(save.unlocks), std::vector<std::string>{"first_win"});
}

// Builds its own ScopedDataDir because the fixture's member always takes the default argument. The
// win would count if the save were read, so zero statements shows the evaluation stops before
// that.
TEST(EvaluateAchievementsWithoutDataFolder, DoesNothing) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  OpenSave save{"career", test::make_achievement_save()};
  save.connection.exec(test::wins_sql(1, test::kYear, 1));
  StatementCounter counter(save.connection.handle());
  achievements::evaluate_achievements(save);
  EXPECT_EQ(counter.count(), 0);
  EXPECT_TRUE(save.unlocks.empty());
}

// The commands the interface calls.
class AchievementCommands : public EvaluateAchievements {
 protected:
  // Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
  Json call(const char* name) {
    dispatch::Reply reply = dispatch::invoke(context, name, Json::object());
    EXPECT_TRUE(reply.ok) << reply.error;
    return reply.value;
  }
  AppContext context;
};

TEST_F(AchievementCommands, TakeUnlocksAnswersEachOnce) {
  EXPECT_EQ(call("take_unlocks"), Json::array());  // no save open
  // The fixture's save is moved from here on; everything below must go through `open`.
  context.session.open.emplace(std::move(save));
  auto& open = *context.session.open;
  // The final argument marks the game as managed, so this one win meets both first_win and
  // game_day_win.
  open.connection.exec(test::wins_sql(1, test::kYear, 1, 1));
  achievements::evaluate_achievements(open);
  const auto stamp = open.unlocks.at(0).unlocked.value();

  Json expected = Json::array();
  expected.push_back(Json{{"id", "first_win"},
                          {"name", "Opening Day"},
                          {"description", "Win a game"},
                          {"unlocked", stamp}});
  expected.push_back(Json{{"id", "game_day_win"},
                          {"name", "Dunmarrow"},
                          {"description", "Win a game you managed on Game Day"},
                          {"unlocked", stamp}});
  EXPECT_EQ(call("take_unlocks").dump(), expected.dump());
  // The first call emptied the queue, so a repeat has nothing left to give.
  EXPECT_EQ(call("take_unlocks"), Json::array());
}

TEST_F(AchievementCommands, AchievementsListsAllInTableOrderWithTheirTimes) {
  // The keys are out of table order and one is not in the table: the reply must follow the table
  // and leave the stranger out. No save is open, so the times come from the file alone.
  write_file("{\"lifer\": 20, \"first_win\": 5, \"unknown\": 9}");
  Json list = call("achievements");
  ASSERT_EQ(list.size(), 25u);
  for (std::size_t i = 0; i < achievements::kAchievements.size(); ++i) {
    const auto& a = achievements::kAchievements[i];
    Json unlocked = a.id == "first_win" ? Json(5) : a.id == "lifer" ? Json(20) : Json(nullptr);
    Json expected{
        {"id", a.id}, {"name", a.name}, {"description", a.description}, {"unlocked", unlocked}};
    EXPECT_EQ(list[i].dump(), expected.dump());
  }
}

TEST_F(AchievementCommands, FilesThatDontHoldARecordListNothingEarned) {
  // Several of these hold a readable first_win of 5 followed by extra text; anything after the
  // object voids the whole record. The others have a wrong kind of value, no object, or no text.
  const std::vector<std::string> texts = {
      "{\"first_win\": -1}",
      "{\"first_win\": 1.5}",
      "{\"first_win\": \"5\"}",
      "[5]",
      "{\"first_win\": 5} {}",
      "{\"first_win\": 5} x",
      "",
      "{\"first_win\": null}",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    write_file(text);
    for (const auto& entry : call("achievements")) EXPECT_TRUE(entry["unlocked"].is_null());
  }
  write_file("\n {\"first_win\": 5} \n");  // white space around the object is fine
  // first_win leads the table, so it is entry 0.
  EXPECT_EQ(call("achievements")[0]["unlocked"], 5);
}

}  // namespace
}  // namespace app
