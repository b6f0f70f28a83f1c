#include "app/achievements/achievements_file.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/error.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "engine/json_read.hpp"

namespace fs = std::filesystem;

namespace app::achievements {

namespace {

constexpr std::string_view kFileName = platform::kAchievementsFileName;

// The record in the text: an object whose every value is a non-negative integer, each key once
// (the shared reader's rule for a key given twice). Throws engine::JsonReadError.
EarnedAchievements parse_earned(const std::string& text) {
  EarnedAchievements earned;
  engine::read_json_map(engine::parse_json_value(text),
                        [&](const std::string& id, const engine::JsonValue& time) {
                          earned[id] = engine::read_json_integer<std::uint64_t>(time);
                        });
  return earned;
}

bool path_exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// One line about the file in the log. Built by appending: GCC 12 takes a short literal
// followed by `+` for an overflow of the string's inline buffer and warns.
void log_about_file(std::string_view what) {
  std::string line("achievements: ");
  line.append(kFileName).append(what);
  platform::append_log(line);
}

// Renames the damaged file to a name of its own beside it and logs where it went.
bool move_damaged_aside(const fs::path& folder) {
  const fs::path file = folder / kFileName;
  if (!path_exists(file)) return true;  // gone since it was read: nothing to keep
  std::string stem(kFileName);
  stem.append(".damaged-").append(std::to_string(platform::unix_seconds_now()));
  fs::path aside = folder / stem;
  for (int n = 2; path_exists(aside); ++n) aside = folder / (stem + "-" + std::to_string(n));
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    log_about_file(std::string(" is damaged and couldn't be moved aside: ") + std::strerror(errno));
    return false;
  }
  log_about_file(" was damaged; kept as " + aside.filename().string());
  return true;
}

}  // namespace

AchievementsFile read_achievements_file() {
  auto folder = platform::data_dir();
  if (!folder) return {};
  const fs::path file = *folder / kFileName;
  auto text = platform::read_text_file(file, nullptr, platform::kMaxKeptFileBytes);
  if (!text) return {{}, path_exists(file)};
  try {
    return {parse_earned(*text), false};
  } catch (const engine::JsonReadError& error) {
    platform::log_passed_over(file, error.what());
    return {{}, true};
  }
}

EarnedAchievements load_achievements() { return read_achievements_file().earned; }

bool store_achievements(const EarnedAchievements& earned, bool replaces_damaged) {
  auto folder = platform::data_dir();
  if (!folder) return false;
  std::error_code error;
  fs::create_directories(*folder, error);
  if (error) return false;
  if (replaces_damaged && !move_damaged_aside(*folder)) return false;
  // nlohmann::json keeps object keys in a std::map, so they come out in byte order.
  const nlohmann::json record(earned);
  try {
    platform::replace_file_atomically(*folder / kFileName, record.dump(2));
  } catch (const AppError&) {
    return false;
  }
  return true;
}

}  // namespace app::achievements
