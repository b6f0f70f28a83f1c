#pragma once
// One running game per data folder. Two games on one folder would each take the other's open save
// for free to delete or replace, and each sweep the other's files; so a running game holds an
// advisory lock (flock) on the folder itself for its whole run. The kernel drops it when the
// process ends, however it ends, so a killed game never blocks the next start. Taken by the
// executables, never by the library, so tests may run many sessions in one process.
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/app_context.hpp"

namespace app::platform {

// What a second start tells the player before it stops.
inline constexpr std::string_view kDataFolderInUse =
    "The game is already running. Close it before starting it again.";

class DataFolderLock {
 public:
  // Takes the lock on `data_folder`, creating the folder when it is missing. None when another
  // running game holds it. When the folder can't be made or opened the game runs unguarded, as
  // it did before (nothing could be kept there anyway): an empty lock is returned.
  static std::optional<DataFolderLock> take(const std::filesystem::path& data_folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The setup step of a running game (setup_app) with the data folder held in `held` for the rest
// of the run, taken before anything in the folder is swept or read. False when another running
// game holds it: then nothing in the folder was touched, and the caller tells the player
// kDataFolderInUse and stops.
bool setup_holding_data_folder(AppContext& context, std::optional<DataFolderLock>& held);

}  // namespace app::platform
