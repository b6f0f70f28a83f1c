#pragma once
// The -wal and -journal files found beside a closed save, judged before SQLite replays them:
// a save restored from a copy, files moved by hand or another save's crash can leave one that
// doesn't belong to the save, and replaying it would write another save's pages into it.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/app_context.hpp"
#include "app/db/connection.hpp"
#include "app/error.hpp"
#include "app/save/save_files.hpp"

namespace app::save {

// A companion moved out of SQLite's way: its old and new names and why.
struct SetAside {
  std::filesystem::path from;
  std::filesystem::path to;
  std::string reason;
};

// Sets aside, under the first free name "<companion>.set-aside", "<companion>.set-aside-2", ...
// (never deleting it), each companion of the save file `path` that is not its own, and logs a
// line for each:
// - a non-empty -journal: the game writes only in WAL mode, so a rollback journal is never its
//   own, and SQLite would roll it back into the save;
// - a -wal holding frames whose header is not a WAL header of the save's page size, told as a
//   damaged header when its first frame carries the header's salts;
// - a -wal whose replay, tried on a read-only connection, fails, leaves a save that fails
//   `integrity_check`, or changes what marks the save as itself: the application id that
//   stamp_save_identity gives it and its game row's seed and creation time, read from the file
//   alone (as last checkpointed) and from the replay. A mark the file alone lacks (no id yet,
//   no game row yet) may be given by the log, as the save's own log gives it until a checkpoint
//   copies it into the file; a mark the file has must read the same after the replay. A log
//   holds only the pages it changed, so a foreign one that touches none of those marks the file
//   has and leaves a whole save can't be told apart;
// - a -wal whose replay reads a lower commit mark (db::commit_mark) than the file alone: an older
//   log of this save (a copy put back), whose replay would undo the commits made since. The
//   save's own log, read whole, never reads lower: the file holds only what checkpoints copied
//   from it;
// - a -wal whose round was not begun from the state the file holds, nor reached it: a log of
//   another copy of the save (a sync tool, a restored backup), however many commits it holds.
//   Each counted commit names its state with a random token and keeps the token it was written
//   over (db::commit_token); the save's own log begins from the file's state or holds it.
// A replay that fails its check is logged with which of these logs it was, when that can be read;
// one that fails to be read at all, with what its frames tell (the identity its first page gives).
// Copies of a save made before the identity was given hold the same game under identities of
// their own: a log of one beside the other is told as another copy's.
// The game's own -wal left by a kill passes and is replayed by the real open. SQLite ends the log
// at its first frame that fails its check (walk_wal) and replays nothing from there on; when that
// frame is damaged, as the log shows or as the log's index left by the last sitting (the -shm,
// read before any connection rebuilds it) counts it committed, a copy of the whole log is kept
// under that first free name and logged, and the open replays what it can. What a kill leaves
// past the last commit is no loss and is not kept.
// The save must be closed (no connection of this process open on it); a file that isn't a
// database is left for the real open to refuse. Returns what was set aside; AppError::io when a
// rename or the copy fails.
std::vector<SetAside> set_aside_foreign_companions(const std::filesystem::path& path);

// Gives a save that has none its identity (a random non-zero application id) and checkpoints
// it into the file, so that a -wal of another save no longer reads as its own. create_save gives
// it to every new save before the file takes its name, so all copies of a save share it; open_save
// gives it to an older save made without one. Runs on the save's connection; AppError::db on
// failure.
void stamp_save_identity(db::Connection& connection);

// `read` on a save of the saves folder that may be closed (the menu's list, the career pennants):
// when it fails, that save's foreign companions are set aside and, if any went, it is read once
// more. The open save's own -wal is never judged, and neither is any while the Session is busy
// (a command may be writing the open save): its failure then stands. Call with
// save_files_mutex held, so no other save can be opened in between.
template <class Read>
auto read_setting_aside(AppContext& context, const SaveFile& file, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const AppError&) {
    {
      std::unique_lock lock(context.session.mutex, std::try_to_lock);
      if (!lock.owns_lock() || (context.session.open && context.session.open->save_id == file.id))
        throw;
    }
    if (set_aside_foreign_companions(file.path).empty()) throw;
  }
  return read();
}

}  // namespace app::save
