#pragma once
// What a write of this app leaves behind when the process is killed in the middle of it:
// temporary siblings of settings.json, achievements.json and logs/acknowledged, temporary
// universe folders in universes/, temporary files inside universe folders and new saves in saves/
// not yet renamed into place, with their -wal, -shm and -journal files (all named by
// temporary_name). None of them is ever the player's.
#include <filesystem>

namespace app::platform {

// Removes those leftovers from the data folder, its logs and saves folders, its universes folder
// and each folder inside that; a universe folder that held nothing but leftovers goes with them (a
// write cut short before its first file was in place). Called at start-up before any command
// runs; every failure is ignored.
void sweep_leftovers(const std::filesystem::path& data_folder);

}  // namespace app::platform
