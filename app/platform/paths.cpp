/*
 * Works out where the app keeps its data and copies folder trees. There are two separate sources:
 * data_folder_from_home derives the folder from the environment at each call, and universes_dir
 * and saves_dir build on it, while data_dir returns only what fix_data_dir stored, or none before
 * that. A mutex guards the stored folder.
 */
#include "app/platform/paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "app/error.hpp"
#include "app/slug.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

// An empty HOME counts as unset, and the user's passwd entry is tried next.
std::optional<fs::path> home_dir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return fs::path(home);
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit, hence the fallback size. The entry's strings
  // live in this buffer, so the path is copied out before it goes.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0')
    return fs::path(found->pw_dir);
  return std::nullopt;
}

// Written once before commands are served, then only read; the lock keeps the test-only
// setter honest too.
std::mutex fixed_mutex;
std::optional<fs::path> fixed_folder;

}  // namespace

std::optional<fs::path> application_support_dir() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base-directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
    return fs::path(xdg);
  if (auto home = home_dir()) return *home / ".local" / "share";
  return std::nullopt;
}

fs::path data_folder_from_home() {
  auto support = application_support_dir();
  if (!support) throw AppError::io("the home folder can't be determined");
  return *support / kAppIdentifier;
}

fs::path universes_dir() { return data_folder_from_home() / "universes"; }

fs::path saves_dir() { return data_folder_from_home() / "saves"; }

// The id is a view into `name` and is valid only as long as the caller's text. A name that is just
// the ending gives none unless is_slug accepts empty text.
std::optional<std::string_view> save_id_of_file_name(std::string_view name) {
  if (!name.ends_with(kSaveFileEnding)) return std::nullopt;
  name.remove_suffix(kSaveFileEnding.size());
  if (!is_slug(name)) return std::nullopt;
  return name;
}

std::optional<fs::path> data_dir() {
  std::lock_guard lock(fixed_mutex);
  return fixed_folder;
}

void fix_data_dir(const fs::path& folder) {
  std::lock_guard lock(fixed_mutex);
  // The first folder stays for the rest of the run; later calls change nothing.
  if (!fixed_folder) fixed_folder = folder;
}

// Stops at the first error and leaves what was already copied in place. Files of the same name in
// `to` are overwritten, others there are kept.
std::error_code copy_dir_recursive(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to, error);
  if (error) return error;
  fs::directory_iterator entries(from, error);
  if (error) return error;
  for (; entries != fs::directory_iterator(); entries.increment(error)) {
    if (error) return error;
    const fs::directory_entry& entry = *entries;
    const fs::path target = to / entry.path().filename();
    // symlink_status: a link to a folder is copied as what it points at, not walked into.
    bool is_folder = entry.is_directory(error) && !entry.is_symlink(error);
    if (error) return error;
    if (is_folder) {
      if (auto inner = copy_dir_recursive(entry.path(), target)) return inner;
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
      if (error) return error;
    }
  }
  // A failed increment turns the iterator into the end one, so the loop exits and the error is
  // reported here.
  return error;
}

namespace testing {
void set_data_dir(std::optional<fs::path> folder) {
  std::lock_guard lock(fixed_mutex);
  fixed_folder = std::move(folder);
}
}  // namespace testing

}  // namespace app::platform
