#include "app/platform/leftovers.hpp"

#include <vector>

#include "app/platform/file_io.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

// Removes the leftovers directly inside `folder`; true when it found any.
bool sweep_folder(const fs::path& folder) {
  std::vector<fs::path> leftovers;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (is_temporary_leftover(it->path().filename().string())) leftovers.push_back(it->path());
  for (const fs::path& leftover : leftovers) fs::remove_all(leftover, error);
  return !leftovers.empty();
}

}  // namespace

void sweep_leftovers(const fs::path& data_folder) {
  sweep_folder(data_folder);
  sweep_folder(data_folder / "logs");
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
