#pragma once
#include <string_view>
#include <vector>

namespace app::db {

// One embedded migration: its file name ("001_game.sql") and its SQL text.
struct MigrationFile {
  std::string_view name;
  std::string_view sql;
};

// The migrations of app/migrations in file-name order, embedded at build time.
const std::vector<MigrationFile>& migration_files();

}  // namespace app::db
