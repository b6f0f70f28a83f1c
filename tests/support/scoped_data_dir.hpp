#pragma once
// Points HOME and XDG_DATA_HOME at a fresh temporary folder for one test and fixes the data
// folder inside it; everything is restored and removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/platform/paths.hpp"

namespace app::test {

// Writes a fixture file, creating its folder.
inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedDataDir {
 public:
  enum class Fix { Yes, No };

  explicit ScopedDataDir(Fix fix = Fix::Yes)
      : root_(make_root()),
        home_("HOME", (root_ / "home").string()),
        xdg_("XDG_DATA_HOME", (root_ / "share").string()) {
    std::filesystem::create_directories(root_ / "home");
    platform::testing::set_data_dir(fix == Fix::Yes ? std::optional(data()) : std::nullopt);
  }
  ~ScopedDataDir() {
    platform::testing::set_data_dir(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScopedDataDir(const ScopedDataDir&) = delete;
  ScopedDataDir& operator=(const ScopedDataDir&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The application-support folder and the data folder inside it (not created).
  std::filesystem::path share() const { return root_ / "share"; }
  std::filesystem::path data() const { return share() / platform::kAppIdentifier; }
  std::filesystem::path logs() const { return data() / "logs"; }

 private:
  static std::filesystem::path make_root() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }

  std::filesystem::path root_;
  ScopedEnv home_;
  ScopedEnv xdg_;
};

}  // namespace app::test
