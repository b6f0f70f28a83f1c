#pragma once
// Putting a new save file in place whole. It is built under a temporary name beside the saves
// (one that list_save_files skips and no save id can take) and takes its own name only after its
// last commit, so a failure or a kill part-way never leaves a save under that name; what a kill
// leaves under the temporary name goes with the start-up sweep (platform::sweep_leftovers).
#include <filesystem>
#include <functional>
#include <optional>

#include "app/db/connection.hpp"

namespace app::save {

// Builds the save file `path`: `fill` writes its contents through a fresh, migrated connection to
// the temporary file, which is then checkpointed, closed, synced and renamed to `path` (never over
// a file there, and only once the companions an earlier file of that name left are out of the
// way: platform::set_aside_orphan_companion), and the folder synced. Returns a connection opened on
// `path`, or none when a file took `path` meanwhile. On any failure (rethrown) nothing of it is
// left, at `path` or beside it. The caller holds save_files_mutex, so no list, open or delete sees
// `path` before it returns.
std::optional<db::Connection> build_save_file(const std::filesystem::path& path,
                                              const std::function<void(db::Connection&)>& fill);

}  // namespace app::save
