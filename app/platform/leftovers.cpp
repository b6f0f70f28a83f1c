#include "app/platform/leftovers.hpp"

#include <signal.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/set_aside.hpp"
#include "app/slug.hpp"
#include "engine/universe/universe_files.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

// A process we may not signal still runs too (under another user).
bool is_running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool is_data_file(std::string_view name) {
  return name == kSettingsFileName || name == kAchievementsFileName || name == kWindowFileName;
}

bool is_logs_file(std::string_view name) { return name == kAcknowledgedFileName; }

bool is_save_file(std::string_view name) { return save_id_of_file_name(name).has_value(); }

bool is_universe_folder(std::string_view name) { return name.empty(); }

// What the app writes under temporary names in one folder.
struct Written {
  bool (*is_target)(std::string_view name);
  fs::file_type type;
  bool companions = false;  // SQLite's -wal, -shm and -journal files beside it
};

// The name a companion belongs to; the name itself when it is none.
std::string_view without_companion(std::string_view name) {
  for (std::string_view companion : kSaveCompanionEndings) {
    if (name.ends_with(companion)) {
      name.remove_suffix(companion.size());
      break;
    }
  }
  return name;
}

bool is_leftover(const fs::directory_entry& entry, const Written& written) {
  const std::string name = entry.path().filename().string();
  const auto temporary =
      parse_temporary_name(written.companions ? without_companion(name) : std::string_view(name));
  if (!temporary || !written.is_target(temporary->target)) return false;
  std::error_code error;
  const fs::file_type type = entry.symlink_status(error).type();
  return !error && type == written.type && !is_running(temporary->pid);
}

// The entries of `folder` that `pick` takes, read whole before anything is removed.
template <class Pick>
std::vector<fs::directory_entry> entries(const fs::path& folder, Pick pick) {
  std::vector<fs::directory_entry> picked;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (pick(*it)) picked.push_back(*it);
  return picked;
}

void remove_files(const fs::path& folder, const Written& written) {
  std::error_code error;
  for (const auto& entry : entries(folder, [&](const auto& e) { return is_leftover(e, written); }))
    fs::remove(entry.path(), error);
}

// A save's companion file whose save is gone (removed or moved by hand, or a delete cut short)
// would be read into a new save of that name.
bool is_orphan_companion(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  const std::string_view owner = without_companion(name);
  if (owner.size() == name.size() || !is_save_file(owner)) return false;
  std::error_code error;
  if (entry.symlink_status(error).type() != fs::file_type::regular || error) return false;
  return fs::symlink_status(entry.path().parent_path() / owner, error).type() ==
         fs::file_type::not_found;
}

// A universe folder cut short holds nothing but universe files; anything else makes it the
// player's, and it stays whole.
void remove_universe_temporary(const fs::path& folder) {
  bool only_universe_files = true;
  const auto files = entries(folder, [&](const fs::directory_entry& entry) {
    std::error_code error;
    only_universe_files =
        only_universe_files &&
        engine::universe::is_universe_file_name(entry.path().filename().string()) &&
        entry.symlink_status(error).type() == fs::file_type::regular;
    return true;
  });
  if (!only_universe_files) return;
  std::error_code error;
  for (const auto& file : files) fs::remove(file.path(), error);
  fs::remove(folder, error);
}

}  // namespace

void sweep_leftovers(const fs::path& data_folder) {
  remove_files(data_folder, {is_data_file, fs::file_type::regular});
  remove_files(data_folder / "logs", {is_logs_file, fs::file_type::regular});
  const fs::path saves = data_folder / "saves";
  remove_files(saves, {is_save_file, fs::file_type::regular, true});
  for (const auto& entry : entries(saves, is_orphan_companion)) {
    try {
      set_aside_orphan_companion(entry.path());
    } catch (const AppError&) {
    }
  }

  const fs::path universes = data_folder / "universes";
  const Written universe_temporary{is_universe_folder, fs::file_type::directory};
  for (const auto& entry :
       entries(universes, [&](const auto& e) { return is_leftover(e, universe_temporary); }))
    remove_universe_temporary(entry.path());
  // Earlier versions wrote file by file into a folder named by the universe's id.
  const Written universe_file{engine::universe::is_universe_file_name, fs::file_type::regular};
  for (const auto& entry : entries(universes, [](const fs::directory_entry& e) {
         std::error_code error;
         return e.symlink_status(error).type() == fs::file_type::directory &&
                is_slug(e.path().filename().string());
       }))
    remove_files(entry.path(), universe_file);
}

}  // namespace app::platform
