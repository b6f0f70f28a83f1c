#pragma once
// The one-time setup step, run on the main thread before any command is served.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "app/app_context.hpp"

namespace app::platform {

// What became of a data folder left by an earlier identifier.
struct MoveOutcome {
  bool moved = false;
  std::string error;  // the copy's or removal's error text when not moved
};

using RenameFolder = std::function<std::error_code(const std::filesystem::path& from,
                                                   const std::filesystem::path& to)>;

// Moves the first earlier data folder found beside `data_folder` into its place, only when
// `data_folder` doesn't exist. Renames it; when the rename fails, copies the tree and then
// removes the earlier folder. None when nothing qualified. `rename` is replaceable for tests.
std::optional<MoveOutcome> move_earlier_data_folder(const std::filesystem::path& data_folder,
                                                    const RenameFolder& rename = {});

// Given the data folder once an earlier one is in place; false when this process may not use it.
using ClaimDataFolder = std::function<bool(const std::filesystem::path& data_folder)>;

// Starts warming the process-wide tables (warm_process_tables), locates the data folder, moves
// an earlier one into place, claims it (when `claim` is given), fixes data_dir, sweeps away the
// leftovers of writes a kill cut short (sweep_leftovers), installs the panic hook, logs the move,
// and makes the window fullscreen when the settings say so. Without a home folder only the
// warming and the fullscreen step run (the latter finds the defaults). Returns false, having
// fixed, swept and read nothing, when the claim is refused; true otherwise. Never fails.
bool setup_app(AppContext& context, const ClaimDataFolder& claim = {});

}  // namespace app::platform
