#include "app/save/save_files.hpp"

#include "app/error.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/set_aside.hpp"
#include "app/slug.hpp"

namespace app::save {

namespace fs = std::filesystem;

std::mutex& save_files_mutex() {
  static std::mutex mutex;
  return mutex;
}

fs::path save_file_path(const fs::path& saves_folder, std::string_view id) {
  if (!is_slug(id)) throw AppError::bad_save_name();
  return saves_folder / (std::string(id) + std::string(platform::kSaveFileEnding));
}

void discard_save_file(const fs::path& path) noexcept {
  std::error_code ignored;
  fs::remove(path, ignored);
  for (std::string_view ending : platform::kSaveCompanionEndings)
    fs::remove(path.string() + std::string(ending), ignored);
}

void remove_companions(const fs::path& path) {
  for (std::string_view ending : platform::kSaveCompanionEndings) {
    std::error_code error;
    fs::remove(path.string() + std::string(ending), error);  // one that isn't there is no error
    if (error) throw AppError::io(error.message());
  }
}

std::vector<SaveFile> list_save_files(const fs::path& folder) {
  std::error_code error;
  // A folder whose metadata can't be read (it doesn't exist yet) holds no saves.
  if (auto status = fs::status(folder, error); error || !fs::exists(status)) return {};
  std::vector<SaveFile> files;
  fs::directory_iterator it(folder, error);
  if (error) throw AppError::io(error.message());
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) throw AppError::io(error.message());
    const std::string name = it->path().filename().string();
    // Only a name that open_save and delete_save take back is a save ("My Save.sqlite" isn't).
    if (auto id = platform::save_id_of_file_name(name))
      files.push_back({std::string(*id), it->path()});
  }
  if (error) throw AppError::io(error.message());
  return files;
}

db::Connection open_save_read_only(const fs::path& path) {
  auto connection = db::Connection::open(path.string(), SQLITE_OPEN_READONLY);
  sqlite3_busy_timeout(connection.handle(), 5000);
  return connection;
}

db::Connection open_save_to_read(const fs::path& path) {
  if (platform::companion_holds_writes(path.string() + "-wal") ||
      platform::companion_holds_writes(path.string() + "-journal"))
    return open_save_read_only(path);
  // Read-write without CREATE: a file gone since it was listed isn't made anew.
  auto connection = db::Connection::open(path.string(), SQLITE_OPEN_READWRITE);
  sqlite3_busy_timeout(connection.handle(), 5000);
  connection.exec("PRAGMA query_only = 1");
  return connection;
}

}  // namespace app::save
