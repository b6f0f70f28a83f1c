/*
 * Brings the data folder into place at start, then runs the steps that depend on it. The order in
 * setup_app matters: an earlier folder is moved before the new one is claimed, and a refused claim
 * returns before the folder is fixed or swept. The settings come last, because load_settings finds
 * its file through the fixed folder.
 */
#include "app/platform/setup.hpp"

#include "app/platform/fullscreen.hpp"
#include "app/platform/leftovers.hpp"
#include "app/platform/log.hpp"
#include "app/platform/panic_hook.hpp"
#include "app/platform/paths.hpp"
#include "app/platform/settings.hpp"
#include "app/platform/warm_tables.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

std::error_code rename_folder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

std::optional<fs::path> earlier_folder(const fs::path& parent) {
  // The first identifier with a folder wins; if both have one, the second folder stays untouched.
  for (std::string_view id : kEarlierIdentifiers) {
    std::error_code error;
    if (fs::is_directory(parent / id, error)) return parent / id;  // follows links
  }
  return std::nullopt;
}

}  // namespace

std::optional<MoveOutcome> move_earlier_data_folder(const fs::path& data_folder,
                                                    const RenameFolder& rename) {
  const fs::path parent = data_folder.parent_path();
  // A bare name has no parent folder in which to look for an earlier one.
  if (parent.empty()) return std::nullopt;
  std::error_code error;
  const fs::file_status status = fs::status(data_folder, error);
  if (!error && fs::exists(status)) return std::nullopt;  // once the folder exists, never again
  auto earlier = earlier_folder(parent);
  if (!earlier) return std::nullopt;

  // An error_code converts to false when there is no error, so the negation means the rename
  // worked. A rename can't cross file systems, which the copy below can.
  if (!(rename ? rename(*earlier, data_folder) : rename_folder(*earlier, data_folder)))
    return MoveOutcome{true, {}};
  if (auto copy_error = copy_dir_recursive(*earlier, data_folder))
    return MoveOutcome{false, copy_error.message()};
  // Reached only after the whole tree was copied, so the earlier folder isn't touched while it
  // holds the only full copy.
  fs::remove_all(*earlier, error);
  if (error) return MoveOutcome{false, error.message()};
  return MoveOutcome{true, {}};
}

bool setup_app(AppContext& context, const ClaimDataFolder& claim) {
  warm_process_tables();
  if (auto support = application_support_dir()) {
    const fs::path data_folder = *support / kAppIdentifier;
    auto outcome = move_earlier_data_folder(data_folder);
    // Before the sweep: another running game's files are not leftovers.
    if (claim && !claim(data_folder)) return false;
    fix_data_dir(data_folder);
    sweep_leftovers(data_folder);
    install_panic_hook();
    if (outcome) {
      append_log(outcome->moved ? std::string("migrated saves from the previous data folder")
                                : "data folder migration failed: " + outcome->error);
    }
  }
  // Only a stored true acts; with false the window is left as it is.
  if (load_settings().fullscreen) apply_fullscreen(context.platform.get(), true);
  return true;
}

}  // namespace app::platform
