#pragma once
// What a write of this app leaves behind when the process is killed in the middle of it, named
// by temporary_name: the temporary siblings of settings.json, achievements.json and window.json in
// the data folder and of logs/acknowledged; a new save not yet renamed into place in saves/
// ("<id>.sqlite.tmp-…") with its -wal, -shm and -journal files; the -wal, -shm and -journal
// files of a save ("<id>.sqlite-wal") whose file is gone, but for a -wal or -journal holding
// writes (companion_holds_writes), which is set aside and logged instead; a universe folder being
// written in universes/ (".tmp-…"); and, from earlier versions that wrote a universe file by file,
// the temporary siblings of the three universe files inside a universe folder.
#include <filesystem>

namespace app::platform {

// Removes those leftovers, in exactly those forms and kinds (files as files, the universe
// temporary as a folder), and nothing else: a look-alike name may be the player's, since the
// player opens these folders. A leftover whose writing process is still running is another
// instance's work in progress and stays. Called at start-up before any command runs; every
// failure is ignored.
void sweep_leftovers(const std::filesystem::path& data_folder);

}  // namespace app::platform
