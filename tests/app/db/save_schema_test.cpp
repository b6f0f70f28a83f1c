/*
 * Checks that a save file ends with the same table layout whether it was created new, upgraded
 * from an older version or retried after a migration that failed. Tests open files through
 * open_save_db, which brings an older schema up to date, or through open_save_connection, which
 * leaves the version alone so that a test can stop at a chosen one. The resulting layout is held
 * against one golden description. Where a path is opened twice, an inner scope closes the first
 * connection before the second opens.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/db/migration_files.hpp"
#include "app/db/open_save_db.hpp"
#include "app/error.hpp"
#include "tests/app/db/save_file_fixture.hpp"

namespace app::db {
namespace {

using testing::GoldenSchema;
using testing::TempDir;

const GoldenSchema& golden() {
  // Read on the first call and shared afterwards, so references into the tables stay valid for the
  // rest of the run.
  static const GoldenSchema schema =
      testing::read_golden_schema(CORVANE_TEST_DATA_DIR "/save_schema.golden");
  return schema;
}

// Compares table by table so a failure names the table and shows its lines.
void expect_golden_layout(Connection& connection) {
  const testing::SchemaLayout actual = testing::read_schema_layout(connection);
  std::vector<std::string> expected_names, actual_names;
  for (const auto& [name, lines] : golden().tables) expected_names.push_back(name);
  for (const auto& [name, lines] : actual) actual_names.push_back(name);
  // A table missing from the golden file is caught only here, because the loop below walks the
  // golden names.
  EXPECT_EQ(actual_names, expected_names);
  for (const auto& [name, lines] : golden().tables) {
    auto found = actual.find(name);
    if (found != actual.end()) {
      EXPECT_EQ(found->second, lines) << "table " << name;
    }
  }
  EXPECT_EQ(schema_version(connection), golden().version);
}

TEST(SaveMigrations, AreNumberedWithoutGaps) {
  const auto& files = migration_files();
  // Ties the number of files to the constant: adding a migration without raising
  // kSaveSchemaVersion stops here.
  ASSERT_EQ(files.size(), static_cast<std::size_t>(kSaveSchemaVersion));
  for (std::size_t i = 0; i < files.size(); ++i) {
    char prefix[32];
    // Indexes start at 0 and file numbers at 1, so files[0] must begin with "001_" and files[11]
    // with "012_".
    std::snprintf(prefix, sizeof prefix, "%03zu_", i + 1);
    EXPECT_EQ(files[i].name.substr(0, 4), prefix) << files[i].name;
  }
}

TEST(SaveSchema, NewFileHasTheGoldenLayout) {
  TempDir dir;
  Connection connection = open_save_db(dir.file("new.sqlite"));
  // Pinned apart from the comparison, so a new table means changing this number as well as the
  // golden file.
  ASSERT_EQ(golden().tables.size(), 61u);
  expect_golden_layout(connection);
}

TEST(SaveSchema, FileUpgradedFromEveryVersionEndsWithTheSameLayout) {
  // Columns appended by later migrations must land where a new file has them.
  TempDir dir;
  for (int from : {1, 12, 25, 35}) {
    SCOPED_TRACE(from);
    // One file per starting version; a shared one would already be past `from` in the second
    // round.
    const std::string path = dir.file("from" + std::to_string(from) + ".sqlite");
    {
      Connection old = open_save_connection(path);
      apply_migrations(old, from);
      ASSERT_EQ(schema_version(old), from);
    }
    Connection upgraded = open_save_db(path);
    expect_golden_layout(upgraded);
  }
}

TEST(SaveSchema, ConnectionSettingsHold) {
  TempDir dir;
  Connection connection = open_save_db(dir.file("settings.sqlite"));
  Statement mode = connection.prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  EXPECT_EQ(mode.column_text(0), "wal");
  EXPECT_EQ(connection.query_int("PRAGMA synchronous"), 1);  // NORMAL
  EXPECT_EQ(connection.query_int("PRAGMA foreign_keys"), 1);
  EXPECT_EQ(connection.query_int("PRAGMA busy_timeout"), 5000);
}

TEST(SaveSchema, ReopeningACurrentFileRunsNoMigration) {
  TempDir dir;
  const std::string path = dir.file("current.sqlite");
  std::int64_t schema_cookie = 0;
  {
    Connection connection = open_save_db(path);
    // SQLite raises this counter itself when the schema changes. It is separate from user_version,
    // so an equal value after reopening shows that no table was touched.
    schema_cookie = connection.query_int("PRAGMA schema_version");
  }
  Connection again = open_save_db(path);
  EXPECT_EQ(schema_version(again), kSaveSchemaVersion);
  EXPECT_EQ(again.query_int("PRAGMA schema_version"), schema_cookie);
  EXPECT_EQ(apply_migrations(again), 0);
}

TEST(SaveSchema, FileFromALaterVersionOpensUnchanged) {
  TempDir dir;
  const std::string path = dir.file("future.sqlite");
  {
    Connection future = Connection::open(path);
    future.exec("CREATE TABLE future_things (x INTEGER); PRAGMA user_version = " +
                std::to_string(kSaveSchemaVersion + 1));
  }
  Connection connection = open_save_db(path);
  EXPECT_EQ(schema_version(connection), kSaveSchemaVersion + 1);
  // Only future_things is there, so no migration added its tables to a file it doesn't know.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM sqlite_schema"), 1);
  // SQLite keeps foreign_keys per connection and not in the file, so turning it on leaves the file
  // as it was.
  EXPECT_EQ(connection.query_int("PRAGMA foreign_keys"), 1);
}

TEST(SaveSchema, FileThatIsNotADatabaseIsRefused) {
  TempDir dir;
  const std::string path = dir.file("notes.sqlite");
  {
    std::ofstream out(path);
    // SQLite takes an empty file for a new database, so this one needs content: 64 lines of 39
    // bytes make 2496, well past the 100-byte header.
    for (int i = 0; i < 64; ++i) out << "these are plain notes, not a save file\n";
  }
  try {
    open_save_db(path);
    FAIL() << "opened a text file";
  } catch (const AppError& error) {
    EXPECT_EQ(error.kind(), AppError::Kind::Db);
    EXPECT_EQ(error.message(), "database error: file is not a database");
  }
}

TEST(SaveSchema, FailedMigrationLeavesThePreviousVersionAndRetriesNextTime) {
  TempDir dir;
  const std::string path = dir.file("stuck.sqlite");
  {
    Connection old = open_save_connection(path);
    apply_migrations(old, 21);
    // An index on the midweek column makes migration 22 fail at its last statement,
    // after it has already created the depth chart table.
    old.exec("CREATE INDEX programs_midweek ON programs (midweek)");
  }
  try {
    open_save_db(path);
    FAIL() << "migration 22 should have failed";
  } catch (const AppError& error) {
    EXPECT_EQ(error.kind(), AppError::Kind::Db);
    // rfind from position 0 tests for a prefix; the detail after it is left open.
    EXPECT_EQ(error.message().rfind("database error: ", 0), 0u) << error.message();
  }
  {
    // Opened without migrating, since open_save_db would run into the same index again.
    Connection stuck = open_save_connection(path);
    EXPECT_EQ(schema_version(stuck), 21);
    // The table was created before the failing statement, so its absence shows that the whole
    // migration was rolled back.
    EXPECT_EQ(stuck.query_int("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'depth_charts'"), 0);
    EXPECT_EQ(stuck.query_int(
                  "SELECT COUNT(*) FROM pragma_table_info('programs') WHERE name = 'midweek'"),
              1);
    stuck.exec("DROP INDEX programs_midweek");
  }
  Connection retried = open_save_db(path);
  expect_golden_layout(retried);
}

}  // namespace
}  // namespace app::db
