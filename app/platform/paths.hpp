#pragma once
// Where the application keeps its files. The data folder is fixed once by the setup step;
// the saves and universes folders are computed afresh from the home folder on every call.
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace app::platform {

// Names the data folder inside the per-user application-support folder.
inline constexpr std::string_view kAppIdentifier = "com.corvane.rizadode";
// Identifiers of earlier releases, looked up beside the data folder in this order.
inline constexpr std::array<std::string_view, 2> kEarlierIdentifiers = {
    "com.corvane.college-rizadode", "com.corvane.rizadode-desktop"};

// Files the app keeps in the data folder, its `logs` folder and its `saves` folder.
inline constexpr std::string_view kSettingsFileName = "settings.json";
inline constexpr std::string_view kAchievementsFileName = "achievements.json";
inline constexpr std::string_view kWindowFileName = "window.json";         // the window's kept size
inline constexpr std::string_view kAcknowledgedFileName = "acknowledged";  // in logs
inline constexpr std::string_view kSaveFileEnding = ".sqlite";             // after the save's id
// What SQLite keeps beside a save file ("<id>.sqlite-wal"): they belong to that file alone.
inline constexpr std::array<std::string_view, 3> kSaveCompanionEndings = {"-wal", "-shm",
                                                                          "-journal"};

// The save id a file in the saves folder is named for ("<id>.sqlite", the id in slug form), or
// none for any other name.
std::optional<std::string_view> save_id_of_file_name(std::string_view name);

// The per-user folder that holds application data: $XDG_DATA_HOME when set to an absolute
// path, else ~/.local/share. None when the home folder can't be determined.
std::optional<std::filesystem::path> application_support_dir();

// The data folder computed afresh (application-support folder / identifier), not the fixed one.
// Throws AppError::io when the home folder can't be determined. Creates nothing.
std::filesystem::path data_folder_from_home();

// The `universes` and `saves` folders of the data folder, computed afresh. Throw AppError::io
// when the home folder can't be determined. Create nothing.
std::filesystem::path universes_dir();
std::filesystem::path saves_dir();

// The data folder fixed by the setup step; none before it, and for a whole run in which the
// home folder can't be determined. Safe to read from any thread once fixed.
std::optional<std::filesystem::path> data_dir();

// Fixes the data folder; only the first call has an effect.
void fix_data_dir(const std::filesystem::path& folder);

// Copies the tree under `from` into `to` (created with its parents; an existing `to` is fine).
// Folders are recognised without following links; files are copied with their permissions,
// following links. Stops at the first error and returns it; what was copied stays.
std::error_code copy_dir_recursive(const std::filesystem::path& from,
                                   const std::filesystem::path& to);

namespace testing {
// Test-only: replaces the fixed data folder (none = not fixed), bypassing the once-only rule,
// so each test can run against its own temporary folder. Never called by the application.
void set_data_dir(std::optional<std::filesystem::path> folder);
}  // namespace testing

}  // namespace app::platform
