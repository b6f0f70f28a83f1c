#pragma once
// Test helpers for save files: a temporary folder, and the layout of a save read back
// through SQLite's pragmas in the line format of tests/data/save_schema.golden.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::db::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Table name -> its description lines: the table line, its columns in order, then its
// foreign keys, named indexes and UNIQUE constraints, sorted.
using SchemaLayout = std::map<std::string, std::vector<std::string>>;

// The layout and version written in a golden file.
struct GoldenSchema {
  int version = -1;
  SchemaLayout tables;
};
GoldenSchema read_golden_schema(const std::string& path);

// The layout of the database behind `connection`.
SchemaLayout read_schema_layout(Connection& connection);

}  // namespace app::db::testing
