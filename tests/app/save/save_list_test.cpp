/*
 * Checks how saves are found and listed, through the list_saves command and through
 * save::list_save_files, the folder scan. The tests cover which names count as saves, the order by
 * last write, the exact members of a row, and files that can't be read or hold odd texts. They
 * build files in a scoped data folder, stamp modification times by hand where order matters, and
 * then list. Stamps have to come after the last write to a file and after its connection closes,
 * or SQLite may move them.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <fstream>

#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/save/save_files.hpp"
#include "app/slug.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Sets access and modification time alike, in whole seconds, so a test can expect the same number
// in last_played. A failed ASSERT here leaves this helper only; the calling test goes on.
void set_mtime(const fs::path& path, time_t seconds) {
  utimbuf times{seconds, seconds};
  ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

// A missing log reads as empty text, so a check that looks for an entry fails, but one that
// expects none would pass.
std::string read_log(const test::ScopedDataDir& data) {
  std::ifstream in(data.logs() / "app.log");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveListTest : public ::testing::Test {
 protected:
  fs::path saves() const { return data.data() / "saves"; }
  Json list() {
    // The reply is checked without stopping the test, as a function returning a value can't use
    // ASSERT.
    dispatch::Reply reply = dispatch::invoke(context, "list_saves", Json::object());
    EXPECT_TRUE(reply.ok) << reply.error;
    return reply.value;
  }
  // Keeps the order of the answer, so comparing the result also checks the sorting.
  std::vector<std::string> ids(const Json& rows) {
    std::vector<std::string> result;
    for (const auto& row : rows) result.push_back(row["id"]);
    return result;
  }
  test::ScopedDataDir data;
  AppContext context;
};

TEST_F(SaveListTest, MissingOrEmptyFolderListsNothing) {
  EXPECT_EQ(list(), Json::array());
  fs::create_directories(saves());
  EXPECT_EQ(list(), Json::array());
}

TEST_F(SaveListTest, OnlyEntriesNamedAsASaveIdAreSaves) {
  // A folder with a fitting name is expected in the result: the scan goes by the name and doesn't
  // ask what kind of entry it is.
  fs::create_directories(saves() / "folder.sqlite");
  // A copied-in "My Save.sqlite" would list with an id that open_save and delete_save refuse.
  const std::string too_long(kMaxSlugLength + 1, 'a');
  // The name in too_long is one letter past the limit and is refused; substr(1) drops one letter,
  // which puts it exactly at the limit, and it is listed. The files hold a single 'x', so the scan
  // must find them without reading them as databases.
  for (const std::string& name : std::vector<std::string>{
           "a.sqlite", "a.sqlite-wal", "a.sqlite-shm", "readme.txt", "Old.Season.sqlite",
           "B.SQLITE", ".sqlite", "sqlite", "c.sqlite.bak", "bad\xff.sqlite", "My Save.sqlite",
           "my-save.sqlite", "-edge.sqlite", "Upper.sqlite", too_long + ".sqlite",
           too_long.substr(1) + ".sqlite"})
    std::ofstream(saves() / name).put('x');
  std::vector<std::string> found;
  for (const auto& file : save::list_save_files(saves())) {
    found.push_back(file.id);
    // The path has to lead back from the id, since that is how a listed save is found again.
    EXPECT_EQ(file.path, saves() / (file.id + ".sqlite"));
  }
  // Sorted here so that the check doesn't depend on the order in which the folder is read.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"a", too_long.substr(1), "folder", "my-save"}));
}

TEST_F(SaveListTest, NewestFirstWithEveryMember) {
  test::make_fixture_save(saves() / "early.sqlite", "preseason", std::nullopt, "Early");
  test::make_fixture_save(saves() / "late.sqlite", "recruiting", 20, "Late");
  test::make_fixture_save(saves() / "middle.sqlite", "postseason", 10, "Middle");
  {
    // The block closes this connection before the times are set. Closing the last connection can
    // move the log into the save file, which would overwrite the stamp.
    auto connection = db::open_save_db((saves() / "late.sqlite").string());
    connection.exec("UPDATE game SET universe = 'Fictional D1'");
  }
  set_mtime(saves() / "early.sqlite", 100);
  set_mtime(saves() / "late.sqlite", 300);
  set_mtime(saves() / "middle.sqlite", 200);

  Json rows = list();
  // The stamps 300, 200 and 100 differ from both the order of creation and the alphabet, so
  // neither can pass for sorting by time.
  EXPECT_EQ(ids(rows), (std::vector<std::string>{"late", "middle", "early"}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(
      rows[0].dump(),
      R"({"id":"late","name":"Late","year":2027,"phase":"recruiting","school":"Cedar Tech",)"
      R"("nickname":"Comets","conference":"River Valley League","universe":"Fictional D1","last_played":300})");
  // No program chosen yet: school, nickname and conference are null.
  EXPECT_EQ(
      rows[2].dump(),
      R"({"id":"early","name":"Early","year":2027,"phase":"preseason","school":null,"nickname":null,)"
      R"("conference":null,"universe":null,"last_played":100})");
}

// A save in play writes to its -wal file; the file itself changes only at a checkpoint.
TEST_F(SaveListTest, AWriteStillInTheLogCountsAsTheLatest) {
  test::make_fixture_save(saves() / "closed.sqlite", "preseason", std::nullopt, "Closed");
  test::make_fixture_save(saves() / "open.sqlite", "recruiting", 20, "Open");
  // Held open through the listing: closing it would fold the log into the file and remove it,
  // leaving nothing to test.
  auto open = db::open_save_db((saves() / "open.sqlite").string());
  open.exec("UPDATE game SET year = year + 1");
  ASSERT_TRUE(fs::exists(saves() / "open.sqlite-wal"));
  ASSERT_GT(fs::file_size(saves() / "open.sqlite-wal"), 0u);
  // By the files alone "closed" would lead, 300 to 200. The log's 400 puts "open" first and is
  // also the time shown as last_played.
  set_mtime(saves() / "closed.sqlite", 300);
  set_mtime(saves() / "open.sqlite", 200);
  set_mtime(saves() / "open.sqlite-wal", 400);

  Json rows = list();
  EXPECT_EQ(ids(rows), (std::vector<std::string>{"open", "closed"}));
  EXPECT_EQ(rows[0]["last_played"], 400);
}

// A read-only read of a closed save (an earlier build's listing, another tool) leaves an empty
// -wal behind stamped with its time; the listing must not take that for a write.
TEST_F(SaveListTest, AnEmptyLogLeftByReadingIsNoWrite) {
  test::make_fixture_save(saves() / "older.sqlite", "preseason", std::nullopt, "Older");
  test::make_fixture_save(saves() / "newer.sqlite", "preseason", std::nullopt, "Newer");
  set_mtime(saves() / "older.sqlite", 100);
  set_mtime(saves() / "newer.sqlite", 200);
  EXPECT_EQ(ids(list()), (std::vector<std::string>{"newer", "older"}));
  // A read-only connection can't clean up the log when it closes, which is how the empty one stays
  // behind.
  db::Connection::open((saves() / "older.sqlite").string(), SQLITE_OPEN_READONLY)
      .query_int("SELECT count(*) FROM game");
  // Confirms the setup before relying on it: the log must be there and hold nothing, or the last
  // check would be about another case.
  ASSERT_TRUE(fs::exists(saves() / "older.sqlite-wal"));
  ASSERT_EQ(fs::file_size(saves() / "older.sqlite-wal"), 0u);
  // If this stamp counted, "older" would have 300 against 200 and move to the front.
  set_mtime(saves() / "older.sqlite-wal", 300);
  EXPECT_EQ(ids(list()), (std::vector<std::string>{"newer", "older"}));
}

// A save at schema 23 has no universe to read; it must list with null there and its other members
// intact, not be skipped.
TEST_F(SaveListTest, SaveFromBeforeUniversesListsANullUniverse) {
  test::make_old_save(saves() / "old.sqlite", 23, "regular_season", 11, "Old");
  Json rows = list();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["name"], "Old");
  EXPECT_EQ(rows[0]["school"], "Birch College");
  EXPECT_TRUE(rows[0]["universe"].is_null());
}

// One unreadable file must not hide the others: it is left out and the log says why.
TEST_F(SaveListTest, UnreadableSavesAreSkippedAndLogged) {
  // One good save stands beside three that fail in different ways: a phase the program doesn't
  // know, a game table without its row, and a file that is no database.
  test::make_fixture_save(saves() / "good.sqlite", "preseason", 10, "Good");
  test::make_fixture_save(saves() / "halftime.sqlite", "preseason", 10, "Odd");
  {
    auto connection = db::open_save_db((saves() / "halftime.sqlite").string());
    connection.exec("UPDATE game SET phase = 'halftime'");
  }
  test::make_fixture_save(saves() / "empty.sqlite").exec("DELETE FROM game");
  std::ofstream(saves() / "junk.sqlite")
      << "this is not a database, just some text long enough to matter";

  EXPECT_EQ(ids(list()), std::vector<std::string>{"good"});
  std::string log = read_log(data);
  EXPECT_NE(log.find("unknown phase 'halftime'"), std::string::npos) << log;
  EXPECT_NE(log.find("junk.sqlite: database error: "), std::string::npos) << log;
  EXPECT_NE(log.find("empty.sqlite: database error: "), std::string::npos) << log;
  // A save that reads well must leave no entry, so the log names just those left out.
  EXPECT_EQ(log.find("good.sqlite"), std::string::npos) << log;
}

// A save is a file the player may change: texts in it that aren't UTF-8 are listed replaced, and
// the menu still lists every save.
TEST_F(SaveListTest, TextsThatAreNotUtf8AreListedReplaced) {
  test::make_fixture_save(saves() / "good.sqlite", "preseason", 10, "Good");
  test::make_fixture_save(saves() / "bad.sqlite", "preseason", 10, "Bad")
      .exec(
          "UPDATE game SET name = CAST(X'4261DF' AS TEXT);"
          "UPDATE programs SET school = CAST(X'C0AF' AS TEXT)");
  // Goes on to the encoded reply, because turning a Json string that isn't UTF-8 into text is
  // where it would throw.
  const dispatch::WireReply wire =
      dispatch::encode_reply(dispatch::invoke(context, "list_saves", Json::object()));
  ASSERT_TRUE(wire.ok) << wire.text;
  const Json rows = Json::parse(wire.text);
  ASSERT_EQ(rows.size(), 2u);
  // No times are set here, so the order of the two rows isn't fixed and the row is looked up by
  // id. In the name, DF opens a two-byte sequence that never ends and becomes one replacement
  // character. In the school, C0 is never valid and AF has no lead byte, so there are two.
  for (const Json& row : rows) {
    if (row["id"] != "bad") continue;
    EXPECT_EQ(row["name"], "Ba\uFFFD");
    EXPECT_EQ(row["school"], "\uFFFD\uFFFD");
  }
}

TEST_F(SaveListTest, ListingChangesNoSave) {
  test::make_old_save(saves() / "old.sqlite", 23, "preseason", std::nullopt, "Old");
  list();
  // Opened read-only so that the check itself can't alter the save. The version must still be 23:
  // listing an old save may not upgrade it.
  auto connection = db::Connection::open((saves() / "old.sqlite").string(), SQLITE_OPEN_READONLY);
  EXPECT_EQ(connection.query_int("PRAGMA user_version"), 23);
}

}  // namespace
}  // namespace app
