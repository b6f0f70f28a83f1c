#include "app/platform/leftovers.hpp"

#include <string_view>
#include <vector>

#include "app/platform/file_io.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

// A save built under a temporary name, or a file SQLite keeps beside it.
bool is_save_leftover(std::string_view name) {
  for (std::string_view companion : {"-wal", "-shm", "-journal"}) {
    if (name.ends_with(companion)) {
      name.remove_suffix(companion.size());
      break;
    }
  }
  return is_temporary_leftover(name);
}

// Removes the leftovers directly inside `folder`; true when it found any.
bool sweep_folder(const fs::path& folder,
                  bool (*is_leftover)(std::string_view) = is_temporary_leftover) {
  std::vector<fs::path> leftovers;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (is_leftover(it->path().filename().string())) leftovers.push_back(it->path());
  for (const fs::path& leftover : leftovers) fs::remove_all(leftover, error);
  return !leftovers.empty();
}

}  // namespace

void sweep_leftovers(const fs::path& data_folder) {
  sweep_folder(data_folder);
  sweep_folder(data_folder / "logs");
  sweep_folder(data_folder / "saves", is_save_leftover);
  const fs::path universes = data_folder / "universes";
  sweep_folder(universes);
  std::error_code error;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(universes, error), end; !error && it != end; it.increment(error))
    if (!it->is_symlink(error) && it->is_directory(error)) folders.push_back(it->path());
  for (const fs::path& folder : folders)
    if (sweep_folder(folder) && fs::is_empty(folder, error)) fs::remove(folder, error);
}

}  // namespace app::platform
