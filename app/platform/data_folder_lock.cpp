/*
 * Ties an flock on the folder to an open descriptor, so the lock lasts as long as the object
 * owning it, and takes it during setup_app through a callback.
 */
#include "app/platform/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "app/platform/setup.hpp"

namespace app::platform {

std::optional<DataFolderLock> DataFolderLock::take(const std::filesystem::path& data_folder) {
  std::error_code error;
  std::filesystem::create_directories(data_folder, error);
  // Close-on-exec, as a program started from here would otherwise inherit the descriptor and could
  // keep the lock after the game ends.
  const int fd = ::open(data_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DataFolderLock(-1);
  int locked = 0;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) return DataFolderLock(fd);
  const int failure = errno;
  ::close(fd);
  if (failure == EWOULDBLOCK) return std::nullopt;
  return DataFolderLock(-1);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  // The old descriptor passes to other, whose destructor closes it.
  std::swap(fd_, other.fd_);
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool setup_holding_data_folder(AppContext& context, std::optional<DataFolderLock>& held) {
  return setup_app(context, [&held](const std::filesystem::path& data_folder) {
    held = DataFolderLock::take(data_folder);
    // True for an empty lock too: only a folder locked elsewhere gives false.
    return held.has_value();
  });
}

}  // namespace app::platform
